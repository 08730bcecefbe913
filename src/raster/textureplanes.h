// Perspective-correct texture coordinates, as one pair of words (u, v) for each pixel.
//
// u / z, v / z and 1 / z are linear on the screen. They are divided out at every eighth pixel of a row, two such points
// at a time, and between the points the words are stepped in pairs of pixels. Only every sixteenth pixel restarts from
// its exact point.
#pragma once

#include "raster/outline.h"
#include "simd/vector.h"

namespace velk::VELK_ISA {

class textureplanes {
public:
    textureplanes(const rasterstate& rs, const outline& shape) {
        const auto [v0, v1, v2] = rs.vertex;
        const float dx1 = v1.x - v0.x, dy1 = v1.y - v0.y, dx2 = v2.x - v0.x, dy2 = v2.y - v0.y;
        const float reciprocal = 1 / (dx1 * dy2 - dy1 * dx2);
        const auto at = [&](int i) { return f32x4{rs.u[i], rs.v[i], 1, 1} * rs.q[i]; };
        const f32x4 d1 = at(1) - at(0), d2 = at(2) - at(0);
        const f32x4 percolumn = (d1 * dy2 - d2 * dy1) * reciprocal, perrow = (d2 * dx1 - d1 * dx2) * reciprocal;
        const f32x4 origin = at(0) - perrow * v0.y - percolumn * v0.x;
        dx = planes::of(percolumn, percolumn);
        dy = planes::of(perrow, perrow);
        rowstart = planes::of(origin, origin + percolumn * RUN);
        if (shape.top.y >= 0) rowstart = rowstart + dy * float(shape.top.y);
    }

    void beginspan(i32 column) {
        current = rowstart + dx * float(column);
        points = current.divided();
    }

    void nextrow() { rowstart = rowstart + dy; }

    // The words of the vector that starts at pixel i of the span. Vectors must be asked for in order.
    u16v next(i32 i) {
        if (i % (2 * RUN) == 0) {
            const i32x4 distance = difference(shuffle<2, 3, 2, 3>(points), points);
            pairstep = splatpair(distance >> 2);
            base = splatpair(points) + (splatpair(distance >> 3) & u16v(LANE_INDEX % 2 == 1));
        } else if (i % RUN == 0) {
            current = current + dx * (2 * RUN);
            const i32x4 following = current.divided();
            pairstep = splatpair(difference(following, shuffle<2, 3, 2, 3>(points)) >> 2);
            points = following;
        }
        const u16v words = base + pairstep * bothwords(LANE_INDEX / 2);
        base += pairstep * (LANES / 2);
        return words;
    }

private:
    static constexpr i32 RUN = 8;

    // The planes at two points.
    struct planes {
        f32x4 uv, q;

        static planes of(f32x4 a, f32x4 b) {
            return {__builtin_shufflevector(a, b, 0, 1, 4, 5), __builtin_shufflevector(a, b, 2, 2, 6, 6)};
        }
        planes operator+(const planes& other) const { return {uv + other.uv, q + other.q}; }
        planes operator*(float factor) const { return {uv * factor, q * factor}; }
        i32x4 divided() const { return rounded(uv * (1 / q)); }
    };

    static i32x4 difference(i32x4 a, i32x4 b) { return i32x4(_mm_sub_epi32(__m128i(a), __m128i(b))); }

    planes dx, dy;
    planes rowstart;  // at columns 0 and RUN
    planes current = {};
    i32x4 points = {};  // u and v at the start of the run, and of the next
    u16v base = {}, pairstep = {};
};

}  // namespace velk::VELK_ISA
