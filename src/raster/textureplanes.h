// Perspective-correct texture coordinates, as one pair of words (u, v) for each pixel.
//
// u / z, v / z and 1 / z are linear on the screen. They are divided out at every eighth pixel of a row, two such points
// at a time, and between the points the words are stepped in pairs of pixels. Only every sixteenth pixel restarts from
// its exact point.
#pragma once

#include <array>
#include <utility>

#include "raster/outline.h"
#include "simd/vector.h"

namespace velk::VELK_ISA {

class textureplanes {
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

public:
    static constexpr i32 BLOCK = 2 * RUN;

    // Along one row.
    struct cursor {
        std::array<u16v, BLOCK / LANES> nextblock() {
            current = current + stride;
            const i32x4 start = std::exchange(points, current.divided());
            const auto distances =
                i32x4(_mm_sub_epi32(__m128i(__builtin_shufflevector(start, points, 2, 3, 4, 5)), __m128i(start)));
            const u16v pairsteps[] = {splatpair<0>(distances >> 2), splatpair<1>(distances >> 2)};
            u16v base = splatpair<0>(start) + (splatpair<0>(distances >> 3) & u16v(LANE_INDEX % 2 == 1));
            std::array<u16v, BLOCK / LANES> words;
            for (i32 i = 0; i < BLOCK / LANES; i++) {
                const u16v pairstep = pairsteps[i * LANES / RUN];
                words[i] = base + pairstep * bothwords(LANE_INDEX / 2);
                base += pairstep * u16(LANES / 2);
            }
            return words;
        }

        planes current, stride;
        i32x4 points;  // u and v at the start of the block's two runs
    };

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
        stride = dx * BLOCK;
        rowstart = planes::of(origin, origin + percolumn * RUN);
        if (shape.top.y >= 0) rowstart = rowstart + dy * float(shape.top.y);
    }

    cursor at(i32 column) const {
        const planes first = rowstart + dx * float(column);
        return {first, stride, first.divided()};
    }

    void nextrow() { rowstart = rowstart + dy; }

private:
    planes dx, dy;
    planes stride;    // from block to block
    planes rowstart;  // at columns 0 and RUN
};

}  // namespace velk::VELK_ISA
