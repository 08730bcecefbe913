/*
 * Fills both tables so that entry i belongs to i / 16,384 of a turn; sintable[4096] is 1.
 */
#include "matrix/trigtables.h"

#include <cmath>
#include <numbers>

namespace velk {

std::array<float, FULL_TURN> sintable, costable;

void inittrigtables() {
    constexpr double STEP = 2 * std::numbers::pi_v<float> / FULL_TURN;
    for (i32 i = 0; i < FULL_TURN; i++) {
        sintable[i] = float(std::sin(i * STEP));
        costable[i] = float(std::cos(i * STEP));
    }
}

}  // namespace velk
