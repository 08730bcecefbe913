/*
 * Shades colours one at a time: a packed HSL colour through the palette table, RGB colours by
 * arithmetic on each channel.
 */
#include "toolkit/lighting.h"

#include "toolkit/palette.h"
#include "util/colour.h"

namespace velk {

// Levels are compared as unsigned numbers, so a negative one counts as the brightest.

u32 dimmedcolour(u16 hsl, i32 level) {
    const u32 lightness = wrapmul(hsl & LIGHTNESS_MAX, level) >> 7;
    // Level 64 halves a lightness of 100 to 50, while level 0 still leaves 2.
    return hslpalette[(hsl & ~LIGHTNESS_MAX) | std::clamp<u32>(lightness, 2, LIGHTNESS_MAX - 1)];
}

u32 texturetint(u32 rgb, u8 tint, u8 brightness, i32 level) {
    const i32 grey = u32(level) > 127 ? 255 : 2 * level;
    return perchannel(
        [=](i32 channel) {
            const i32 tinted = (channel * (256 - tint) + grey * tint) >> 8;
            return std::min(tinted * (256 + brightness) >> 8, 255);
        },
        rgb);
}

u32 lightvertex(const toolkit& tk, const vec4f& normal, u32 rgb, float strength) {
    const float facing = dotzyx(tk.lightdirection, normal) / normal.w;
    // The sign of `facing` is kept, so with a positive lightback a normal turned from the light
    // takes away from the ambient part.
    const i32 light = truncated(((facing > 0 ? tk.lightfront : tk.lightback) * facing * strength + tk.ambient) * 256);
    return perchannel([light](i32 own, i32 lamp) { return clampchannel(wrapmul(own * lamp >> 8, light) >> 8); }, rgb,
                      tk.lightcolour);
}

}  // namespace velk
