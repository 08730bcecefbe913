/*
 * Chooses the instruction set while the library loads: the best that the processor runs, unless
 * the environment asks for a lower one.
 */
#include "simd/isa.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace velk {
namespace {

bool sameletters(std::string_view setting, std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(setting, name, {}, lower);
}

}  // namespace

isa bestisa() {
    // The detection runs during static initialisation, so the processor data is set up explicitly
    // before it is queried.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? isa::avx2 : isa::sse2;
}

isa isaforsetting(const char* setting, isa best) {
    if (setting == nullptr) return best;
    const std::string_view asked = setting;
    if (sameletters(asked, "sse2")) return isa::sse2;
    // The comparison relies on the enumerators standing in ascending order.
    if (sameletters(asked, "avx2") && best >= isa::avx2) return isa::avx2;
    return best;
}

// Read once, so that a draw never asks the environment.
isa activeisa = isaforsetting(std::getenv("VELK_SIMD"), bestisa());

}  // namespace velk
