// One arena of movable blocks, packed in the order of their allocation. Allocating is an append while there is room;
// when there is not, the manager compacts, asks its owner to release objects, and grows as a last resort.
#pragma once

#include <algorithm>
#include <span>

#include "util/exceptions.h"
#include "util/fixedarray.h"
#include "util/link.h"
#include "util/memorymanager/allocatedarray.h"

namespace velk {

class memorymanager : public linkable, public ringnode {
public:
    explicit memorymanager(u32 capacity);
    virtual ~memorymanager() { releaseall(); }

    // The elements are not initialised. Any block of this manager may move, and Java may run.
    template <class T>
    allocatedarray<T> allocate(u64 count) {
        return allocatedarray<T>(allocateblock(std::min(count, MAX_COUNT) * sizeof(T), alignof(T)));
    }

    template <class T>
    allocatedarray<T> allocatezeroed(u64 count) {
        allocatedarray<T> array = allocate<T>(count);
        std::ranges::fill(array.items(), T{});
        return array;
    }

    // A copy of elements that lie outside every arena; null for a null span.
    template <class T>
    allocatedarray<T> copy(std::span<const T> elements) {
        if (!given(elements)) return {};
        allocatedarray<T> array = allocate<T>(elements.size());
        std::ranges::copy(elements, array.data());
        return array;
    }

    // Packs the blocks toward the start of the arena.
    void compact();
    // Frees the arena. Its blocks live on, empty and without an address, until their handles let go.
    void releaseall();
    u32 capacity() const { return limit; }

    // Releases the handles that lie in a stretch of stack whose destructors will never run.
    static void releasehandlesbetween(const void* low, const void* high);

protected:
    virtual void releaserequest() {}
    // Called before and after every allocation.
    virtual void lock() {}
    virtual void unlock() {}

    // Moves every block to the same offset of a new arena.
    void relocate(u64 newcapacity);

private:
    // More than any arena holds, and few enough that a size in bytes cannot wrap.
    static constexpr u64 MAX_COUNT = u64(1) << 48;

    allocatedmemory allocateblock(u64 size, u32 alignment);
    u32 findspace(u64 size, u32 alignment);
    void grow(u64 needed);
    u32 used() const;

    u32 limit;
    alignedbuffer arena;
    ring<memoryblock> blocks;  // oldest, and so lowest, first
};

}  // namespace velk
