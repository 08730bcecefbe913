#pragma once

#include "util/exceptions.h"
#include "util/types.h"

namespace velk {

// How a colour or a sprite's pixel meets the target. Modes come from Java as they are, so any other value may turn up.
constexpr i32 BLEND_OPAQUE = 0, BLEND_TRANSPARENT = 1, BLEND_ADDITIVE = 2;
constexpr i32 BLEND_MODES = 3;

constexpr bool isblendmode(i32 mode) { return mode >= 0 && mode < BLEND_MODES; }

// The mode in which the 2D primitives put on a colour of that alpha. Refuses one that is no blend mode.
inline i32 fillmode(i32 mode, u32 alpha) {
    if (!isblendmode(mode)) throw IllegalArgumentException();
    return mode == BLEND_TRANSPARENT && alpha == 255 ? BLEND_OPAQUE : mode;
}

}  // namespace velk
