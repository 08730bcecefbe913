// Everything that a triangle routine is told. A caller fills in what its routine reads.
#pragma once

#include <array>

#include "matrix/transform.h"
#include "util/colour.h"
#include "util/types.h"

namespace velk {

// Texture coordinates count 512 units a texel in the wrapped routines, and 128 in all others.
constexpr float WRAPPED_TEXTURE_SPAN = 65536;
constexpr u16 CLAMPED_TEXTURE_SPAN = 127 * 128;

// Bytes from one row of an intensity map to the next.
constexpr i32 MAP_PITCH = 256;

// A word for each texture axis.
struct texturewords {
    u16 u = 0, v = 0;
};

struct rasterstate {
    // Vertex i has element i of each array. Positions count from the clip's top-left corner.
    std::array<screenpoint, 3> vertex;
    std::array<u32, 3> colour = {};  // with fog, alpha is the share that the fog leaves, 0 to 127
    std::array<float, 3> q = {};     // 1 / depth
    std::array<float, 3> u = {}, v = {};

    // Only the three-texture blends read more than element 0.
    std::array<const u32*, 3> texture = {};
    std::array<texturewords, 3> texscale;   // 512 lays the texture once over CLAMPED_TEXTURE_SPAN
    std::array<texturewords, 3> texoffset;  // in texels

    texturewords clampmin, clampmax;  // signed
    u32 fogcolour = 0;
    u16 srcfactor = 0, dstfactor = 0;  // weights of the new and the old pixel, in 1/65536; together below 1
    u16 colourfactor = 0;              // weight of an untextured translucent colour, in 1/256

    const u8* map = nullptr;  // the first cell of the intensity map
    u8 mapshift = 3;          // from texels to cells

    // `clear` is 255 where there is no fog, and less the more there is.
    void setvertexcolours(const std::array<u32, 3>& colours, const std::array<i32, 3>& clear) {
        for (int i = 0; i < 3; i++) colour[i] = withalpha(colours[i], u8(clear[i]) >> 1);
    }

    void setfogcolour(u32 to) { fogcolour = to; }

    // `alpha` is the share of the target that shows through.
    void setconstantalpha(u8 alpha) {
        dstfactor = u16(alpha << 8);
        srcfactor = u16((255 - alpha) << 8);
    }
};

// From a to b as f goes from 0 to 255; alpha 0.
constexpr u32 blendcolour(u32 a, u32 b, u8 f) {
    return perchannel([f](i32 from, i32 to) { return (to * f >> 8) + (from * (255 - f) >> 8); }, a, b);
}

}  // namespace velk
