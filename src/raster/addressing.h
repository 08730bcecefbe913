// Addressing steps: from a pixel's coordinate words to the column and row of its texel, 0 to 127 whatever the words.
#pragma once

#include "raster/rasterstate.h"
#include "simd/vector.h"
#include "toolkit/texture.h"

namespace velk::VELK_ISA {

inline u16v splatpair(texturewords words) { return splatpair(words.u, words.v); }

// 512 units a texel, repeating.
struct wrapped {
    wrapped(const rasterstate& /*rs*/, int /*texture*/) {}
    u16v operator()(u16v uv) const { return uv >> 9; }
};

// 128 units a texel, held between the clamp bounds.
struct clamped {
    clamped(const rasterstate& rs, int /*texture*/)
        : low(i16v(splatpair(rs.clampmin))), high(i16v(splatpair(rs.clampmax))) {}
    u16v operator()(u16v uv) const { return u16v(min(max(i16v(uv), low), high)) >> 7; }

    i16v low, high;
};

// The same, but an axis whose bounds are wide open repeats.
struct peraxis : clamped {
    using clamped::clamped;
    u16v operator()(u16v uv) const { return clamped::operator()(uv) & (TEXTURE_SIZE - 1); }
};

// (word * scale >> 16) + offset, repeating.
struct scaled {
    scaled(const rasterstate& rs, int texture)
        : scale(splatpair(rs.texscale[texture])), offset(splatpair(rs.texoffset[texture])) {}
    u16v operator()(u16v uv) const { return (mulhigh(uv, scale) + offset) & (TEXTURE_SIZE - 1); }

    u16v scale, offset;
};

template <class Addressing>
struct sampler {
    sampler(const rasterstate& rs, int texture) : address(rs, texture), texels(rs.texture[texture]) {}
    u32v locate(u16v uv) const { return weighwords(address(uv), 1, TEXTURE_SIZE); }
    u32v operator()(const u32v& index) const { return lookup(texels, index); }

    Addressing address;
    const u32* texels;
};

}  // namespace velk::VELK_ISA
