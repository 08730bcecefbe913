/*
 * Counts the shadows over each cell of a ground and turns a tile's counts into a map of
 * intensities. add changes the counts and marks the tiles under the shadow. updateintensitymap
 * rebuilds the map of a marked tile, first giving it columns in a shared block if it has none.
 */
#include "ground/shadowmap.h"

#include "raster/rasterstate.h"

namespace velk {
namespace {

constexpr i32 FIRST_BAND = 4;  // the column of a block at which its first map starts
constexpr i32 LIT = 255, DARKER_PER_CELL = 9;

}  // namespace

shadowmap::shadowmap(memorymanager& pool, i32 tiles, i32 cellshift)
    : cellshift(cellshift),
      tiles(tiles),
      side(tiles << cellshift),
      counts(pool.allocatezeroed<u8>(u64(side + 2) * u64(side + 2))),
      tiledirty(pool.allocatezeroed<bool>(u64(tiles) * u64(tiles))) {}

grid<u8> shadowmap::cells() const {
    // Leaves out the border, which is there so that a read one cell beyond the ground's edge stays
    // inside the array.
    return grid<u8>{counts.data(), side + 2, side + 2, side + 2}.part(1, 1, side, side);
}

void shadowmap::add(const shadow& cast, i64 column, i64 row, i32 sign) {
    const grid<u8> covered = cast.cells();
    overlay(cells(), covered, column, row, [sign](const grid<u8>& to, const grid<u8>& from) {
        for (i32 y = 0; y < to.height; y++) {
            // Removal undoes addition even past the limit: 255 + 1 wraps to 0, and 0 - 1 goes back
            // to 255.
            std::transform(to.row(y), to.row(y) + to.width, from.row(y), to.row(y),
                           [sign](u8 count, u8 cell) { return u8(count + sign * cell); });
        }
    });
    const rect changed = cells().bounds().cut(column, row, covered.width, covered.height);
    // With cellshift 5, changed columns from 30 to before 35 mark tiles 0 and 1.
    for (i32 x = changed.left >> cellshift; x << cellshift < changed.right; x++) {
        for (i32 z = changed.top >> cellshift; z << cellshift < changed.bottom; z++) markdirty(x, z);
    }
}

void shadowmap::mapslot(memorymanager& pool, complexground& tile) {
    const i32 band = 1 << cellshift;
    if (!intensityblock) {
        intensityblock = pool.allocatezeroed<u8>(band * MAP_PITCH + 1);
        nextcolumn = FIRST_BAND;
    }
    tile.intensitymap = intensityblock;
    tile.mapcolumn = nextcolumn;
    nextcolumn += band;
    // Once another band would not fit, the block is let go here, and the next tile to ask starts a
    // new one.
    if (nextcolumn + band > MAP_PITCH) intensityblock.release();
}

// A cell darkens by the number of covered cells among itself and its four neighbours.
void shadowmap::updateintensitymap(memorymanager& pool, complexground& tile, i32 x, i32 z) {
    if (!tiledirty[x * tiles + z]) return;
    if (!tile.intensitymap) mapslot(pool, tile);
    // Cleared after mapslot, so a failed allocation leaves the tile marked.
    tiledirty[x * tiles + z] = false;
    const i32 band = 1 << cellshift;
    const grid<u8> under = cells().part(x * band, z * band, band, band);
    for (i32 row = 0; row < band; row++) {
        const u8 *const above = under.row(row - 1), *const here = under.row(row), *const below = under.row(row + 1);
        u8* const map = &tile.intensitymap[row * MAP_PITCH + tile.mapcolumn];
        for (i32 i = 0; i < band; i++) {
            // A cell under several shadows counts once, so the map runs from 255 down to 255 - 9 *
            // 5 = 210.
            const i32 covered =
                (here[i - 1] != 0) + (here[i] != 0) + (here[i + 1] != 0) + (above[i] != 0) + (below[i] != 0);
            map[i] = u8(LIT - DARKER_PER_CELL * covered);
        }
    }
}

}  // namespace velk
