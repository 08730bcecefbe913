// The vector layer: `LANES` pixels at a time, four with SSE2 and eight with AVX2. Only *_loops.cpp files include it.
//
// The types are the compiler's vectors, so operators work lane by lane and a cast between two of them keeps the bits.
// This file adds what has no operator, and the one rule for the tail of a row.
#pragma once

#include <immintrin.h>

#include <cstring>

#include "util/types.h"

#ifdef __AVX2__
#define VELK_ISA avx2
#define VELK_INTRINSIC(name) _mm256_##name
#else
#define VELK_ISA sse2
#define VELK_INTRINSIC(name) _mm_##name
#endif

namespace velk::VELK_ISA {

using native = decltype(VELK_INTRINSIC(set1_epi32)(0));
constexpr i32 LANES = sizeof(native) / sizeof(u32);

using u32v = u32 __attribute__((vector_size(sizeof(native))));
using i32v = i32 __attribute__((vector_size(sizeof(native))));
using u16v = u16 __attribute__((vector_size(sizeof(native))));
using i16v = i16 __attribute__((vector_size(sizeof(native))));
using f32v = float __attribute__((vector_size(sizeof(native))));

// ---- Arithmetic ----

inline u32v splat(u32 value) { return u32v(VELK_INTRINSIC(set1_epi32)(i32(value))); }
inline u16v splatwords(u32 value) { return u16v(VELK_INTRINSIC(set1_epi16)(i16(value))); }

// (a * b) >> 16
inline u16v mulhigh(u16v a, u16v b) { return u16v(VELK_INTRINSIC(mulhi_epu16)(native(a), native(b))); }
inline i16v mulhigh(i16v a, i16v b) { return i16v(VELK_INTRINSIC(mulhi_epi16)(native(a), native(b))); }

inline i16v min(i16v a, i16v b) { return i16v(VELK_INTRINSIC(min_epi16)(native(a), native(b))); }
inline i16v max(i16v a, i16v b) { return i16v(VELK_INTRINSIC(max_epi16)(native(a), native(b))); }

// min(a + b, 255) in every byte
inline u32v addbytes(u32v a, u32v b) { return u32v(VELK_INTRINSIC(adds_epu8)(native(a), native(b))); }

// ---- Channels ----

// Pixels with 16 bits for each channel. Splitting by even and odd bytes keeps every channel in its pixel's lane, which
// is cheaper than unpacking.
struct channels {
    u16v br, ga;
};

inline channels split(u32v pixels) { return {u16v(pixels) & 0xFF, u16v(pixels) >> 8}; }

// Every word must be below 256.
inline u32v join(channels c) { return u32v(c.br | c.ga << 8); }

// The pixels whose bytes are the high bytes of the words.
inline u32v joinhigh(channels c) { return u32v(c.br >> 8 | (c.ga & 0xFF00)); }

inline channels operator+(channels a, channels b) { return {a.br + b.br, a.ga + b.ga}; }
inline channels operator*(channels a, channels b) { return {a.br * b.br, a.ga * b.ga}; }
inline channels operator*(channels a, u16v b) { return {a.br * b, a.ga * b}; }
inline channels operator>>(channels a, int count) { return {a.br >> count, a.ga >> count}; }

// ---- Memory ----

// How many pixels of a vector lie inside the row: all of them, or the first `count`, from 1 to LANES. Loads and stores
// touch no byte beyond those; what a load gives in the other lanes is 0.
struct whole {};
struct part {
    explicit part(i32 count) : count(count) {}
    i32 count;
};

inline u32v load(const u32* from, whole /*extent*/) {
    u32v v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

inline void store(u32* to, u32v v, whole /*extent*/) { std::memcpy(to, &v, sizeof v); }

#ifdef __AVX2__

constexpr i32v LANE_INDEX = {0, 1, 2, 3, 4, 5, 6, 7};

inline i32v inside(part extent) { return i32v(splat(extent.count)) > LANE_INDEX; }

inline u32v load(const u32* from, part extent) {
    return u32v(_mm256_maskload_epi32(reinterpret_cast<const int*>(from), native(inside(extent))));
}

inline void store(u32* to, u32v v, part extent) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(to), native(inside(extent)), native(v));
}

#else

constexpr i32v LANE_INDEX = {0, 1, 2, 3};

inline u32v load(const u32* from, part extent) {
    switch (extent.count) {
        case 1: return u32v{from[0], 0, 0, 0};
        case 2: return u32v{from[0], from[1], 0, 0};
        case 3: return u32v{from[0], from[1], from[2], 0};
        default: return load(from, whole{});
    }
}

inline void store(u32* to, u32v v, part extent) {
    switch (extent.count) {
        case 1: to[0] = v[0]; break;
        case 2: std::memcpy(to, &v, 2 * sizeof(u32)); break;
        case 3: std::memcpy(to, &v, 3 * sizeof(u32)); break;
        default: store(to, v, whole{});
    }
}

#endif

// Calls `step(first pixel, extent)` along a row of at least one pixel. The last step is always a part, so that rows of
// a few pixels, which are the most common, take no branch on their length.
template <class Step>
[[gnu::always_inline]] inline void foreachvector(i32 count, Step step) {
    i32 i = 0;
    for (; count - i > LANES; i += LANES) step(i, whole{});
    step(i, part(count - i));
}

}  // namespace velk::VELK_ISA
