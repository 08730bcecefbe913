// Arithmetic that is defined for every input and gives the same bits on every processor.
#pragma once

#include <emmintrin.h>

#include "util/types.h"

namespace velk {

// Signed arithmetic modulo 2^32.
constexpr i32 wrapadd(i32 a, i32 b) { return i32(u32(a) + u32(b)); }
constexpr i32 wrapsub(i32 a, i32 b) { return i32(u32(a) - u32(b)); }
constexpr i32 wrapmul(i32 a, i32 b) { return i32(u32(a) * u32(b)); }
constexpr i32 wrapneg(i32 a) { return wrapsub(0, a); }
constexpr i32 wrapabs(i32 a) { return a < 0 ? wrapneg(a) : a; }
// The divisor must not be 0.
constexpr i32 wrapdiv(i32 a, i32 b) { return b == -1 ? wrapneg(a) : a / b; }

// Float to int, toward zero or to the nearest with ties to even. NaN and values out of range give INT32_MIN.
inline i32 truncated(float x) { return _mm_cvttss_si32(_mm_set_ss(x)); }
inline i32 truncated(double x) { return _mm_cvttsd_si32(_mm_set_sd(x)); }
inline i32 rounded(float x) { return _mm_cvtss_si32(_mm_set_ss(x)); }
// The low 32 bits of a value cut toward zero; 0 for NaN and for what does not fit 64 bits.
inline u32 truncatedlow(double x) { return __builtin_fabs(x) < 0x1p63 ? u32(i64(x)) : 0; }

// The position of the highest set bit; 0 for anything below 2.
constexpr i32 floorlog2(i32 n) {
    i32 shift = 0;
    for (; n > 1; n >>= 1) shift++;
    return shift;
}

}  // namespace velk
