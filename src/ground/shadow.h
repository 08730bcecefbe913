#pragma once

#include <memory>

#include "raster/edges.h"
#include "toolkit/toolkit.h"
#include "util/grid.h"
#include "util/memorymanager/memorymanager.h"

namespace velk {

// The cell in which a point lands when it is moved along the light to height 0: along one axis, and along both.
inline i32 shadowcellalong(const toolkit& tk, i32 at, i32 y, i32 travel) {
    return wrapsub(at, wrapmul(travel, y) >> 8) >> tk.shadowshift;
}
inline corner shadowcell(const toolkit& tk, i32 x, i32 y, i32 z) {
    return {shadowcellalong(tk, z, y, tk.shadowdz), shadowcellalong(tk, x, y, tk.shadowdx)};
}

// What a tile or a model covers as seen from the light: 1 or 0 for each cell. Rows run along z, columns along x.
class shadow {
public:
    shadow(memorymanager& pool, u64 room) : bytes(pool.allocatezeroed<u8>(room)) {}

    // Raises NullPointerException when the pool is gone.
    grid<u8> cells() const;

    // Clipped to the cells.
    void filltriangle(corner a, corner b, corner c);
    // Only a face that is turned toward the light casts a shadow. Rows and columns are within 16 bits.
    void fillface(corner a, corner b, corner c);

    i32 originx = 0, originz = 0;  // of the first cell, from the place where the shadow is added

private:
    friend class shadowslot;

    allocatedarray<u8> bytes;
    i32 width = 0, height = 0;
};

// Where a shadow is made: in one that the caller offers for reuse if that has room, and otherwise in a new one.
class shadowslot {
public:
    explicit shadowslot(shadow* reuse = nullptr) : reuse(reuse) {}

    // An empty shadow of that size, at origin 0, with room for at least `room` cells.
    shadow& take(memorymanager& pool, i32 width, i32 height, u64 room);

    shadow* made = nullptr;         // null while there is no shadow
    std::unique_ptr<shadow> fresh;  // owns it when it is new

private:
    shadow* reuse;
};

}  // namespace velk
