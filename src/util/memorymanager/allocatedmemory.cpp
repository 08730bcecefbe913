/*
 * Keeps blocks and handles in step. A handle sits in its block's ring and caches the address, so a
 * move has to go through readdress to reach them all. When the last handle lets go the block is
 * deleted, which takes its remaining bytes off memoryinuse and unlinks it from the ring it is in.
 */
#include "util/memorymanager/allocatedmemory.h"

#include "util/assertion.h"
#include "util/memorymanager/poison.h"

namespace velk {

u32 memoryinuse = 0;

memoryblock::memoryblock(std::byte* address, u32 size, u32 alignment)
    : address(address), size(size), alignment(alignment) {
    memoryinuse += size;
    unpoison(address, size);
}

memoryblock::~memoryblock() { shrink(0); }

void memoryblock::readdress(std::byte* to) {
    address = to;
    handles.foreachmember([to](allocatedmemory& handle) { handle.address = to; });
}

void memoryblock::shrink(u32 newlength) {
    VELK_ASSERT(newlength <= size, "newlength<=length");
    poison(address + newlength, size - newlength);
    memoryinuse -= size - newlength;
    size = newlength;
}

allocatedmemory& allocatedmemory::operator=(const allocatedmemory& other) {
    if (this != &other && block != other.block) {
        release();
        attach(other.block);
    }
    return *this;
}

void allocatedmemory::attach(memoryblock* to) {
    if (!to) return;
    block = to;
    address = to->address;
    to->handles.pushback(*this);
}

void allocatedmemory::release() {
    if (!block) return;
    // Leaving comes first, so that an empty ring means this was the last handle.
    leave();
    if (block->handles.empty()) delete block;
    block = nullptr;
    address = nullptr;
}

}  // namespace velk
