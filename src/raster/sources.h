// Where a fragment's first value comes from: nowhere, one texture, or a blend of three.
#pragma once

#include "raster/addressing.h"
#include "raster/blendweights.h"
#include "raster/stages.h"
#include "raster/textureplanes.h"

namespace velk::VELK_ISA {

struct notexture {
    static constexpr bool OVERFLOWS = false;

    void beginspan(const rowspan& /*span*/) {}
    void nextrow() {}
    void fetch(fragment& /*f*/, i32 /*i*/) {}
};

template <class Addressing>
class onetexture {
public:
    static constexpr bool OVERFLOWS = false;

    onetexture(const rasterstate& rs, const outline& shape) : planes(rs, shape), sample(rs, 0) {}

    void beginspan(const rowspan& span) { planes.beginspan(span.column); }
    void nextrow() { planes.nextrow(); }

    void fetch(fragment& f, i32 i) {
        f.uv = planes.next(i);
        f.texel = sample(f.uv);
        f.value = split(f.texel);
    }

private:
    textureplanes planes;
    sampler<Addressing> sample;
};

// m = 2 * max(the sum of texel * weight >> 16, 0). Next to an edge a weight can drift below 0, and the sum with it.
template <class Addressing>
class threetextures {
public:
    static constexpr bool OVERFLOWS = true;

    threetextures(const rasterstate& rs, const outline& shape, const weightplanes& gradients)
        : planes(rs, shape), weights(gradients, shape), samples{{{rs, 0}, {rs, 1}, {rs, 2}}} {}

    void beginspan(const rowspan& span) {
        planes.beginspan(span.column);
        weights.beginspan(span);
    }

    void nextrow() {
        planes.nextrow();
        weights.nextrow();
    }

    void fetch(fragment& f, i32 i) {
        f.uv = planes.next(i);
        const auto share = [&](int texture) {
            const channels texel = split(samples[texture](f.uv));
            const i16v weight = weights.next(texture);
            return channels{u16v(mulhigh(i16v(texel.br), weight)), u16v(mulhigh(i16v(texel.ga), weight))};
        };
        const channels sum = share(0) + share(1) + share(2);
        f.value = {u16v(max(i16v(sum.br), i16v{})) * 2, u16v(max(i16v(sum.ga), i16v{})) * 2};
    }

private:
    textureplanes planes;
    blendweights weights;
    std::array<sampler<Addressing>, 3> samples;
};

}  // namespace velk::VELK_ISA
