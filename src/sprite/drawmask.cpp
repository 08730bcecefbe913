// The toolkit's two-colour mask fill is a scaled draw of a picture of bytes.
#include "sprite/walks.h"
#include "toolkit/toolkit.h"
#include "util/colour.h"

namespace velk {

void toolkit::drawmask(i32 x, i32 y, i32 w, i32 h, const std::array<u32, 2>& colours, std::span<const u8> mask,
                       i32 maskwidth, i32 mode) const {
    if (w <= 0 || h <= 0) return;
    if (maskwidth < 1) throwargument("maskWidth", "out of range");
    requirelength(mask, maskwidth, "mask");
    const grid<const u8> bytes = {mask.data(), maskwidth, i32(mask.size() / maskwidth), maskwidth};

    const rect edges = clip();
    const stretch across = stretch::of(x, w, 0, bytes.width, 0, edges.left, edges.right);
    const stretch down = stretch::of(y, h, 0, bytes.height, 0, edges.top, edges.bottom);
    if (across.count == 0 || down.count == 0) return;

    const paint how = {.blend = fillmode(mode, alphaof(colours[0] & colours[1]))};
    walk{pixels(), picture::of(bytes, colours.data()), blitters().twotone(how), 0}.blitscaled(across, down);
}

}  // namespace velk
