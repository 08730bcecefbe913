// The fill rule. A triangle covers its top row and its left edge, but not its bottom row or its right edge. Edges are
// stepped in 16.16 and wrap, so columns have a meaning from -32768 to 32767; whatever they are, rows stay in the area.
#pragma once

#include <algorithm>
#include <array>

#include "util/arithmetic.h"
#include "util/grid.h"

namespace velk {

struct corner {
    i32 y, x;
};

// Which vertex is the top, the middle and the bottom one.
using vertexorder = std::array<u8, 3>;

// From whether vertex 0 goes above 1, 1 above 2, and 0 above 2. A table, because these would be poor branches.
inline vertexorder sortvertices(bool above01, bool above12, bool above02) {
    static constexpr vertexorder ORDERS[] = {{2, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 0, 2},
                                             {2, 0, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}};
    return ORDERS[above01 * 4 + above12 * 2 + above02];
}

// Of two vertices in one row, the later comes first.
template <class Point>
vertexorder sortvertices(const std::array<Point, 3>& v) {
    return sortvertices(v[0].y < v[1].y, v[1].y < v[2].y, v[0].y < v[2].y);
}

// The part of a row that is filled.
template <class T>
struct filledrow {
    T* pixels;
    i32 column, count;
    i32 hidden;  // columns between the left edge and the area
};

template <class T>
struct edges {
    edges(corner top, corner middle, corner bottom, const grid<T>& area)
        : top(top), middle(middle), bottom(bottom), area(area) {
        // Rows that are not numbers, or too large for an int, have all been rounded to INT32_MIN.
        if (top.y == INT32_MIN || top.y > middle.y || middle.y > bottom.y || i64(bottom.y) - top.y > INT32_MAX) return;
        firstrow = std::max(top.y, 0);
        endrow = std::min(bottom.y, area.height);
        if (!visible()) return;
        upperslope = slope(top, middle);
        lowerslope = slope(middle, bottom);
        longslope = slope(top, bottom);
    }

    bool visible() const { return firstrow < endrow; }
    bool middleonright() const { return upperslope > longslope; }

    // Calls `filler.fill(filledrow)` for each row that has pixels in the area, and `filler.nextrow()` after each row of
    // the area. The triangle must be visible.
    template <class Filler>
    void fillrows(Filler& filler) const {
        // All three edges are stepped in every row, so that turning the middle corner is a choice and not a second
        // loop.
        u32 upper = start(top, upperslope), lower = start(middle, lowerslope), along = start(top, longslope);
        const u32 swap = middleonright() ? ~0U : 0;
        T* row = area.row(firstrow);
        for (i32 y = firstrow; y < endrow; y++, row += area.pitch) {
            const u32 bent = y < middle.y ? upper : lower, exchange = (bent ^ along) & swap;
            const i32 left = i32(bent ^ exchange) >> 16, right = i32(along ^ exchange) >> 16;
            const i32 column = std::max(left, 0), count = std::min(right, area.width) - column;
            if (count > 0) filler.fill(filledrow<T>{row + column, column, count, column - left});
            filler.nextrow();
            upper += upperslope;
            lower += lowerslope;
            along += longslope;
        }
    }

    corner top, middle, bottom;
    grid<T> area;
    i32 upperslope = 0, lowerslope = 0, longslope = 0;  // columns a row
    i32 firstrow = 0, endrow = 0;

private:
    // A level edge has the steepest slope of its direction, which decides only its side.
    static i32 slope(corner from, corner to) {
        const i32 run = wrapsub(to.x, from.x) << 16, rows = to.y - from.y;
        const i32 perrow = run / std::max(rows, 1), level = (run >> 31) ^ INT32_MAX;
        return rows > 0 ? perrow : level;
    }

    u32 start(corner from, i32 perrow) const {
        return (u32(from.x) << 16) + (u32(firstrow) - u32(from.y)) * u32(perrow);
    }
};

}  // namespace velk
