// To the address sanitizer an arena is one allocation. These marks show it which bytes belong to no block.
#pragma once

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace velk {

#ifdef __SANITIZE_ADDRESS__
inline void poison(const std::byte* first, std::size_t size) { __asan_poison_memory_region(first, size); }
inline void unpoison(const std::byte* first, std::size_t size) { __asan_unpoison_memory_region(first, size); }
#else
inline void poison(const std::byte* /*first*/, std::size_t /*size*/) {}
inline void unpoison(const std::byte* /*first*/, std::size_t /*size*/) {}
#endif

}  // namespace velk
