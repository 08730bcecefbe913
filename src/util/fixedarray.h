#pragma once

#include <cstdlib>
#include <memory>
#include <span>
#include <type_traits>

#include "util/exceptions.h"
#include "util/types.h"

namespace velk {

// Zeroed heap memory that starts on a cache line. Pages that are never touched cost nothing.
class alignedbuffer {
public:
    static constexpr std::size_t ALIGNMENT = 128;

    alignedbuffer() = default;
    // The buffer is null when the memory cannot be had.
    explicit alignedbuffer(u64 bytes)
        : memory(bytes <= SIZE_MAX - ALIGNMENT ? std::calloc(std::size_t(bytes) + ALIGNMENT, 1) : nullptr) {
        if (!memory) return;
        first =
            static_cast<std::byte*>(memory.get()) + (0 - reinterpret_cast<std::uintptr_t>(memory.get())) % ALIGNMENT;
    }

    std::byte* data() const { return first; }

private:
    struct freer {
        void operator()(void* memory) const { std::free(memory); }
    };
    std::unique_ptr<void, freer> memory;
    std::byte* first = nullptr;
};

// An array that is sized once. Its items start as zero, or default-constructed when they own something.
template <class T>
class fixedarray : immovable {
public:
    // What a 32-bit process could hold at best; every platform refuses the same sizes, and any index fits an i32.
    static constexpr u64 MAX_COUNT = INT32_MAX / sizeof(T);

    fixedarray() = default;
    explicit fixedarray(u64 count) : count(std::size_t(count)) {
        if (count <= MAX_COUNT) buffer = alignedbuffer(count * sizeof(T));
        if (!buffer.data()) thrownomemory();
        if constexpr (!std::is_trivially_destructible_v<T>) std::uninitialized_value_construct(begin(), end());
    }
    ~fixedarray() { std::destroy(begin(), end()); }

    T* data() const { return reinterpret_cast<T*>(buffer.data()); }
    std::size_t size() const { return count; }
    T* begin() const { return data(); }
    T* end() const { return data() + count; }
    T& operator[](std::size_t i) const { return items()[i]; }
    std::span<T> items() const { return {data(), count}; }

private:
    alignedbuffer buffer;
    std::size_t count = 0;
};

}  // namespace velk
