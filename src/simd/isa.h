// The choice between the two builds of the pixel loops. Every file named *_loops.cpp is compiled once for each
// instruction set, in that set's namespace, and offers a table of functions; `pick` selects between the two tables.
#pragma once

namespace velk {

enum class isa { sse2, avx2 };

isa bestisa();

// Starts as the best that the processor runs. Tests lower it; the pixels are the same either way.
extern isa activeisa;

template <const auto& FORSSE2, const auto& FORAVX2>
const auto& pick() {
    static constexpr decltype(&FORSSE2) TABLES[] = {&FORSSE2, &FORAVX2};
    return *TABLES[int(activeisa)];
}

}  // namespace velk
