// From a face's HSL colour to a lit vertex colour, for terrain and models alike. A `level` is in 1/128.
#pragma once

#include "toolkit/toolkit.h"

namespace velk {

// The RGB of an HSL colour whose lightness is scaled by the level.
u32 dimmedcolour(u16 hsl, i32 level);

// Greys the colour, toward the grey of the level, and brightens it as its texture asks.
u32 texturetint(u32 rgb, u8 tint, u8 brightness, i32 level);

// Under the toolkit's directional and ambient light; alpha 0. `strength` scales the directional part.
u32 lightvertex(const toolkit& tk, const vec4f& normal, u32 rgb, float strength = 1);

}  // namespace velk
