// Texture coordinates, worked out once from the texture spaces that Java sends in their place.
#pragma once

#include <span>

#include "model/mesh.h"
#include "model/modelarrays.h"
#include "toolkit/toolkit.h"

namespace velk {

constexpr i32 NO_SLOT = -1;

inline bool texturekindtest(const texturedesc& desc) {
    return desc.kind != 1 && desc.kind != 2 && (desc.kind < 7 || desc.kind > 9);
}

// Whether a face with this texture is drawn by a routine that can leave texels out or blend them.
inline bool alphacapable(const texturedesc& desc) { return !desc.opaque && texturekindtest(desc); }

// Fills the texture ids and coordinates of a mesh whose vertices and faces are built. `slots` has the slot of each of
// Java's faces, or NO_SLOT.
void maptextures(mesh& made, const toolkit& tk, const modelarrays& from, std::span<const i32> slots);

}  // namespace velk
