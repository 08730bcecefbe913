#include "jni/arrays.h"

#include <cstdlib>

#include "util/memorymanager/poison.h"

namespace velk {
namespace {

// Holds the arrays of the largest batch of particles.
constexpr std::size_t STACK_BYTES = 256 << 10;
// Copies start at multiples of this, with at least as much between two of them.
constexpr std::size_t GAP = 16;

alignas(GAP) std::byte stack[STACK_BYTES];
std::size_t stackused = 0;

}  // namespace

copyroom::copyroom(std::size_t bytes) : usedbefore(stackused), onheap(bytes + 2 * GAP > STACK_BYTES - stackused) {
    if (onheap) {
        first = static_cast<std::byte*>(std::malloc(std::max<std::size_t>(bytes, 1)));
        if (!first) thrownomemory();
        return;
    }
    first = stack + stackused;
    stackused += (bytes + 2 * GAP - 1) / GAP * GAP;
    poison(first, stackused - usedbefore);
    unpoison(first, bytes);
}

void copyroom::giveback() const {
    if (onheap) {
        std::free(first);
    } else {
        poison(first, stackused - usedbefore);
    }
    stackused = usedbefore;
}

}  // namespace velk
