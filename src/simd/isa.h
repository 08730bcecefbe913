// The choice between the two builds of the pixel loops. Every file named *_loops.cpp is compiled once for each
// instruction set, in that set's namespace, and offers a table of functions; `pick` selects between the two tables.
#pragma once

namespace velk {

enum class isa { sse2, avx2 };

isa bestisa();

// Starts as the best that the processor runs. Tests lower it; the pixels are the same either way.
extern isa activeisa;

template <class Table>
const Table& pick(const Table& forsse2, const Table& foravx2) {
    return activeisa == isa::avx2 ? foravx2 : forsse2;
}

}  // namespace velk
