// Where single points fall in the toolkit's view.
#include "toolkit/toolkit.h"

namespace velk {
namespace {

// x and y become pixels from the projection centre; z stays the depth.
vec3f perspective(const toolkit& tk, const vec3f& p) {
    // A depth of 0 or less is not caught here: projectpoint leaves it to the depth test in inview,
    // and segmentvisible raises z to 1 beforehand.
    const float q = 1 / p.z;
    return {p.x * tk.scalex * q, p.y * tk.scaley * q, p.z};
}

// Takes x and y as pixels from the projection centre and returns them from the corner of the clip.
// The edges themselves count as inside, and a NaN fails the comparisons, so it gives nullopt.
std::optional<viewpoint> inview(const toolkit& tk, const vec3f& p) {
    const viewbounds edge = tk.bounds();
    const bool indepth = tk.near <= p.z && p.z <= tk.far;
    const bool inclip = edge.left <= p.x && p.x <= edge.right && edge.top <= p.y && p.y <= edge.bottom;
    if (!indepth || !inclip) return std::nullopt;
    return viewpoint{truncated(p.x - edge.left), truncated(p.y - edge.top), truncated(p.z)};
}

}  // namespace

// Shifts the clip by the centre so that projected points compare with it directly. With a clip
// left of 0 and centrex 256 the left edge is -256, and a point at -200 lands on pixel 56.
viewbounds toolkit::bounds() const {
    const rect edge = clip();
    return {float(edge.left) - centrex, float(edge.top) - centrey, float(edge.right) - centrex,
            float(edge.bottom) - centrey};
}

projection toolkit::clipprojection() const {
    const rect edge = clip();
    return {near, centrex - float(edge.left), centrey - float(edge.top), scalex, scaley};
}

std::optional<viewpoint> toolkit::projectpoint(const vec3f& point) const {
    return inview(*this, perspective(*this, camera->applyzyx(point)));
}

// Scales by a fixed divisor in place of the depth, so distance does not change where the point
// falls; z still has to lie between near and far.
std::optional<viewpoint> toolkit::projectpointdiv(const vec3f& point, i32 divisor) const {
    const vec3f p = camera->applyzyx(point);
    return inview(*this, {p.x * scalex / float(divisor), p.y * scaley / float(divisor), p.z});
}

bool toolkit::segmentvisible(const vec3f& from, const vec3f& to) const {
    const auto projected = [this](const vec3f& point) {
        vec3f p = camera->applyzyx(point);
        if (p.z < 1) p.z = 1;
        return perspective(*this, p);
    };
    const vec3f a = projected(from), b = projected(to);
    // Only a segment with both ends beyond the same edge is refused, so true can be a near miss.
    // With edges at -100 and 100, (-250, 0) to (0, -250) passes outside the corner and still
    // counts as visible.
    const auto bothoutside = [&](axis along, float low, float high) {
        return (a[along] < low && b[along] < low) || (a[along] > high && b[along] > high);
    };
    const viewbounds edge = bounds();
    return !bothoutside(AXIS_Z, near, far) && !bothoutside(AXIS_X, edge.left, edge.right) &&
           !bothoutside(AXIS_Y, edge.top, edge.bottom);
}

}  // namespace velk
