// How many shadows cover each cell of a ground. Adding a shadow only marks the tiles it touches; a marked tile makes
// its intensity map, which the rasterizer darkens it by, when it is next drawn.
#pragma once

#include "ground/shadow.h"
#include "ground/tile.h"

namespace velk {

class shadowmap {
public:
    // A tile is 1 << `cellshift` cells wide: at least one cell, and at most one for each texel.
    static constexpr i32 MAX_CELLSHIFT = 7;
    static constexpr bool fits(i32 cellshift) { return cellshift >= 0 && cellshift <= MAX_CELLSHIFT; }

    shadowmap(memorymanager& pool, i32 tiles, i32 cellshift);

    // Adds (sign 1) or removes (-1) a shadow whose first cell is at that column and row. Counts wrap modulo 256.
    void add(const shadow& cast, i64 column, i64 row, i32 sign);
    void markdirty(i32 x, i32 z) { tiledirty[x * tiles + z] = true; }
    void updateintensitymap(memorymanager& pool, complexground& tile, i32 x, i32 z);

    const i32 cellshift;

private:
    grid<u8> cells() const;
    void mapslot(memorymanager& pool, complexground& tile);

    i32 tiles, side;
    allocatedarray<u8> counts;  // with a border of one empty cell
    allocatedarray<bool> tiledirty;
    allocatedarray<u8> intensityblock;  // holds the maps of several tiles side by side
    i32 nextcolumn = 0;
};

}  // namespace velk
