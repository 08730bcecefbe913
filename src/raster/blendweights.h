// The weights of a three-texture blend: 32767 for texture i at vertex i, falling to 0 at the opposite edge.
// They follow the triangle's left edge in floats, and cross a row as saturating words, one step for each pair of
// pixels.
#pragma once

#include <array>
#include <cmath>
#include <utility>

#include "raster/outline.h"
#include "simd/vector.h"

namespace velk::VELK_ISA {

constexpr float FULL_WEIGHT = 32767;

// Lane i belongs to vertex i.
struct weightplanes {
    explicit weightplanes(const rasterstate& rs) {
        const auto snapped = [&](int i) {
            return screenpoint{std::floor(rs.vertex[i].y + 0.5F), std::floor(rs.vertex[i].x + 0.5F)};
        };
        const screenpoint v0 = snapped(0), v1 = snapped(1), v2 = snapped(2);
        const float dx1 = v1.x - v0.x, dy1 = v1.y - v0.y, dx2 = v2.x - v0.x, dy2 = v2.y - v0.y;
        const float determinant = dx1 * dy2 - dx2 * dy1;
        collinear = determinant == 0;
        dx = f32x4{dy1 - dy2, dy2, -dy1} * FULL_WEIGHT / determinant;
        dy = f32x4{dx2 - dx1, -dx2, dx1} * FULL_WEIGHT / determinant;
    }

    // The change from row to row along an edge.
    f32x4 along(i32 slope) const { return float(slope) / 65535 * dx + dy; }

    bool collinear;
    f32x4 dx, dy;
};

class blendweights {
public:
    using values = std::array<i16v, 3>;

    blendweights(const weightplanes& planes, const outline& shape)
        : columnstep(truncated(planes.dx + 0.5F)), pairstep(truncated(2 * planes.dx + 0.5F) << 16 >> 16) {
        const i32 top = shape.top.y, middle = shape.middle.y;
        edge = unit(shape.order[0]);
        if (shape.middleonright()) {
            step = lowerstep = planes.along(shape.longslope);
            if (top < 0) edge += float(-top) * step;
            return;
        }
        step = planes.along(shape.upperslope);
        lowerstep = planes.along(shape.lowerslope);
        if (top < 0) edge += float(std::min(-top, middle - top)) * step;
        if (middle == top) edge = unit(shape.order[1]);
        if (middle < 0) edge += float(-middle) * lowerstep;
        upperrows = middle - shape.firstrow;
    }

    void beginspan(const rowspan& span) {
        const i32x4 atedge = rounded(edge);
        for (int i = 0; i < 3; i++) {
            const i32 first = i16(wrapadd(std::clamp(atedge[i], -32768, 32767), wrapmul(span.hidden, columnstep[i])));
            // The steps all go one way, so saturating the sum is the same as saturating after every step.
            sums[i] = first + i32v(weighwords(u16v(LANE_INDEX / 2), u16(pairstep[i]), 0));
        }
    }

    void nextrow() {
        edge += upperrows > 0 ? step : lowerstep;
        if (upperrows > 0) upperrows--;
    }

    // Each texture's weights for the next vector of the span.
    values next() {
        const auto step = [this](int i) {
            return saturatedwords(std::exchange(sums[i], sums[i] + pairstep[i] * (LANES / 2)));
        };
        return {step(0), step(1), step(2)};
    }

private:
    static f32x4 unit(int vertex) { return tofloats((i32x4{0, 1, 2, 3} == vertex) & i32(FULL_WEIGHT)); }

    i32x4 columnstep, pairstep;
    f32x4 edge, step, lowerstep;
    i32 upperrows = 0;
    std::array<i32v, 3> sums = {};
};

}  // namespace velk::VELK_ISA
