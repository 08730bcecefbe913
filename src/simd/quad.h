// Four lanes, whatever the instruction set: a point, or the four channels of one colour.
#pragma once

#include <emmintrin.h>

#include "util/types.h"

namespace velk {

using f32x4 = float __attribute__((vector_size(16)));
using i32x4 = i32 __attribute__((vector_size(16)));

inline f32x4 tofloats(i32x4 v) { return _mm_cvtepi32_ps(__m128i(v)); }

// As their namesakes for one float.
inline i32x4 truncated(f32x4 v) { return i32x4(_mm_cvttps_epi32(v)); }
inline i32x4 rounded(f32x4 v) { return i32x4(_mm_cvtps_epi32(v)); }

template <int a, int b, int c, int d, class Quad>
Quad shuffle(Quad v) {
    return __builtin_shufflevector(v, v, a, b, c, d);
}

}  // namespace velk
