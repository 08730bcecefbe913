#pragma once

#include <gtest/gtest.h>

#include "simd/isa.h"
#include "util/scopeexit.h"

namespace velk {

// Runs `check` once with each instruction set that this processor has.
template <class Check>
void foreveryisa(Check check) {
    const scopeexit restore([was = activeisa] { activeisa = was; });
    for (const isa level : {isa::sse2, isa::avx2}) {
        if (level > bestisa()) continue;
        SCOPED_TRACE(level == isa::avx2 ? "AVX2" : "SSE2");
        activeisa = level;
        check();
    }
}

}  // namespace velk
