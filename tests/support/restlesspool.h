#pragma once

#include "toolkit/memorypool.h"
#include "util/scopeexit.h"

namespace velk {

// The worst that a pool may do: every allocation moves every block, and no two blocks touch. Under a sanitizer, an
// address kept for too long and an access just outside a block both fault.
class restlesspool : public memorypool {
public:
    explicit restlesspool(toolkit& owner, u32 capacity = 16384) : memorypool(owner, capacity) {}

    // What a client may cause whenever it is called back.
    void moveblocks() { relocate(capacity()); }

    // When set to n, the nth allocation from then on throws OutOfMemory, and leaves this 0.
    u32 countdown = 0;

protected:
    void lock() override {
        if (makinggap) return;
        if (countdown > 0 && --countdown == 0) throw OutOfMemory("countdown");
        moveblocks();
        makinggap = true;
        const scopeexit done([this] { makinggap = false; });
        gap = allocate<u8>(GAP_BYTES);
    }

    void unlock() override {
        if (!makinggap) gap = {};
    }

private:
    static constexpr u32 GAP_BYTES = 32;

    allocatedarray<u8> gap;  // lives only until the next block has been placed behind it
    bool makinggap = false;
};

}  // namespace velk
