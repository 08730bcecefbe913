#pragma once

#include <initializer_list>

#include "util/types.h"

namespace velk {

// Random numbers that are the same with every compiler and standard library.
class seeded {
public:
    explicit seeded(u64 seed) : state(seed) {}

    u32 next() {
        state = state * 6364136223846793005U + 1442695040888963407U;
        return u32(state >> 32);
    }

    // Both ends included.
    i32 between(i32 low, i32 high) { return i32(low + i64(next() % (u64(i64(high) - low) + 1))); }
    float real(float low, float high) { return low + (high - low) * (float(next() >> 8) / (1 << 24)); }
    bool onein(u32 n) { return next() % n == 0; }

    template <class T>
    T oneof(std::initializer_list<T> choices) {
        return choices.begin()[next() % choices.size()];
    }

private:
    u64 state;
};

}  // namespace velk
