// The vertex colours spread over a triangle: 8.8 words that wrap rather than saturate.
#pragma once

#include "raster/outline.h"
#include "simd/vector.h"

namespace velk::VELK_ISA {

// The three families of triangles find their colour steps in slightly different ways, and their pixels show it.
enum class colourrule {
    untextured,  // steps are truncated, and alpha's steps are the high halves of red's
    textured,    // steps are truncated
    blended,     // steps are rounded
};

// The colour is stepped once for each `GROUP` pixels of a row, counted from the first that is drawn.
template <colourrule RULE, i32 GROUP = 4>
class colourplane {
public:
    colourplane(const rasterstate& rs, const outline& shape) {
        const auto words = [&](int i) { return widen(rs.colour[shape.order[i]]) << 8; };
        const i32x4 top = words(0);
        const f32x4 upper = tofloats(words(1) - top), along = tofloats(words(2) - top);
        const auto dxu = float(wrapsub(shape.middle.x, shape.top.x)), dyu = float(shape.middle.y - shape.top.y);
        const auto dxl = float(wrapsub(shape.bottom.x, shape.top.x)), dyl = float(shape.bottom.y - shape.top.y);
        const float reciprocal = 1 / (dxu * dyl - dyu * dxl);
        dx = steps((upper * dyl - along * dyu) * reciprocal);
        dy = steps((along * dxu - upper * dxl) * reciprocal);

        // The plane is anchored one column left of the top vertex, and alpha starts in both halves of its word.
        const channels start = spread(top | (top >> 8 & i32x4{0, 0, 0, -1}));
        rowstart = start + dx * (splatwords(1 - u32(shape.top.x)) + bothwords(LANE_INDEX & -GROUP)) +
                   dy * splatwords(shape.firstrow - shape.top.y);
        stride = dx * splatwords(LANES);
        lastofthree = dx * bothwords((LANE_INDEX % 4 == 2) & 2);
    }

    // The colours of the vector that starts at a column of the present row, and of the vector after one.
    channels at(i32 column) const { return rowstart + dx * splatwords(column); }
    channels following(channels colours) const { return colours + stride; }
    void nextrow() { rowstart = rowstart + dy; }

    // When a row ends in a group of three, the third pixel is two steps further on.
    static channels atrowend(channels colours, whole /*extent*/) { return colours; }
    channels atrowend(channels colours, part extent) const {
        if constexpr (GROUP == 1) return colours;
        return colours + (lastofthree & u16v(i32v(splat(extent.count)) == LANE_INDEX + 1));
    }

private:
    // Blue, red, green, alpha: the order of `channels`.
    static i32x4 widen(u32 colour) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(i32(colour)), zero);
        return shuffle<0, 2, 1, 3>(i32x4(_mm_unpacklo_epi16(words, zero)));
    }

    static channels spread(i32x4 quad) { return {splatpair<0>(quad), splatpair<1>(quad)}; }

    static channels steps(f32x4 exact) {
        i32x4 step = RULE == colourrule::blended ? rounded(exact) : truncated(exact);
        if constexpr (RULE == colourrule::untextured) step = __builtin_shufflevector(step, step >> 16, 0, 1, 2, 5);
        return spread(step);
    }

    channels dx, dy;
    channels stride, lastofthree;  // multiples of dx
    channels rowstart;             // at column 0
};

}  // namespace velk::VELK_ISA
