// Blocks of an arena, and the handles through which they are reached while they move.
#pragma once

#include "util/ring.h"
#include "util/types.h"

namespace velk {

// Bytes in the live blocks of all managers, modulo 2^32.
extern u32 memoryinuse;

class allocatedmemory;

// One allocation: a member of its manager's ring of blocks, alive for as long as a handle holds it.
struct memoryblock : ringnode {
    memoryblock(std::byte* address, u32 size, u32 alignment);
    ~memoryblock();

    // Tells every handle where the bytes are now.
    void readdress(std::byte* to);
    // Gives up all but the first `newlength` bytes.
    void shrink(u32 newlength);

    std::byte* address;
    u32 size, alignment;
    ring<allocatedmemory> handles;
};

// A counted reference to a block. The address it gives is good until the next allocation or call into Java.
class allocatedmemory : public ringnode {
public:
    allocatedmemory() = default;
    explicit allocatedmemory(memoryblock& block) { attach(&block); }
    allocatedmemory(const allocatedmemory& other) : ringnode() { attach(other.block); }
    allocatedmemory& operator=(const allocatedmemory& other);
    ~allocatedmemory() { release(); }

    void release();
    void shrink(u32 newlength) { block->shrink(newlength); }

    std::byte* data() const { return address; }
    u32 size() const { return block ? block->size : 0; }
    bool isnull() const { return !block; }
    // The block's manager is gone, and the bytes with it.
    bool isorphan() const { return block && !address; }

private:
    friend memoryblock;
    void attach(memoryblock* to);

    std::byte* address = nullptr;
    memoryblock* block = nullptr;
};

}  // namespace velk
