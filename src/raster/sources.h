// Where a textured fragment's first value comes from: one texture, or a blend of three.
#pragma once

#include "raster/addressing.h"
#include "raster/stages.h"
#include "raster/tracer.h"

namespace velk::VELK_ISA {

template <class Addressing>
class onetexture {
public:
    using weights = noweights;
    static constexpr bool OVERFLOWS = false;

    explicit onetexture(const rasterstate& rs) : sample(rs, 0) {}

    void locate(u16v uv, lookups& at) const { at.texels[0] = sample.locate(uv); }

    void fetch(fragment& f, weights::values /*none*/) const {
        f.texel = sample(f.at->texels[0]);
        f.value = split(f.texel);
    }

private:
    sampler<Addressing> sample;
};

// m = 2 * max(the sum of texel * weight >> 16, 0). Next to an edge a weight can drift below 0, and the sum with it.
template <class Addressing>
class threetextures {
public:
    using weights = blendweights;
    static constexpr bool OVERFLOWS = true;

    explicit threetextures(const rasterstate& rs) : samples{{{rs, 0}, {rs, 1}, {rs, 2}}} {}

    void locate(u16v uv, lookups& at) const {
        for (int i = 0; i < PLACES; i++) at.texels[i] = samples[i].locate(uv);
    }

    [[gnu::always_inline]] void fetch(fragment& f, const weights::values& weight) const {
        const auto share = [&](int i) {
            const channels texel = split(samples[i](f.at->texels[i % PLACES]));
            return channels{u16v(mulhigh(i16v(texel.br), weight[i])), u16v(mulhigh(i16v(texel.ga), weight[i]))};
        };
        const channels sum = share(0) + share(1) + share(2);
        f.value = {u16v(max(i16v(sum.br), i16v{})) * 2, u16v(max(i16v(sum.ga), i16v{})) * 2};
    }

private:
    // Only scaled textures are read at different places.
    static constexpr int PLACES = std::is_same_v<Addressing, scaled> ? 3 : 1;

    std::array<sampler<Addressing>, 3> samples;
};

}  // namespace velk::VELK_ISA
