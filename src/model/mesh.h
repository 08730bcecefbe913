// What a model is made of. Every array lies in a pool, and may be shared with copies of the model or be longer than
// the model needs, so the counts here say how much of each is in use.
#pragma once

#include <array>
#include <span>

#include "matrix/vec.h"
#include "util/link.h"
#include "util/memorymanager/memorymanager.h"

namespace velk {

// The function mask: what may still be done to a model.
constexpr u32 FM_TRANSFORM_X = 0x1, FM_TRANSFORM_Y = 0x2, FM_TRANSFORM_Z = 0x4, FM_TRANSFORM_NORMALS = 0x8;
constexpr u32 FM_MIRROR = 0x10;
constexpr u32 FM_ANIMATE_VERTICES = 0x20, FM_ANIMATE_COLOURS = 0x80, FM_ANIMATE_ALPHA = 0x100;
constexpr u32 FM_ANIMATE_NORMALS = 0x200, FM_ANIMATE_BILLBOARDS = 0x400;
constexpr u32 FM_RELIGHT_A = 0x1000, FM_RELIGHT_B = 0x2000, FM_RECOLOUR = 0x4000, FM_RETEXTURE = 0x8000;
constexpr u32 FM_SHARELIGHT = 0x10000, FM_GETSHADOW = 0x40000;

constexpr u32 FM_TRANSFORM_MASK = FM_TRANSFORM_X | FM_TRANSFORM_Y | FM_TRANSFORM_Z;
constexpr u32 FM_NORMALS_MASK = FM_TRANSFORM_NORMALS | FM_MIRROR | FM_ANIMATE_NORMALS;
// With any of these a copy starts unlit,
constexpr u32 FM_RELIGHT_MASK = FM_NORMALS_MASK | FM_RELIGHT_A | FM_RELIGHT_B | FM_RECOLOUR | FM_SHARELIGHT;
// and with any of these a model keeps its HSL colours once it is lit.
constexpr u32 FM_KEEPHSL_MASK = FM_RELIGHT_MASK | FM_ANIMATE_COLOURS | FM_RETEXTURE;

constexpr u32 MODELBUILD_POINTLIGHTS = 0x10;
constexpr u32 MODELBUILD_STRIPTEXTURES = 0x40;  // faces whose texture has texel alpha are built untextured

constexpr u8 FACE_SMOOTH = 0, FACE_FLAT = 1, FACE_HIDDEN = 2;
constexpr u8 FACE_INVISIBLE = 255;  // as a face's alpha
constexpr u8 PRIORITY_NONE = 255;

// Vertices, faces and billboards are known by 16-bit numbers.
constexpr i32 MAX_MEMBERS = 65535;

// A turn about one of a model's axes. About z it goes the other way than a matrix's does.
struct modelturn {
    axis about;
    turn by;

    void apply(vec3f& p) const {
        if (about == AXIS_X) by.apply(p.y, p.z);
        if (about == AXIS_Y) by.apply(p.z, p.x);
        if (about == AXIS_Z) by.apply(p.y, p.x);
    }
};

// In the units of the routine that will draw the face.
struct texcoord {
    float u = 0, v = 0;
};

// Of corners a, b and c. The top byte is 255 less the face's alpha.
using cornercolours = std::array<u32, 3>;

// Vertices, faces or billboards by animation label. A model without `groups` cannot be animated through them.
struct labelgroups {
    struct group {
        i32 offset, count;
    };
    allocatedarray<group> groups;
    allocatedarray<u16> indices;

    bool has(i32 label) const { return u32(label) < groups.length(); }
    std::span<const u16> members(i32 label) const {
        return indices.items().subspan(groups[label].offset, groups[label].count);
    }
};

// A sprite at the middle of a face.
struct billboard {
    u16 face = 0;
    u16 width = 0, height = 0;  // half sizes, in model units
    u16 texture = 0;
    u8 blend = 0, preblend = 0;
    bool drawsprite = false;  // in place of the face, rather than after it

    // Where the draw in progress puts it: its centre in target pixels, and its half sizes.
    i32 screenx = 0, screeny = 0, screenwidth = 0, screenheight = 0;
};

// What animation changes of a billboard.
struct billboardparams {
    u32 colour = 0;
    float scalex = 1, scaley = 1;
    float offsetx = 0, offsety = 0;  // in camera space
    i32 angle = 0;                   // animated, but no draw turns a billboard
};

// Of the mesh vertices. A mesh that does not fit 16 bits has bounds that have wrapped.
struct modelbounds {
    i16 xzradius = 0, radius = 0;
    i16 minx = 0, maxx = 0, miny = 0, maxy = 0, minz = 0, maxz = 0;
};

// The part of a model that a copy takes over. Assigning one shares all its arrays.
struct mesh {
    link<memorymanager> manager;  // none in a model that was made empty
    u32 functionmask = 0, buildflags = 0;
    i32 ambient = 0, contrast = 0;

    // The first `boundscount` vertices are the mesh; the rest are extra points, which are only moved and exported.
    i32 vertexcount = 0, boundscount = 0;
    allocatedarray<vec4f> positions;
    allocatedarray<vec4f> normals;        // w is 0 for a vertex of no smooth face; null until needed
    allocatedarray<vec4f> sharednormals;  // summed with those of touching models where w is not 0; optional
    allocatedarray<u16> vertexmasks;      // optional

    // The textured faces come first.
    i32 facecount = 0, texturedfacecount = 0;
    allocatedarray<u16> facea, faceb, facec;
    allocatedarray<u16> fhsl;                  // dropped once no colour can change any more
    allocatedarray<cornercolours> litcolours;  // null, or else current
    allocatedarray<vec4f> facenormals;         // of flat faces; made with `normals`
    allocatedarray<u16> textureids;
    allocatedarray<texcoord> texcoorda, texcoordb, texcoordc;
    allocatedarray<u8> facetypes, facepriorities, facealphas;  // each optional
    allocatedarray<u16> facemasks;                             // optional
    u8 defaultpriority = PRIORITY_NONE;                        // in a merge, when there are no `facepriorities`

    allocatedarray<billboard> billboards;
    allocatedarray<velk::billboardparams> billboardparams;
    labelgroups vertexlabels, facelabels, billboardlabels;

    allocatedarray<i32> exportindices;
    i32 exporttrianglecount = 0, exportpointcount = 0;

    bool boundsvalid = false;
    modelbounds box;

    std::span<vec4f> vertices() const { return positions.items().first(vertexcount); }
    std::span<vec4f> meshvertices() const { return positions.items().first(boundscount); }
    i32 billboardcount() const { return i32(billboards.length()); }
    i64 exportcount() const { return 3 * i64(exporttrianglecount) + exportpointcount; }
    i64 exportlength() const { return 3 * exportcount(); }  // in ints

    std::array<u32, 3> corners(i32 face) const { return {facea[face], faceb[face], facec[face]}; }
    u8 facetype(i32 face) const { return facetypes ? facetypes[face] : FACE_SMOOTH; }
    u8 facealpha(i32 face) const { return facealphas ? facealphas[face] : 0; }
    bool faceshows(i32 face) const { return facetype(face) != FACE_HIDDEN && facealpha(face) != FACE_INVISIBLE; }

    const vec4f& vertexnormal(u32 vertex) const {
        return sharednormals && sharednormals[vertex].w != 0 ? sharednormals[vertex] : normals[vertex];
    }
};

}  // namespace velk
