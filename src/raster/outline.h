// The set-up that every triangle routine shares: its vertices, sorted and rounded, as edges in the draw target.
#pragma once

#include "raster/edges.h"
#include "raster/rasterstate.h"
#include "toolkit/target.h"

namespace velk {

struct outline : edges<u32> {
    explicit outline(const rasterstate& rs) : outline(rs, sortvertices(rs.vertex)) {}
    outline(const rasterstate& rs, vertexorder order)
        : edges(snap(rs.vertex[order[0]]), snap(rs.vertex[order[1]]), snap(rs.vertex[order[2]]), drawtarget.visible()),
          order(order) {}

    static corner snap(screenpoint p) { return {rounded(p.y), rounded(p.x)}; }

    vertexorder order;
};

using rowspan = filledrow<u32>;

}  // namespace velk
