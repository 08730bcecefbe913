#pragma once

#include <span>

#include "ground/ground.h"

namespace velk {

// Draws a rectangle of tiles as seen from above, x to the right and z upward, without textures, lights or fog.
class overheadmap {
public:
    // The top-left corner counts from the clip's; `scale` is pixels a tile in 24.8. The rows z0 to before z1 are drawn.
    overheadmap(rendercontext& rc, const ground& land, i32 left, i32 top, i32 scale, i32 x0, i32 z0, i32 z1);

    // Draws the next column of tiles, from x0 on: those whose byte in `shown` is not 0.
    void drawcolumn(std::span<const u8> shown);

private:
    void drawmap(const complexground& tile, i32 z, float mapy);

    rasterstate& rs;
    const ground& land;
    float pixels;  // a tile
    float mapx, bottom;
    i64 x;
    i32 z0, z1;
};

}  // namespace velk
