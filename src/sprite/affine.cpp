#include "sprite/affine.h"

#include <cmath>

#include "util/arithmetic.h"

namespace velk {
namespace {

constexpr float ONE = 1 << transformstate::FRACTION_BITS;
constexpr int SUBPIXEL_BITS = 4;

// Moves one coordinate of the three corners from the logical frame in to the stored image.
void trimcorners(const sprite& image, float& c0, float& c1, float& c2) {
    const float across = (c1 - c0) / float(image.logicalwidth()), down = (c2 - c0) / float(image.logicalheight());
    const float left = float(image.trim.left) * across, top = float(image.trim.top) * down;
    c0 += left + top;
    c1 += top - float(image.trim.right) * across;
    c2 += left - float(image.trim.bottom) * down;
}

// What one axis contributes to the box.
struct extent {
    extent(float c0, float c1, float c2, float c3, i32 cliplow, i32 cliphigh) {
        constexpr float SUBPIXELS = 1 << SUBPIXEL_BITS;
        const float low = std::max(std::min({c0, c1, c2, c3}), float(cliplow));
        const float high = std::min(std::max({c0, c1, c2, c3}), float(cliphigh));
        start = truncated(low);
        count = truncated(high - low);
        fromcentre = truncated(low * SUBPIXELS + SUBPIXELS / 2 - (c3 + c0 + c1 + c2) * 0.25F * SUBPIXELS);
    }

    i32 start, count;
    i32 fromcentre;  // from the parallelogram's centre to the first pixel's, in subpixels
};

}  // namespace

std::optional<transformstate> setuptransform(const sprite& image, parallelogram corners, const rect& clip) {
    auto& [x0, y0, x1, y1, x2, y2] = corners;
    if (image.logicalwidth() != image.width || image.logicalheight() != image.height) {
        trimcorners(image, x0, x1, x2);
        trimcorners(image, y0, y1, y2);
    }
    const float dx1 = x1 - x0, dy1 = y1 - y0, dx2 = x2 - x0, dy2 = y2 - y0;
    const extent across(x0, x1, x2, dx1 + x2, clip.left, clip.right), down(y0, y1, y2, dy2 + y1, clip.top, clip.bottom);
    transformstate map = {};
    map.left = across.start;
    map.top = down.start;
    map.box = clip.cut(map.left, map.top, across.count, down.count);

    const float area = dy2 * dx1 - dx2 * dy1, w = float(image.width) * (1 / area), h = float(image.height) * (1 / area);
    map.du_dx = truncated(w * dy2 * ONE);
    map.dv_dx = truncated(-h * dy1 * ONE);
    map.du_dy = truncated(-w * dx2 * ONE);
    map.dv_dy = truncated(h * dx1 * ONE);
    const bool overflowed =
        std::min({map.du_dx, map.dv_dx, map.du_dy, map.dv_dy, across.fromcentre, down.fromcentre}) == INT32_MIN;
    if (map.box.empty() || overflowed || !std::isfinite(area)) return std::nullopt;

    // The centre of an odd size is rounded down, which shifts the picture by half a texel.
    const auto firstsample = [&](i32 size, i32 percolumn, i32 perrow) {
        const i32 offset = (wrapmul(down.fromcentre, perrow) >> SUBPIXEL_BITS) +
                           (wrapmul(across.fromcentre, percolumn) >> SUBPIXEL_BITS);
        return wrapadd(size / 2 << transformstate::FRACTION_BITS, offset);
    };
    map.u = firstsample(image.width, map.du_dx, map.du_dy);
    map.v = firstsample(image.height, map.dv_dx, map.dv_dy);

    // Where rows run along an axis of the picture, some directions ignore a shear.
    if (map.du_dx == 0) map.dv_dy = 0;
    if (map.du_dx <= 0 && map.dv_dx == 0) map.du_dy = 0;
    return map;
}

}  // namespace velk
