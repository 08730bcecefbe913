#pragma once

#include <array>

#include "toolkit/texture.h"
#include "util/types.h"

namespace velk {

// Which texture id lives in which of a fixed number of slots, and in which order the slots were last used.
class slottable {
public:
    static constexpr u8 SLOTS = 200;
    static constexpr u8 NO_SLOT = 255;

    slottable() {
        slots.fill(NO_SLOT);
        ids.fill(TEXTURE_NONE);
        for (u8 slot = 0; slot <= HEAD; slot++) {
            next[slot] = (slot + 1) % (HEAD + 1);
            prev[next[slot]] = slot;
        }
    }

    u8 find(u16 id) const { return slots[id]; }

    // Gives the id the slot that was used longest ago. That does not count as a use.
    u8 claim(u16 id) {
        const u8 slot = next[HEAD];
        slots[ids[slot]] = NO_SLOT;
        ids[slot] = id;
        if (id != TEXTURE_NONE) slots[id] = slot;
        return slot;
    }

    void use(u8 slot) {
        if (prev[HEAD] == slot) return;
        next[prev[slot]] = next[slot];
        prev[next[slot]] = prev[slot];
        prev[slot] = prev[HEAD];
        next[slot] = HEAD;
        next[prev[HEAD]] = slot;
        prev[HEAD] = slot;
    }

private:
    // The links form a ring from the least to the most recently used slot, closed through one extra node.
    static constexpr u8 HEAD = SLOTS;

    std::array<u8, 65536> slots;
    std::array<u16, SLOTS> ids;
    std::array<u8, SLOTS + 1> next, prev;
};

}  // namespace velk
