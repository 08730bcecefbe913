// Terrain and model colours arrive as 16-bit HSL: hue << 10 | saturation << 7 | lightness.
#pragma once

#include <array>

#include "util/types.h"

namespace velk {

constexpr int HUE_SHIFT = 10, SATURATION_SHIFT = 7;
constexpr i32 HUE_MAX = 63, SATURATION_MAX = 7, LIGHTNESS_MAX = 127;

// 0x00RRGGBB for every HSL colour, with a gamma of 0.7. Zero until the first toolkit is made.
extern std::array<u32, 65536> hslpalette;

void buildhslpalette();

}  // namespace velk
