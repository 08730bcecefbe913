#include "toolkit/texture.h"

#include <array>

#include "util/colour.h"

namespace velk {
namespace {

// Sums of blue, green and red and the number of texels summed, 16 bits each, so that one addition adds all four.
using tally = u64;

tally tallyof(u32 texel) {
    return texel ? (texel & 0xFF) | (texel & 0xFF00) << 8 | u64(texel & 0xFF0000) << 16 | u64(1) << 48 : 0;
}

u32 meancolour(tally sums) {
    const u32 count = u32(sums >> 48);
    if (count == 0) return 0;
    return u16(sums >> 32) / count << 16 | u16(sums >> 16) / count << 8 | u16(sums) / count;
}

// The sum of `at` over position i and its two neighbours along one axis.
template <class F>
tally window(i32 i, bool wraps, F at) {
    constexpr i32 LAST = TEXTURE_SIZE - 1;
    return (wraps || i > 0 ? at((i - 1) & LAST) : 0) + at(i) + (wraps || i < LAST ? at((i + 1) & LAST) : 0);
}

}  // namespace

void smoothtexels(const texturedesc& desc, std::span<const u32> source, u32* stored) {
    for (i32 y = 0; y < TEXTURE_SIZE; y++, stored += TEXTURE_SIZE) {
        std::array<tally, TEXTURE_SIZE> columns;
        for (i32 x = 0; x < TEXTURE_SIZE; x++) {
            columns[x] = window(y, desc.wrapv, [&](i32 row) { return tallyof(source[row * TEXTURE_SIZE + x]); });
        }
        for (i32 x = 0; x < TEXTURE_SIZE; x++) {
            const u32 texel = source[y * TEXTURE_SIZE + x];
            const tally sums = window(x, desc.wrapu, [&](i32 column) { return columns[column]; });
            stored[x] = texel || desc.opaque ? (texel & ALPHA_MASK) | meancolour(sums) : 0;
        }
    }
}

}  // namespace velk
