// The set-up that every triangle shares: its vertices in order, its edges in 16.16, and the walk down its rows.
// A triangle covers its top row and its left edge, but not its bottom row or its right edge.
#pragma once

#include <algorithm>
#include <array>

#include "raster/rasterstate.h"
#include "simd/vector.h"
#include "toolkit/target.h"
#include "util/arithmetic.h"

namespace velk::VELK_ISA {

// Which vertex is the top, the middle and the bottom one.
using vertexorder = std::array<u8, 3>;

// From whether vertex 0 goes above 1, 1 above 2, and 0 above 2. A table, because these would be poor branches.
inline vertexorder sortvertices(bool above01, bool above12, bool above02) {
    static constexpr vertexorder ORDERS[] = {{2, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 0, 2},
                                             {2, 0, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}};
    return ORDERS[above01 * 4 + above12 * 2 + above02];
}

// Of two vertices in one row, the later comes first.
inline vertexorder sortvertices(const rasterstate& rs) {
    const auto [v0, v1, v2] = rs.vertex;
    return sortvertices(v0.y < v1.y, v1.y < v2.y, v0.y < v2.y);
}

struct corner {
    i32 y, x;
};

// Columns a row in 16.16. A level edge has the steepest slope of its direction, which decides only its side.
inline i32 slope(corner from, corner to) {
    const i32 run = wrapsub(to.x, from.x) << 16, rows = to.y - from.y;
    const i32 perrow = run / std::max(rows, 1), level = (run >> 31) ^ INT32_MAX;
    return rows > 0 ? perrow : level;
}

struct outline {
    outline(const rasterstate& rs, vertexorder order) : order(order) {
        const auto roundedvertex = [&](u8 i) { return corner{rounded(rs.vertex[i].y), rounded(rs.vertex[i].x)}; };
        top = roundedvertex(order[0]);
        middle = roundedvertex(order[1]);
        bottom = roundedvertex(order[2]);
        // Rows that are not numbers, or too large for an int, all round to INT32_MIN.
        if (top.y == INT32_MIN || top.y > middle.y || middle.y > bottom.y || i64(bottom.y) - top.y > INT32_MAX) return;
        target = drawtarget.visible();
        firstrow = std::max(top.y, 0);
        endrow = std::min(bottom.y, target.height);
        upperslope = slope(top, middle);
        lowerslope = slope(middle, bottom);
        longslope = slope(top, bottom);
    }

    bool visible() const { return firstrow < endrow; }
    bool middleonright() const { return upperslope > longslope; }

    vertexorder order;
    corner top, middle, bottom;
    i32 upperslope = 0, lowerslope = 0, longslope = 0;
    surface target;
    i32 firstrow = 0, endrow = 0;  // inside the clip
};

// The part of a row that is drawn.
struct rowspan {
    u32* pixels;
    i32 column, count;
    i32 hidden;  // columns between the left edge and the clip
};

// Calls `shader.fill(rowspan)` for each visible row that has pixels, and `shader.nextrow()` after every visible row.
template <class Shader>
[[gnu::always_inline]] inline void fillrows(const outline& shape, Shader& shader) {
    const auto start = [&](corner from, i32 slope) {
        return (u32(from.x) << 16) + (u32(shape.firstrow) - u32(from.y)) * u32(slope);
    };
    // All three edges are stepped in every row, so that turning the middle corner is a choice and not a second loop.
    u32 upper = start(shape.top, shape.upperslope), lower = start(shape.middle, shape.lowerslope);
    u32 along = start(shape.top, shape.longslope);
    const u32 swap = shape.middleonright() ? ~0U : 0;
    const surface target = shape.target;
    u32* row = target.row(shape.firstrow);
    for (i32 y = shape.firstrow; y < shape.endrow; y++, row += target.pitch) {
        const u32 bent = y < shape.middle.y ? upper : lower, exchange = (bent ^ along) & swap;
        const i32 left = i32(bent ^ exchange) >> 16, right = i32(along ^ exchange) >> 16;
        const i32 column = std::max(left, 0), count = std::min(right, target.width) - column;
        if (count > 0) shader.fill({row + column, column, count, column - left});
        shader.nextrow();
        upper += shape.upperslope;
        lower += shape.lowerslope;
        along += shape.longslope;
    }
}

}  // namespace velk::VELK_ISA
