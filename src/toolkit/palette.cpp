/*
 * Works out the RGB of all 65,536 HSL colours ahead of use, taking red, green and blue from one
 * hue curve read a third of a turn apart.
 */
#include "toolkit/palette.h"

#include <cmath>

namespace velk {
namespace {

constexpr double GAMMA = 0.7F;
constexpr float THIRD = 1.0F / 3, TWO_THIRDS = 2.0F / 3;

// One channel, which moves between `low` and `high` as `hue` goes once around.
u32 channel(float low, float high, float hue) {
    float value = low;
    if (6 * hue < 1) {
        value = low + (high - low) * hue * 6;
    } else if (2 * hue < 1) {
        value = high;
    } else if (3 * hue < 2) {
        value = low + (high - low) * (TWO_THIRDS - hue) * 6;
    }
    // Lightness is at most 127/128 and saturation at most 15/16, so the value stays under 1 and
    // the result fits in 8 bits.
    return u32(std::pow(double(value), GAMMA) * 256);
}

u32 rgbof(u32 hsl) {
    const float h = (float(hsl >> HUE_SHIFT) + 0.5F) / (HUE_MAX + 1);
    const float s = (float(hsl >> SATURATION_SHIFT & SATURATION_MAX) + 0.5F) / (SATURATION_MAX + 1);
    // Unlike the other two, lightness gets no half step, so 0 is black at any hue.
    const float l = float(hsl & LIGHTNESS_MAX) / (LIGHTNESS_MAX + 1);
    const float high = l < 0.5F ? l * (1 + s) : l + s - l * s, low = 2 * l - high;
    const float red = h + THIRD, blue = h - THIRD;
    return channel(low, high, red > 1 ? red - 1 : red) << 16 | channel(low, high, h) << 8 |
           channel(low, high, blue < 0 ? blue + 1 : blue);
}

}  // namespace

std::array<u32, 65536> hslpalette;

void buildhslpalette() {
    for (u32 hsl = 0; hsl < hslpalette.size(); hsl++) hslpalette[hsl] = rgbof(hsl);
}

}  // namespace velk
