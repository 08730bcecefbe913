// Pixel operations: what becomes of the target's pixel d under a source pixel s. K is the draw's colour, A its alpha.
// An operation is a blend of a preblend, and works on all four bytes alike unless it says otherwise.
#pragma once

#include "simd/vector.h"
#include "util/colour.h"

namespace velk::VELK_ISA {

// A preblend gives its result t in the form it has it in, and a blend asks for the form it needs.
inline u32v packed(u32v t) { return t; }
inline u32v packed(channels t) { return join(t); }
inline channels unpacked(u32v t) { return split(t); }
inline channels unpacked(channels t) { return t; }

// ---- Preblends ----

// t = s
struct none {
    explicit none(u32 /*colour*/) {}
    u32v operator()(u32v s) const { return s; }
};

// t = s * K >> 8
struct multiply {
    explicit multiply(u32 colour) : k(split(splat(colour))) {}
    channels operator()(u32v s) const { return split(s) * k >> 8; }

    channels k;
};

// t = (s * A >> 8) + (K * (FULL - A) >> 8)
template <u16 FULL>
struct mix {
    explicit mix(u32 colour) : a(splatwords(alphaof(colour))), term(split(splat(colour)) * (FULL - a) >> 8) {}
    channels operator()(u32v s) const { return (split(s) * a >> 8) + term; }

    u16v a;
    channels term;
};

// ---- Weights of an alpha blend ----

// s's alpha
struct sourcealpha {
    explicit sourcealpha(u32 /*colour*/) {}
    u16v operator()(u32v s) const { return alphawords(split(s)); }
};

// A
struct colouralpha {
    explicit colouralpha(u32 colour) : a(splatwords(alphaof(colour))) {}
    u16v operator()(u32v /*s*/) const { return a; }

    u16v a;
};

// A * 255 >> 8
struct dimmedalpha : colouralpha {
    explicit dimmedalpha(u32 colour) : colouralpha(withalpha(0, alphaof(colour) * 255 >> 8)) {}
};

// s's alpha * A >> 8
struct bothalphas : colouralpha {
    using colouralpha::colouralpha;
    u16v operator()(u32v s) const { return alphawords(split(s)) * a >> 8; }
};

// ---- Blends ----

template <class Preblend>
struct operation {
    static constexpr bool KEYED = false;

    explicit operation(u32 colour) : preblend(colour) {}
    Preblend preblend;
};

// t
template <class Preblend>
struct opaque : operation<Preblend> {
    using operation<Preblend>::operation;
    u32v operator()(u32v s, u32v /*d*/) const { return packed(this->preblend(s)); }
};

// (t * a + d * (256 - a)) >> 8, which is d + ((t - d) * a >> 8) modulo 256
template <class Preblend, class Weight>
struct alphablend256 : operation<Preblend> {
    explicit alphablend256(u32 colour) : operation<Preblend>(colour), weight(colour) {}
    u32v operator()(u32v s, u32v d) const {
        return u32v(u8v(d) + u8v(joinhigh((unpacked(this->preblend(s)) - split(d)) * weight(s))));
    }

    Weight weight;
};

// (t * a + d * (255 - a)) >> 8
template <class Preblend, class Weight>
struct alphablend255 : alphablend256<Preblend, Weight> {
    using alphablend256<Preblend, Weight>::alphablend256;
    u32v operator()(u32v s, u32v d) const {
        const u16v a = this->weight(s);
        return joinhigh(unpacked(this->preblend(s)) * a + split(d) * (255 - a));
    }
};

// min(t + d, 255)
template <class Preblend>
struct additive : operation<Preblend> {
    using operation<Preblend>::operation;
    u32v operator()(u32v s, u32v d) const { return addbytes(packed(this->preblend(s)), d); }
};

// The same in red, green and blue; the alphas of s and d add modulo 256.
template <class Preblend>
struct rgbadditive : operation<Preblend> {
    using operation<Preblend>::operation;
    u32v operator()(u32v s, u32v d) const {
        return addbytes(packed(this->preblend(s)) & RGB_MASK, d) + (s & ALPHA_MASK);
    }
};

// K, whatever the source.
struct solid {
    explicit solid(u32 colour) : k(splat(colour)) {}
    u32v operator()(u32v /*s*/, u32v /*d*/) const { return k; }

    u32v k;
};

// ---- Variations of an operation ----

// Alpha becomes 0.
template <class Operation>
struct rgb : Operation {
    using Operation::Operation;
    u32v operator()(u32v s, u32v d) const { return Operation::operator()(s, d) & RGB_MASK; }
};

// The target is left alone where the stored word or index is 0. Where such pixels come in long runs, a vector of them
// is passed over; glyphs, whose rows are short and change often, are better without the test.
template <class Operation, bool LONGRUNS = true>
struct keyed : Operation {
    static constexpr bool KEYED = true;
    static constexpr bool PASSESOVER = LONGRUNS;
    using Operation::Operation;
};

}  // namespace velk::VELK_ISA
