// The textures in use. A hit is two table reads; a miss asks the client, which delivers before it answers.
#pragma once

#include <array>
#include <span>

#include "toolkit/callbacks.h"
#include "toolkit/slottable.h"
#include "toolkit/texture.h"
#include "util/fixedarray.h"

namespace velk {

class texturecache {
public:
    explicit texturecache(callbacks& client);

    // Null for TEXTURE_NONE and for what the client does not deliver. What is returned stays in place for the life of
    // the cache, but shows another texture once its slot is reused.
    const textureentry* get(u16 id);
    const texturedesc* getdesc(u16 id);

    void set(u16 id, const texturedesc& desc, std::span<const u32> texels);
    void setdesc(u16 id, const texturedesc& desc);

    // Scrolls the textures that were fetched since the last call.
    void animate(i32 time);

private:
    static constexpr u8 SLOTS = slottable::SLOTS;

    callbacks& client;
    alignedbuffer texelstore;
    std::array<textureentry, SLOTS> entries;
    std::array<texturedesc, SLOTS> descs;
    slottable entryslots, descslots;
    std::array<u8, SLOTS> animslots = {};
    u8 animcount = 0;
};

}  // namespace velk
