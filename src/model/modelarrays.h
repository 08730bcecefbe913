// A model as Java describes it. An optional array may be a span without an address.
#pragma once

#include <span>

#include "util/types.h"

namespace velk {

constexpr u8 SPACE_NONE = 255;
constexpr i8 SPACE_PLANAR = 0, SPACE_CYLINDRICAL = 1, SPACE_CUBE = 2, SPACE_SPHERICAL = 3;

// The frames from which texture coordinates are worked out. Element s of every array describes space s.
struct texturespaces {
    i32 count = 0;
    std::span<const i8> type;
    std::span<const i16> p0, p1, p2;  // of a planar space three vertices, of the others a direction
    std::span<const i32> k0, k1, k2;  // scales
    std::span<const i8> angle;        // about the direction, 256 to the turn
    std::span<const i8> rotation;     // quarter turns of the texture
    std::span<const i32> o0, o1, o2;  // offsets, in 1/256 of the texture
};

struct modelarrays {
    i32 vertexcount = 0, boundscount = 0;
    std::span<const i32> x, y, z;
    std::span<const i32> vertexlabels;  // optional; like all labels 0 to 255, or negative for none
    std::span<const u16> vertexmasks;   // optional

    i32 facecount = 0;
    std::span<const u16> a, b, c;
    std::span<const u8> types, priorities, alphas, facespaces;  // each optional
    std::span<const u16> colours;
    std::span<const u16> textureids;  // optional
    std::span<const i32> facelabels;  // optional
    u8 defaultpriority = 0;
    std::span<const u16> facemasks;  // optional

    texturespaces spaces;

    std::span<const i32> exportindices;
    i32 exporttriangles = 0, exportpoints = 0;

    u32 functionmask = 0, buildflags = 0;
    i32 ambient = 0, contrast = 0;

    // Optional. Face, half width, half height, texture, preblend, blend and `drawsprite` of each billboard; then, at
    // the very end, the label of each.
    std::span<const i32> billboards;
};

}  // namespace velk
