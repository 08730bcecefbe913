#pragma once

#include <cstdlib>

namespace velk {

// script/test-windows sets this where 32-bit programs run only under qemu.
inline bool emulated() { return std::getenv("VELK_EMULATED") != nullptr; }

// How many of `all` seeded rounds to run. Emulated vector code is some 50 times slower.
template <class Count>
Count roundsof(Count all) {
    return emulated() ? all / 4 : all;
}

}  // namespace velk
