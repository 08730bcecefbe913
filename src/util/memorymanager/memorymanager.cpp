/*
 * Appends blocks to an arena and makes room when the end is reached: findspace compacts, then
 * calls releaserequest and compacts again, then grows. Compacting and growing both move bytes
 * through moveblock, which also updates the handles. The ring of blocks must stay in address
 * order, because used reads the end of the last block and compact slides blocks down in turn. Two
 * global rings, of managers and of orphaned blocks, let releasehandlesbetween reach the handles of
 * them all.
 */
#include "util/memorymanager/memorymanager.h"

#include <cstring>
#include <functional>
#include <string>

#include "util/memorymanager/poison.h"

namespace velk {
namespace {

constexpr u32 RESERVE = 204'800;    // beyond the capacity, never handed out
constexpr u32 LOW_WATER = 307'200;  // a release request that leaves less than this free makes the arena grow
constexpr double GROWTH = 1.1F;
constexpr u64 MAX_CAPACITY = UINT32_MAX - RESERVE;

// Never destroyed: a Java thread may still be inside the library while the process exits.
auto& managers = *new ring<memorymanager>;
auto& orphans = *new ring<memoryblock>;

// The alignment must be a power of two: 13 aligned to 8 is 20 with its low three bits cleared, 16.
u64 alignup(u64 offset, u32 alignment) { return (offset + alignment - 1) & ~u64(alignment - 1); }

alignedbuffer makearena(u64 capacity) {
    if (capacity > MAX_CAPACITY) return {};
    alignedbuffer arena(capacity + RESERVE);
    if (arena.data()) poison(arena.data(), std::size_t(capacity + RESERVE));
    return arena;
}

[[noreturn]] void throwexhausted(u64 capacity) {
    throw OutOfMemory("native(MPR: " + std::to_string(std::min<u64>(capacity >> 10, INT32_MAX)) + ")");
}

void moveblock(memoryblock& block, std::byte* to) {
    unpoison(to, block.size);
    std::memmove(to, block.address, block.size);
    poison(block.address, block.size);
    // Old and new place may overlap. Moving 80 bytes from 100 to 60 poisons 100 to 180, which
    // closes the block's own tail from 100 to 140 again.
    unpoison(to, block.size);
    block.readdress(to);
}

}  // namespace

memorymanager::memorymanager(u32 capacity) : limit(capacity), arena(makearena(capacity)) {
    if (!arena.data()) arena = makearena(capacity);
    if (!arena.data()) throw OutOfMemory("native(MPA)");
    managers.pushback(*this);
}

allocatedmemory memorymanager::allocateblock(u64 size, u32 alignment) {
    if (size > MAX_CAPACITY) throwexhausted(size);
    lock();
    const u32 offset = findspace(size, alignment);
    auto* block = new memoryblock(arena.data() + offset, u32(size), alignment);
    blocks.pushback(*block);
    allocatedmemory handle(*block);
    unlock();
    return handle;
}

u32 memorymanager::findspace(u64 size, u32 alignment) {
    const auto needed = [&] { return alignup(used(), alignment) + size; };
    if (needed() > limit) compact();
    if (needed() > limit) {
        releaserequest();
        compact();
        // Grows even when the request fits, if little is free. With a limit of 1,000,000 and
        // 800,000 used, a request for 50,000 fits, yet 200,000 free is below LOW_WATER and the
        // limit becomes 1,100,000.
        if (needed() > limit || limit - used() < LOW_WATER) grow(needed());
    }
    return u32(alignup(used(), alignment));
}

// By a tenth at a time, but with one move however many tenths it takes.
void memorymanager::grow(u64 needed) {
    u64 newcapacity = limit;
    do {
        // The extra 1 keeps tiny capacities growing: 5 times 1.1 truncates back to 5, and the loop
        // would not end.
        newcapacity = std::max(u64(double(newcapacity) * GROWTH), newcapacity + 1);
    } while (newcapacity < needed);
    relocate(newcapacity);
}

void memorymanager::relocate(u64 newcapacity) {
    alignedbuffer fresh = makearena(newcapacity);
    // Thrown before any block has moved, so the old arena stays in use.
    if (!fresh.data()) throwexhausted(newcapacity);
    blocks.foreachmember([&](memoryblock& block) { moveblock(block, fresh.data() + (block.address - arena.data())); });
    arena = std::move(fresh);
    limit = u32(newcapacity);
}

void memorymanager::compact() {
    u64 cursor = 0;
    // Lowest first, so a block moves only downward, into space that earlier blocks have already
    // left.
    blocks.foreachmember([&](memoryblock& block) {
        cursor = alignup(cursor, block.alignment);
        if (arena.data() + cursor != block.address) moveblock(block, arena.data() + cursor);
        cursor += block.size;
    });
}

u32 memorymanager::used() const {
    return blocks.empty() ? 0 : u32(blocks.back().address - arena.data()) + blocks.back().size;
}

void memorymanager::releaseall() {
    blocks.foreachmember([](memoryblock& block) {
        // Shrinking needs the old address and so precedes readdress. The block then changes rings,
        // because the manager's own ring may be about to go.
        block.shrink(0);
        block.readdress(nullptr);
        orphans.pushback(block);
    });
    arena = {};
    limit = 0;
}

void memorymanager::releasehandlesbetween(const void* low, const void* high) {
    const auto sweep = [&](memoryblock& block) {
        // Without it, releasing the last handle would delete the block and with it the ring head
        // that ends the walk.
        const allocatedmemory keeper(block);  // so that the ring outlives the walk over it
        block.handles.foreachmember([&](allocatedmemory& handle) {
            const std::less<const void*> below;
            if (&handle != &keeper && !below(&handle, low) && below(&handle, high)) handle.release();
        });
    };
    orphans.foreachmember(sweep);
    managers.foreachmember([&](memorymanager& manager) { manager.blocks.foreachmember(sweep); });
}

}  // namespace velk
