#include "support/heapcount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<velk::u32> allocations;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer calls this for every allocation. Replacing `new` would cost all tests its checks of `delete`.
extern "C" [[gnu::visibility("default")]] void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    allocations++;
}

#else

void* operator new(std::size_t size) {
    allocations++;
    if (void* const memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

velk::u32 velk::heapallocations(const std::function<void()>& action) {
    const u32 before = allocations;
    action();
    return allocations - before;
}
