#pragma once

#ifdef _WIN32
#include "platform/windows/win32.h"
#else
#include <sys/mman.h>
#endif

#include <new>
#include <span>

#include "support/emulation.h"
#include "util/types.h"

namespace velk {

// Whole pages, zeroed, between two stretches that fault when touched. Unlike a sanitizer, these also catch masked
// vector accesses, and in every build.
template <class T = u32>
class guardedpixels : immovable {
public:
    explicit guardedpixels(std::size_t count) : bytes((count * sizeof(T) + PAGE - 1) / PAGE * PAGE) {
#ifdef _WIN32
        base = static_cast<u8*>(VirtualAlloc(nullptr, bytes + 2 * GUARD, MEM_RESERVE, PAGE_NOACCESS));
        if (!base || !VirtualAlloc(base + GUARD, bytes, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
        // Unlike a processor, qemu 7.2 reads the lanes that a masked load leaves out.
        if (emulated()) VirtualAlloc(base + GUARD + bytes, PAGE, MEM_COMMIT, PAGE_READONLY);
#else
        base = static_cast<u8*>(mmap(nullptr, bytes + 2 * GUARD, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (base == MAP_FAILED || mprotect(base + GUARD, bytes, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
#endif
    }

    ~guardedpixels() {
#ifdef _WIN32
        VirtualFree(base, 0, MEM_RELEASE);
#else
        munmap(base, bytes + 2 * GUARD);
#endif
    }

    std::span<T> all() const { return {reinterpret_cast<T*>(base + GUARD), bytes / sizeof(T)}; }

    // `count` elements that touch the guard behind them, or else the one before them.
    std::span<T> against(bool end, std::size_t count) const { return end ? all().last(count) : all().first(count); }

private:
    static constexpr std::size_t PAGE = 4096, GUARD = 64 * PAGE;

    std::size_t bytes;
    u8* base;
};

}  // namespace velk
