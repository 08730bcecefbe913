// A tile: up to 256 vertices, and faces that are stored kind by kind with their colours already lit.
#pragma once

#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "matrix/vec.h"
#include "util/memorymanager/memorymanager.h"

namespace velk {

constexpr std::size_t MAX_TILE_VERTICES = 256;
constexpr std::size_t TILE_CORNERS = 4;  // the first vertices of every tile

constexpr u8 TILE_CASTSHADOW = 1, TILE_NODRAW = 2, TILE_TRANSLUCENT = 8;

enum tilefacekind : u8 {
    TILEFACE_BLEND3_SCALED,
    TILEFACE_BLEND3,
    TILEFACE_SCALED,
    TILEFACE_CLAMP,
    TILEFACE_PLAIN,
    TILEFACE_MAPONLY,
    TILEFACE_KINDS
};

// How many texture ids, and how many sets of scale and offset, a face of each kind has.
constexpr std::array<i32, TILEFACE_KINDS> FACE_TEXTURES = {3, 3, 1, 1, 0, 0};
constexpr std::array<i32, TILEFACE_KINDS> FACE_TEXPARAMS = {3, 0, 1, 0, 0, 0};

// The part of a tile that a face lies in or a light shines on. Halves are named for their corner of the tile.
enum : u8 { SIDE_NONE, SIDE_WHOLE, SIDE_HIGHX, SIDE_ORIGIN, SIDE_HIGHZ, SIDE_FAR };

struct texparam {
    u16 scale, uoffset, voffset;
};

struct facecoordinates {
    std::array<float, 3> u, v;
};

// The point lights on one tile; a cache line.
struct alignas(64) tilelights {
    static constexpr u8 CAPACITY = 4;

    struct entry {
        std::array<u16, TILE_CORNERS> corners;  // 0 to 256 at (x, z), (x, z + 1), (x + 1, z + 1) and (x + 1, z)
        u8 light;                               // an index into the ground's lights
        u8 side;
    };

    std::span<entry> inuse() { return {entries.data(), count}; }

    std::array<entry, CAPACITY> entries;
    u8 count;
};

// ---- A tile while it is being built or cut: outside the pool, so that nothing moves ----

struct draftcorner {
    u8 vertex = 0;
    u32 colour = 0, mapcolour = 0;
    float u = 0, v = 0;
    u16 texture = 0;
    texparam params = {};
};

struct draftface {
    tilefacekind kind;
    std::array<draftcorner, 3> corners;
};

struct tiledraft {
    // The vertex, other than a tile corner, that is at the same x and z; a new one if there is none. A result of
    // MAX_TILE_VERTICES or more is of no use to a face.
    std::size_t addvertex(const vec3f& position, u16 depth);

    std::vector<vec4f> positions;
    std::vector<u16> depths;  // one for each vertex
    std::vector<draftface> faces;
    bool hasdepths = false;
    std::size_t colourcount = 0, mapcolourcount = 0;  // of the arrays to store; 0 for none
    u8 flags = 0;
};

// Where a face's data are in the arrays of its tile.
struct facecursor {
    tilefacekind kind;
    i32 index, texture, params;
};

class complexground {
public:
    complexground(memorymanager& pool, tiledraft draft);
    virtual ~complexground() = default;

    // The tile that the overhead map shows for this one.
    virtual const complexground& uncut() const { return *this; }

    // The faces that are not for the overhead map only.
    i32 drawnfaces() const { return std::accumulate(facecounts.begin(), facecounts.begin() + TILEFACE_MAPONLY, 0); }

    // In stored order, the faces of the kinds before `end`.
    template <class Visit>
    void foreachface(tilefacekind end, Visit visit) const {
        facecursor face = {};
        for (; face.kind < end; face.kind = tilefacekind(face.kind + 1)) {
            for (i32 n = facecounts[face.kind]; n > 0; n--, face.index++) {
                visit(face);
                face.texture += FACE_TEXTURES[face.kind];
                face.params += FACE_TEXPARAMS[face.kind];
            }
        }
    }

    allocatedarray<vec4f> positions;
    allocatedarray<u16> depths;  // under water, say; null without any

    std::array<u8, TILEFACE_KINDS> facecounts = {};
    allocatedarray<std::array<u8, 3>> facevertices;
    allocatedarray<u32> colours, mapcolours;  // three for each face, or null; alpha is the share that height fog leaves
    allocatedarray<facecoordinates> facetex;
    allocatedarray<u16> textureids;
    allocatedarray<texparam> texparams;
    allocatedarray<u8> facesides;  // null until a light shines on half of the tile
    u8 flags;

    // Tiles share these blocks, each with a part of its own.
    allocatedarray<tilelights> lights;
    u32 lightindex = 0;
    allocatedarray<u8> intensitymap;
    i32 mapcolumn = 0;
};

}  // namespace velk
