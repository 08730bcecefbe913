/*
 * Checks how the text of a setting and the best instruction set of a processor decide which set is
 * used. Text that names no set, such as "" or "sse", and a null pointer leave the best one chosen.
 */
#include "simd/isa.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(Isa, SettingChoosesOnlyWhatTheProcessorRuns) {
    struct setting {
        const char* value;
        isa best, chosen;
    };
    for (const setting s : {
             setting{nullptr, isa::avx2, isa::avx2},
             {nullptr, isa::sse2, isa::sse2},
             {"sse2", isa::avx2, isa::sse2},
             {"sse2", isa::sse2, isa::sse2},
             {"avx2", isa::avx2, isa::avx2},
             {"avx2", isa::sse2, isa::sse2},  // a processor without AVX2 cannot be made to run it
             {"", isa::avx2, isa::avx2},
             {"SSE2", isa::avx2, isa::sse2},
             {"Avx2", isa::avx2, isa::avx2},
             {"AVX2", isa::sse2, isa::sse2},
             {"sse", isa::avx2, isa::avx2},
             {"avx512", isa::avx2, isa::avx2},
             {"sse2 ", isa::avx2, isa::avx2},
         }) {
        SCOPED_TRACE(s.value == nullptr ? "unset" : s.value);
        // Names match in any case but only whole, so "sse2 " with its trailing space gives avx2.
        EXPECT_EQ(isaforsetting(s.value, s.best), s.chosen);
    }
}

}  // namespace
}  // namespace velk
