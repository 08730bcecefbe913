#include "simd/isa.h"

#include <cstdlib>
#include <string_view>

namespace velk {

isa bestisa() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? isa::avx2 : isa::sse2;
}

isa isaforsetting(const char* setting, isa best) {
    if (setting == nullptr) return best;
    const std::string_view asked = setting;
    if (asked == "sse2") return isa::sse2;
    if (asked == "avx2" && best >= isa::avx2) return isa::avx2;
    return best;
}

// Read once, so that a draw never asks the environment.
isa activeisa = isaforsetting(std::getenv("VELK_SIMD"), bestisa());

}  // namespace velk
