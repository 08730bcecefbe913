// The pixel loops of sprites and glyphs. A blitter puts a rectangle of source pixels on a rectangle of the target with
// one pixel operation. Scaled and affine draws take two passes, which turn out faster than one: a scaled draw
// stretches a row into a buffer and blits that, and an affine draw lists the pixels that a row picks and blits those.
#pragma once

#include <cstddef>

#include "simd/isa.h"
#include "toolkit/blendmode.h"
#include "util/grid.h"

namespace velk {

// What the draw's colour does to a source pixel before it is blended.
constexpr i32 PREBLEND_MULTIPLY = 0, PREBLEND_NONE = 1, PREBLEND_MIX = 2;

struct paint {
    i32 preblend = PREBLEND_NONE;
    u32 colour = 0;
    i32 blend = BLEND_TRANSPARENT;

    bool valid() const { return isblendmode(blend) && preblend >= PREBLEND_MULTIPLY && preblend <= PREBLEND_MIX; }
};

// Source pixels: words, or index bytes.
struct picture {
    const std::byte* data;
    i32 width, height, pitch;
    i32 pixelsize;
    const u32* palette;  // has an entry for 0 and for every index that occurs

    template <class T>
    static picture of(const grid<T>& pixels, const u32* palette = nullptr) {
        return {reinterpret_cast<const std::byte*>(pixels.data),
                pixels.width,
                pixels.height,
                pixels.pitch,
                sizeof(T),
                palette};
    }

    const std::byte* at(i32 x, i32 y) const { return data + (std::ptrdiff_t(y) * pitch + x) * pixelsize; }
};

struct blitjob {
    surface target;  // not empty
    const void* source;
    i32 sourcepitch;  // 0 repeats one row
    const u32* palette;
    u32 colour;
    // For a target of one row: which source pixel goes to each of its pixels. Valid to the end of the last vector.
    const u32* picks = nullptr;
};

using blitter = void (*)(const blitjob& job);

// A straight line through a picture, in fixed point. Every sample must lie inside it.
struct samplerun {
    u32 u, v, du, dv;
    int fractionbits;
    i32 count;
};

struct blittertable {
    // Each finds the blitter for a valid paint.
    using family = blitter (*)(const paint& how);
    family tuned24, tuned32, tuned8;
    family plain24, plain32, plain32affine, plain8, plain8affine;
    family twotone;  // bytes that choose between two colours

    blitter glyphblit_colour, glyphblit_palette;

    // `out` has room for `count` words, rounded up to a multiple of 8.
    using sampler = void (*)(const picture& from, const samplerun& run, u32* out);
    sampler listpicks;                   // the samples' indices
    sampler stretchwords, stretchbytes;  // the samples themselves, of a run along one row
};

using operationfamily = blittertable::family blittertable::*;

namespace sse2 {
extern const blittertable blitters;
}
namespace avx2 {
extern const blittertable blitters;
}

inline const blittertable& blitters() { return pick<sse2::blitters, avx2::blitters>(); }

}  // namespace velk
