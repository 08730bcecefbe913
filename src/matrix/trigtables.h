// Angles are integers, 16,384 to the turn, of which only the low 14 bits count.
#pragma once

#include <array>

#include "util/types.h"

namespace velk {

constexpr i32 FULL_TURN = 16384;
constexpr i32 ANGLE_MASK = FULL_TURN - 1;

// Zero until the first toolkit is made.
extern std::array<float, FULL_TURN> sintable, costable;

void inittrigtables();

enum axis { AXIS_X, AXIS_Y, AXIS_Z };
inline constexpr std::array<axis, 3> AXES = {AXIS_X, AXIS_Y, AXIS_Z};

// The axes in the cycle x, y, z, x.
constexpr axis axisafter(axis a) { return axis((a + 1) % 3); }
constexpr axis axisbefore(axis a) { return axis((a + 2) % 3); }

struct turn {
    float sin, cos;

    static turn by(i32 angle) { return {sintable[angle & ANGLE_MASK], costable[angle & ANGLE_MASK]}; }

    // Turns the point (p, q) from the first axis toward the second.
    void apply(float& p, float& q) const {
        const float turnedp = p * cos - q * sin;
        q = q * cos + p * sin;
        p = turnedp;
    }
};

}  // namespace velk
