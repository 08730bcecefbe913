// A light may shine on half of a tile. The tile is then cut along that diagonal, so that no face lies in both halves.
#pragma once

#include <memory>

#include "ground/ground.h"
#include "ground/tile.h"

namespace velk {

// A diagonal of one tile. It is placed as if every tile were 128 units wide.
struct diagonal {
    float originx, originz;
    bool anti;  // x + z = 128 rather than x = z
};

class splitground final : public complexground {
public:
    using complexground::complexground;

    // The tile with its faces cut; null when it has none to draw, is already cut, or would get too many vertices.
    static std::unique_ptr<splitground> cut(const ground& land, const complexground& whole, const diagonal& along);

    const complexground& uncut() const override { return *source; }

    std::unique_ptr<complexground> source;  // given by whoever puts this tile in its place
};

// For each face that is drawn, the half of the tile that it lies in; SIDE_WHOLE for one that lies in both.
allocatedarray<u8> classifyfaces(memorymanager& pool, const complexground& tile, const diagonal& along);

}  // namespace velk
