// The toolkit's two-colour mask fill is a scaled draw of a picture of bytes.
#include "sprite/walks.h"
#include "toolkit/toolkit.h"
#include "util/colour.h"

namespace velk {
namespace {

constexpr int STEP_BITS = 16;
// A 16.16 position of 32 bits names one of the first this many mask pixels, however it wraps.
constexpr i64 NAMEABLE = i64(1) << (32 - STEP_BITS);

// Lays `size` mask pixels over `length` target pixels from `position`, clipped from `low` to before `high`. The step
// and the positions are 32 bits wide, so a mask of 32,768 pixels or more gives a step that has wrapped.
stretch maskstretch(i32 position, i32 length, i32 size, i32 low, i32 high) {
    const i32 step = wrapmul(size, 1 << STEP_BITS) / length;
    const i64 from = std::max<i64>(position, low), to = std::min<i64>(i64(position) + length, high);
    if (from >= to) return {};
    return {i32(from), i32(to - from), u32(from - position) * u32(step), u32(step)};
}

// Whether every position of a run names one of the `size` mask pixels. Below 32,768 the step has not wrapped, and
// no position reaches the end of the mask.
bool staysinside(const stretch& run, i32 size) {
    if (size < NAMEABLE / 2 || size >= NAMEABLE) return true;
    for (i32 i = 0; i < run.count; i++) {
        if ((run.first + u32(i) * run.step) >> STEP_BITS >= u32(size)) return false;
    }
    return true;
}

}  // namespace

void toolkit::drawmask(i32 x, i32 y, i32 w, i32 h, const std::array<u32, 2>& colours, std::span<const u8> mask,
                       i32 maskwidth, i32 mode) const {
    if (w <= 0 || h <= 0) return;
    if (maskwidth < 1) throwargument("maskWidth", "out of range");
    requirelength(mask, maskwidth, "mask");
    const grid<const u8> bytes = {mask.data(), maskwidth, i32(mask.size() / maskwidth), maskwidth};

    const rect edges = clip();
    const stretch across = maskstretch(x, w, bytes.width, edges.left, edges.right);
    const stretch down = maskstretch(y, h, bytes.height, edges.top, edges.bottom);
    if (across.count == 0 || down.count == 0) return;

    const paint how = {.blend = fillmode(mode, alphaof(colours[0] & colours[1]))};
    // A wrapped step can point past the mask, and then nothing is drawn.
    if (!staysinside(across, bytes.width) || !staysinside(down, bytes.height)) return;
    walk{pixels(), picture::of(bytes, colours.data()), blitters().twotone(how), 0}.blitscaled(across, down);
}

}  // namespace velk
