// Colours are words 0xAARRGGBB.
#pragma once

#include "util/types.h"

namespace velk {

constexpr u32 RGB_MASK = 0x00FFFFFF;
constexpr u32 ALPHA_MASK = 0xFF000000;

// Lit and fog colours keep clear of 0 and 255, because interpolation overshoots a little and colour words wrap.
constexpr i32 LIT_MIN = 4;
constexpr i32 LIT_MAX = 252;

constexpr u32 alphaof(u32 colour) { return colour >> 24; }

constexpr u32 withalpha(u32 colour, u32 alpha) { return (colour & RGB_MASK) | alpha << 24; }

// The colour, with alpha 0, whose red, green and blue are each `f` of that channel of the given colours.
template <class F, class... Colours>
constexpr u32 perchannel(F f, Colours... colours) {
    const auto channel = [&](int shift) { return u32(f(i32(colours >> shift & 0xFF)...)) << shift; };
    return channel(16) | channel(8) | channel(0);
}

constexpr i32 clampchannel(i32 value) { return value < LIT_MIN ? LIT_MIN : value > LIT_MAX ? LIT_MAX : value; }

constexpr u32 clampcolour(u32 colour) {
    return withalpha(perchannel(clampchannel, colour), alphaof(colour) > LIT_MAX ? LIT_MAX : alphaof(colour));
}

}  // namespace velk
