#include "raster/rendercontext.h"

#include <algorithm>

#include "raster/triangles.h"

namespace velk {
namespace {

i32 capacity(i32 requested, const char* name) {
    requiresize(requested, name);
    return requested;
}

}  // namespace

rendercontext::rendercontext(velk::toolkit& owner, i32 faces, i32 points)
    : toolkit(owner),
      facecapacity(std::min(capacity(faces, "faceCapacity"), MAX_FACECAPACITY)),
      pointcapacity(capacity(points, "pointCapacity")),
      points(pointcapacity),
      pointheights(pointcapacity),
      particles(MAX_PARTICLES),
      faceflags(facecapacity),
      facebillboards(facecapacity),
      buckets(facecapacity + MAX_PARTICLES),
      prioritylists(buckets.size()) {}

void rendercontext::drawthickline(const velk::toolkit& tk, i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, i32 width) {
    // In 32 bits, as every step here: the absolute value of -2^31 is -2^31, so a line of dx = -2^31 and dy = 0 has
    // no length, and one with dy = -2^31 as well is -2^31 long.
    const i32 dx = wrapsub(x1, x0), dy = wrapsub(y1, y0);
    const i32 length = std::max(wrapabs(dx), wrapabs(dy));
    if (length == 0) return;

    // The direction in 16.16, its larger component 1; then a quarter turn from it, times the width, so that its
    // component along the shorter axis is the width and a slanted line is thicker than that across. The length is
    // -2^31 or not negative, so no quotient overflows.
    const i32 nx = wrapmul(dx, 1 << 16) / length, ny = wrapmul(dy, 1 << 16) / length;
    const i32 acrossx = wrapmul(ny > nx ? wrapneg(ny) : ny, width),
              acrossy = wrapmul(ny > nx ? nx : wrapneg(nx), width);

    const rect clip = tk.clip();
    const auto side = [](i32 from, i32 across, bool near) {
        return float(near ? wrapadd(from, across >> 17) : wrapsub(from, wrapadd(across, 1) >> 17));
    };
    const auto corner = [&](i32 x, i32 y, bool near) {
        return screenpoint{side(wrapsub(y, clip.top), acrossy, near), side(wrapsub(x, clip.left), acrossx, near)};
    };
    rasterstate.colour[0] = colour;
    rasterstate.vertex = {corner(x0, y0, true), corner(x0, y0, false), corner(x1, y1, false)};
    drawtriangle(&tri::tri_flat, rasterstate);
    rasterstate.vertex = {corner(x0, y0, true), corner(x1, y1, false), corner(x1, y1, true)};
    drawtriangle(&tri::tri_flat, rasterstate);
}

}  // namespace velk
