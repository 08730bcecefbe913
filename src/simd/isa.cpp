#include "simd/isa.h"

namespace velk {

isa bestisa() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? isa::avx2 : isa::sse2;
}

isa activeisa = bestisa();

}  // namespace velk
