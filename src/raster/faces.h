// What terrain and model faces have in common on their way to the rasterizer.
#pragma once

#include <algorithm>
#include <array>

#include "matrix/transform.h"
#include "raster/rasterstate.h"
#include "util/arithmetic.h"

namespace velk {

struct projectedface {
    const projectedvertex &a, &b, &c;

    // Wholly left or right of a clip of that width.
    bool offscreen(float width) const {
        return std::max({a.screen.x, b.screen.x, c.screen.x}) < 0 ||
               std::min({a.screen.x, b.screen.x, c.screen.x}) > width;
    }

    // The front of a face winds counter-clockwise on the screen.
    bool facesaway() const {
        return (c.screen.x - b.screen.x) * (a.screen.y - b.screen.y) >=
               (c.screen.y - b.screen.y) * (a.screen.x - b.screen.x);
    }

    int cornersbefore(float near) const { return (a.camera.z < near) + (b.camera.z < near) + (c.camera.z < near); }

    void setvertices(rasterstate& rs) const {
        rs.vertex = {a.screen, b.screen, c.screen};
        rs.q = {a.q, b.q, c.q};
    }
};

// How clear a vertex is of fog.
constexpr i32 FOG_FULL = 16, FOG_NONE = 255;

struct facefog {
    explicit facefog(const std::array<i32, 3>& unclamped) {
        for (int i = 0; i < 3; i++) clear[i] = std::clamp(unclamped[i], FOG_FULL, FOG_NONE);
    }

    // Fog thickens over the last units before the far distance.
    static facefog bydepth(const projectedface& face, float far) {
        return facefog(
            {truncated(far - face.a.camera.z), truncated(far - face.b.camera.z), truncated(far - face.c.camera.z)});
    }

    bool everywhere(i32 amount) const { return clear == std::array{amount, amount, amount}; }

    std::array<i32, 3> clear;
};

}  // namespace velk
