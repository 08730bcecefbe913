// Terrain: a square grid of tiles over a grid of heights. x and z span the ground, and up is -y.
//
// ground.cpp keeps the heights and the tiles, tilebuilder.cpp makes a tile, pointlights.cpp lights tiles, and
// shadowmap.cpp darkens them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ground/shadow.h"
#include "ground/shadowmap.h"
#include "ground/tile.h"
#include "raster/rendercontext.h"
#include "toolkit/toolkit.h"

namespace velk {

constexpr u32 GROUND_TRANSLUCENT = 0x8;  // faces with a texture of kind 4 or 8 let the target show through
constexpr u32 GROUND_SHADOWMAP = 0x10;
constexpr u32 GROUND_NOSHADOWMAP = 0x20;  // overrules that, and leaves textures with texel alpha off the faces

// A tile as Java describes it. Elements 3f to 3f + 2 of every array are the corners of face f.
struct tilearrays {
    std::span<const i32> x, lift, z;  // from the tile's first corner, and from the ground's height there
    std::span<const i32> depth;
    std::span<const i32> colour, mapcolour;  // HSL, or -1
    std::span<const i32> texture;            // an id, or -1
    std::span<const i32> scale;              // world units that one copy of the texture covers
    u32 depthcolour = 0;
    u32 depthscale = 0;  // the depth at which a corner has all of that colour
    bool castshadow = false;
};

struct pointlight {
    i32 key = 0;
    u16 intensity = 0;  // 256 is full
    u32 colour = 0;
};

class ground {
public:
    // Both grids hold (width + 1) squared values, x by x. Normals come from `shading`.
    ground(velk::toolkit& owner, memorymanager& pool, i32 width, std::span<const i32> heights,
           std::span<const i32> shading, i32 size, u32 flags);

    // ---- Heights ----

    // At a point of the world; 0 outside the ground, whose far edges are outside.
    i32 heightat(i32 x, i32 z) const;
    // The same, with the far edges inside.
    i32 heightwithedges(i32 x, i32 z) const;
    i32 vertexheight(i32 x, i32 z) const;

    // ---- Tiles ----

    void raiseshade(i32 x, i32 z, i32 to);
    void buildtile(i32 x, i32 z, const tilearrays& corners);
    // Frees the normals and shades. No tile can be built, and no light placed, after that.
    void dropbuilddata();

    // Null where there is none, or outside the grid.
    complexground* tile(i64 x, i64 z) const;
    void drawtile(rendercontext& rc, i32 x, i32 z);

    // ---- Point lights ----

    // `sides` says, for each tile in reach, which part of it the light shines on.
    void addlight(i32 key, i32 x, i32 y, i32 z, i32 radius, u32 colour, std::span<const i32> sides);
    // One value for each light, oldest first.
    void setlightintensities(std::span<const float> values);
    void removelight(i32 key);

    // ---- Shadows ----

    void makeshadow(i32 x, i32 z, shadowslot& slot) const;
    void addshadow(i32 x, i32 y, i32 z, const shadow& cast) { changeshadows(x, y, z, cast, 1); }
    void removeshadow(i32 x, i32 y, i32 z, const shadow& cast) { changeshadows(x, y, z, cast, -1); }

    const link<velk::toolkit> toolkit;
    const link<memorymanager> manager;
    const i32 width;  // in tiles, along x and along z
    const i32 shift;
    const i32 tilesize;  // 1 << shift
    const u32 flags;

private:
    friend class tilebuilder;
    friend class tilepainter;
    friend class lightplacement;

    static constexpr std::size_t MAX_LIGHTS = 255;

    i32 vertexindex(i32 x, i32 z) const { return x * (width + 1) + z; }
    i32 checkedvertex(i32 x, i32 z) const;
    i32 interpolate(i32 x, i32 z, i32 tilex, i32 tilez) const;
    void computenormals(std::span<const i32> shading);
    void requirebuilddata() const;
    // Returns the tile that was there.
    std::unique_ptr<complexground> replacetile(i32 x, i32 z, std::unique_ptr<complexground> by);
    void changeshadows(i32 x, i32 y, i32 z, const shadow& cast, i32 sign);

    fixedarray<std::unique_ptr<complexground>> tiles;
    allocatedarray<i32> heights;
    allocatedarray<vec4f> normals;
    allocatedarray<u8> shades;  // how much darker a vertex is built
    std::array<pointlight, MAX_LIGHTS> lights;
    std::vector<u8> activelights, freelights;  // indices into `lights`; the oldest active one first
    std::optional<velk::shadowmap> shadowmap;
};

}  // namespace velk
