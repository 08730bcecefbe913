#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "util/assertion.h"
#include "util/memorymanager/allocatedmemory.h"

namespace velk {

// A block seen as an array. Copies share the block. Indexing always finds the elements where they are now, while a
// pointer, reference or span is good only until the next allocation or call into Java.
template <class T>
class allocatedarray {
    static_assert(std::is_trivially_copyable_v<T>, "blocks are moved as bytes");

public:
    allocatedarray() = default;
    explicit allocatedarray(const allocatedmemory& handle) : handle(handle) {}

    T* data() const { return reinterpret_cast<T*>(handle.data()); }
    u32 length() const { return handle.size() / sizeof(T); }
    bool isnull() const { return handle.isnull(); }
    bool isorphan() const { return handle.isorphan(); }
    explicit operator bool() const { return !isnull(); }

    T* begin() const { return data(); }
    T* end() const { return data() + length(); }
    std::span<T> items() const { return {data(), length()}; }
    T& operator[](std::size_t i) const {
#ifdef __SANITIZE_ADDRESS__
        VELK_ASSERT(i < length(), "index<length");  // the next block may start right behind this one
#endif
        return data()[i];
    }

    void release() { handle.release(); }
    void shrink(u32 count) { handle.shrink(count * sizeof(T)); }

    // Copies the first `count` elements, for which there must be room. A null source makes this array null.
    void copyfrom(const allocatedarray& source, u32 count) {
        if (source.isnull()) return release();
        if (source.data() != data()) std::ranges::copy(source.items().first(count), items().first(count).begin());
    }

private:
    allocatedmemory handle;
};

}  // namespace velk
