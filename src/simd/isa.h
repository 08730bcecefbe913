// The choice between the two builds of the pixel loops. Every file named *_loops.cpp is compiled once for each
// instruction set, in that set's namespace, and offers a table of functions; `pick` selects between the two tables.
#pragma once

namespace velk {

enum class isa { sse2, avx2 };

isa bestisa();

// The set that a setting of VELK_SIMD asks for ("sse2" or "avx2", in either case), if the processor runs it; otherwise
// `best`.
isa isaforsetting(const char* setting, isa best);

// Starts as VELK_SIMD chooses when the library loads, or else as the best that the processor runs. Tests lower it; the
// pixels are the same either way.
extern isa activeisa;

template <const auto& FORSSE2, const auto& FORAVX2>
const auto& pick() {
    static constexpr decltype(&FORSSE2) TABLES[] = {&FORSSE2, &FORAVX2};
    return *TABLES[int(activeisa)];
}

}  // namespace velk
