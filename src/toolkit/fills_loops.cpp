#include "simd/vector.h"
#include "toolkit/fills.h"
#include "util/colour.h"

namespace velk::VELK_ISA {
namespace {

// In the formulas c is the colour, a its alpha and d the target's pixel.

struct opaque {
    explicit opaque(u32 colour) : c(splat(colour)) {}
    u32v operator()(u32v /*d*/) const { return c; }

    u32v c;
};

// (c * a >> 8) + (d * (256 - a) >> 8) in red, green and blue; alpha becomes a.
struct transparent {
    explicit transparent(u32 colour) {
        const u32 a = alphaof(colour);
        weighted = splat(withalpha(perchannel([a](u32 c) { return c * a >> 8; }, colour), a));
        kept = {splatwords(256 - a), u16v(splat(256 - a))};
    }
    u32v operator()(u32v d) const { return weighted + joinhigh(split(d) * kept); }

    u32v weighted;
    channels kept;
};

// min(c + d, 255) in red, green and blue; the alphas add modulo 256.
struct additive {
    explicit additive(u32 colour) : rgb(splat(colour & RGB_MASK)), alpha(splat(colour & ALPHA_MASK)) {}
    u32v operator()(u32v d) const { return addbytes(d, rgb) + alpha; }

    u32v rgb, alpha;
};

template <class Operation>
void fillarea(const surface& target, u32 colour) {
    const Operation operation(colour);
    foreachvector(target, [&](u32* pixels, i32 /*x*/, i32 /*y*/, auto extent) {
        store(pixels, operation(load(pixels, extent)), extent);
    });
}

template <class Operation>
void fillpoints(std::span<u32* const> pixels, u32 colour) {
    const Operation operation(colour);
    for (u32* const pixel : pixels) *pixel = operation(splat(*pixel))[0];
}

template <class Operation>
constexpr filler fill = {fillarea<Operation>, fillpoints<Operation>};

}  // namespace

const filltable fillers = {fill<opaque>, fill<transparent>, fill<additive>};

}  // namespace velk::VELK_ISA
