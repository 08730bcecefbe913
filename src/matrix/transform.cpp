/*
 * Carries points into camera space in one vector loop, to which each caller passes its own way to
 * finish a point that is not before the near plane. An output is written for every input, so both
 * keep the same index. transformpoints followed by projectpoints does in two steps what
 * transformproject does in one, given the same near distance. Particles go through a scalar loop
 * of their own.
 */
#include "matrix/transform.h"

#include <bit>

#include "simd/quad.h"
#include "util/assertion.h"

namespace velk {
namespace {

constexpr int PARTICLE_FRACTION_BITS = 12;

bool aligned(const void* address) { return (reinterpret_cast<std::uintptr_t>(address) & 0xF) == 0; }

// Compares the bit patterns, which for a positive near distance is the comparison of the floats.
bool beforenear(float z, float near) { return std::bit_cast<i32>(z) < std::bit_cast<i32>(near); }

// `shrink` is what perspective makes of one unit at the point's depth.
void project(projectedvertex& point, const projection& view, float q, float shrink) {
    // Both go y first, as screenpoint does. With scalex 512, centrex 256, a camera x of 100 and a
    // shrink of 1 / 400, screen x is 128 + 256 = 384.
    const f32x4 scale = {view.scaley, view.scalex}, centre = {view.centrey, view.centrex};
    const f32x4 screen = tofloats(rounded(shrink * scale * f32x4{point.camera.y, point.camera.x} + centre));
    point.screen = {screen[0], screen[1]};
    point.q = q;
}

void projectbydepth(projectedvertex& point, const projection& view) {
    const float q = 1 / point.camera.z;
    project(point, view, q, q);
}

// Transforms every point and hands those that are not before the near plane to `finish`.
template <class Finish>
bool transform(const matrix& m, std::span<const vec4f> points, projectedvertex* out, float near, Finish finish) {
    VELK_ASSERT(aligned(points.data()), "((u32) pt_in & 0xF) == 0");
    VELK_ASSERT(aligned(out), "((u32) pt_out & 0xF) == 0");
    // Each row meets the point with its lanes turned to match: lane x of the sum is x * same + z *
    // before + y * after, plus the translation. Lane 3 of the rows is 0, so w adds nothing.
    const auto [same, before, after, translation] = std::bit_cast<std::array<f32x4, 4>>(m.rows);
    bool anybefore = false;
    for (const vec4f& point : points) {
        const auto p = std::bit_cast<f32x4>(point);
        const f32x4 camera = p * same + shuffle<2, 0, 1, 3>(p) * before + shuffle<1, 2, 0, 3>(p) * after + translation;
        out->camera = std::bit_cast<vec4f>(camera);
        // A point behind the camera is caught too, as the sign bit makes its z a negative integer.
        if (beforenear(camera[2], near)) {
            anybefore = true;
        } else {
            finish(*out);
        }
        out++;
    }
    return anybefore;
}

}  // namespace

bool transformpoints(const matrix& m, std::span<const vec4f> points, projectedvertex* out, float near) {
    return transform(m, points, out, near, [](projectedvertex& /*point*/) {});
}

void projectpoints(std::span<projectedvertex> points, const projection& view) {
    VELK_ASSERT(aligned(points.data()), "((u32) tp_in & 0xF) == 0");
    for (projectedvertex& point : points) {
        if (!beforenear(point.camera.z, view.near)) projectbydepth(point, view);
    }
}

bool transformproject(const matrix& m, std::span<const vec4f> points, projectedvertex* out, const projection& view) {
    return transform(m, points, out, view.near, [view](projectedvertex& point) { projectbydepth(point, view); });
}

bool transformprojectscaled(const matrix& m, std::span<const vec4f> points, projectedvertex* out,
                            const projection& view, i32 divisor) {
    // The divisor governs the screen position alone; q and the near test still use the real depth.
    const float shrink = 1 / float(divisor);
    return transform(m, points, out, view.near,
                     [view, shrink](projectedvertex& point) { project(point, view, 1 / point.camera.z, shrink); });
}

bool transformparticles(const matrix& m, std::span<const i32> positions, particle* out, const projection& view,
                        depthrange& depths) {
    bool anybefore = false;
    // One or two numbers left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < positions.size(); i += 3, out++) {
        // The shift rounds down: 6,143 gives 1, and -1 gives -1.
        const auto whole = [&](axis a) { return positions[i + a] >> PARTICLE_FRACTION_BITS; };
        const vec3f p = vec3f::of(whole(AXIS_X), whole(AXIS_Y), whole(AXIS_Z));
        const vec3f across = m.row(AXIS_Y);
        vec3f camera = m.applyzyx(p);
        camera.y = across.x * p.x + across.z * p.z + across.y * p.y + m.translation().y;  // an order of its own
        out->camera = camera;
        // Needs min <= max on entry, as a depth that lowers min is not tried against max.
        // Particles before the near plane widen the range as well.
        if (depths.min > camera.z) {
            depths.min = camera.z;
        } else if (camera.z > depths.max) {
            depths.max = camera.z;
        }
        if (camera.z >= view.near) {
            const float q = 1 / camera.z;
            out->screen = {q * camera.y * view.scaley + view.centrey, q * camera.x * view.scalex + view.centrex};
        } else {
            anybefore = true;
        }
    }
    return anybefore;
}

}  // namespace velk
