// Pixel stages. Each changes the running value m of every channel, alpha included; C is the pixel's 8.8 colour and d
// the target's pixel. A product keeps its high 16 bits, so a factor of 255 takes one off a channel.
#pragma once

#include "raster/addressing.h"
#include "raster/rasterstate.h"
#include "simd/vector.h"

namespace velk::VELK_ISA {

// Where a vector of pixels finds its texels and its cells of the intensity map.
struct lookups {
    std::array<u32v, 3> texels;
    u32v cells;
};

// A vector of pixels on its way through the stages. What no stage reads is never computed.
struct fragment {
    const channels& colour;
    const lookups* at = nullptr;
    channels target = {};
    u32v texel = {};
    channels value = {};  // starts as the texel
};

struct stage {
    static constexpr bool OVERFLOWS = false;  // m may pass 255, so that the store must saturate
    static constexpr bool KEYS = false;       // pixels whose texel is 0 are not stored

    stage() = default;
    explicit stage(const rasterstate& /*rs*/) {}
    void locate(u16v /*uv*/, lookups& /*at*/) const {}
};

// m = C >> 8
struct shade : stage {
    using stage::stage;
    void operator()(fragment& f) const { f.value = f.colour >> 8; }
};

// m = C * colourfactor + d * dstfactor
struct translucentshade : stage {
    static constexpr bool OVERFLOWS = true;
    explicit translucentshade(const rasterstate& rs)
        : own(splatwords(rs.colourfactor)), kept(splatwords(rs.dstfactor)) {}
    void operator()(fragment& f) const { f.value = mulhigh(f.colour, own) + mulhigh(f.target, kept); }

    u16v own, kept;
};

// m = m * C
struct modulate : stage {
    using stage::stage;
    void operator()(fragment& f) const { f.value = mulhigh(f.value, f.colour); }
};

// m = m + (C >> 8)
struct add : stage {
    static constexpr bool OVERFLOWS = true;
    using stage::stage;
    void operator()(fragment& f) const { f.value = f.value + (f.colour >> 8); }
};

// m = max(m - (C >> 8), 0)
struct subtract : stage {
    using stage::stage;
    void operator()(fragment& f) const {
        f.value = {subtractwords(f.value.br, f.colour.br >> 8), subtractwords(f.value.ga, f.colour.ga >> 8)};
    }
};

struct colourkey : stage {
    static constexpr bool KEYS = true;
    using stage::stage;
    void operator()(fragment& /*f*/) const {}
};

// m = m * srcfactor + d * dstfactor
struct constantalpha : stage {
    explicit constantalpha(const rasterstate& rs) : own(splatwords(rs.srcfactor)), kept(splatwords(rs.dstfactor)) {}
    void operator()(fragment& f) const { f.value = mulhigh(f.value, own) + mulhigh(f.target, kept); }

    u16v own, kept;
};

// m = m * a + d * (65535 - a), where a is m's own alpha << 8
struct texelalpha : stage {
    using stage::stage;
    void operator()(fragment& f) const {
        const u16v a = alphawords(f.value) << 8;
        f.value = mulhigh(f.value, a) + mulhigh(f.target, ~a);
    }
};

// m = m * (cell << 8). The map lies over the face once, however its textures are scaled.
struct intensitymap : stage {
    explicit intensitymap(const rasterstate& rs)
        : address(rs, 0), cells(rs.map), shift(std::min<int>(rs.mapshift, 15)) {}
    void locate(u16v uv, lookups& at) const { at.cells = weighwords(address(uv) >> shift, 1, MAP_PITCH); }
    void operator()(fragment& f) const { f.value = mulhigh(f.value, bothwords(i32v(lookup(cells, f.at->cells))) << 8); }

    clamped address;
    const u8* cells;
    int shift;
};

// m = m * clear + fog colour * (65535 - clear), where clear = max(2a - 2048, 0) and a is C's alpha, at most 127.x
struct fog : stage {
    explicit fog(const rasterstate& rs) : colour(split(splat(rs.fogcolour))) {}
    void operator()(fragment& f) const {
        const u16v a = minbytes(alphawords(f.colour), splatwords(0x7FFF));
        const u16v clear = subtractwords(a + a, splatwords(2048));
        f.value = mulhigh(f.value, clear) + mulhigh(colour, ~clear);
    }

    channels colour;
};

}  // namespace velk::VELK_ISA
