// Batches of points on their way from model or world space through camera space to the screen.
#pragma once

#include <span>

#include "matrix/matrix.h"
#include "matrix/vec.h"
#include "util/types.h"

namespace velk {

struct screenpoint {
    float y = 0, x = 0;
};

struct projection {
    float near;
    float centrex, centrey;
    float scalex, scaley;

    // A single point of camera space, seen as if at that depth; not rounded.
    screenpoint at(const vec3f& p, float depth) const {
        return {p.y * scaley / depth + centrey, p.x * scalex / depth + centrex};
    }
};

// `screen` (whole numbers) and `q` (1 / camera z) are written only for a point that is not before the near plane.
struct projectedvertex {
    vec4f camera;
    screenpoint screen;
    float q = 0;
};

// `screen` (not rounded) is written only for a particle that is not before the near plane.
struct particle {
    vec3f camera;
    screenpoint screen;
};

struct depthrange {
    float min = 0, max = 0;
};

// The functions that return a bool tell whether some point lies before the near plane.
bool transformpoints(const matrix& m, std::span<const vec4f> points, projectedvertex* out, float near);
void projectpoints(std::span<projectedvertex> points, const projection& view);
bool transformproject(const matrix& m, std::span<const vec4f> points, projectedvertex* out, const projection& view);
// Projects every point as if its depth were `divisor`.
bool transformprojectscaled(const matrix& m, std::span<const vec4f> points, projectedvertex* out,
                            const projection& view, i32 divisor);
// `positions` holds x, y and z of each particle, with 12 fraction bits. `depths` is widened to take them all in.
bool transformparticles(const matrix& m, std::span<const i32> positions, particle* out, const projection& view,
                        depthrange& depths);

}  // namespace velk
