/*
 * Keeps full textures and bare descriptors in two separate slot tables, each of which reuses the
 * slot used longest ago. A lookup that misses asks the client, which delivers through set or
 * setdesc, and then reads the table again. Fetching a scrolling texture also queues its slot for
 * the next animate, which empties the queue.
 */
#include "toolkit/texturecache.h"

#include <new>

namespace velk {
namespace {

constexpr i32 SCROLL_TICK = 20;
constexpr float SCROLL_UNIT = 65535.0F / TEXTURE_SIZE;

// Finds the id's slot, if need be after `request` has had it delivered, and counts the use.
template <class Request>
u8 fetch(slottable& table, u16 id, Request request) {
    if (table.find(id) == slottable::NO_SLOT && (id == TEXTURE_NONE || !request())) return slottable::NO_SLOT;
    const u8 slot = table.find(id);
    // A claimed slot stays first in line for reuse until it is used; without this the next
    // delivery would overwrite it.
    if (slot != slottable::NO_SLOT) table.use(slot);
    return slot;
}

}  // namespace

texturecache::texturecache(callbacks& client) : client(client), texelstore(u64(SLOTS) * TEXTURE_TEXELS * sizeof(u32)) {
    // To the client the texels are a part of the toolkit, and fail as its `new` would.
    if (!texelstore.data()) throw std::bad_alloc();
    auto* const texels = reinterpret_cast<u32*>(texelstore.data());
    for (i32 slot = 0; slot < SLOTS; slot++) entries[slot].texels = texels + slot * TEXTURE_TEXELS;
}

const textureentry* texturecache::get(u16 id) {
    const u8 slot = fetch(entryslots, id, [&] { return client.requesttexture(id); });
    if (slot == slottable::NO_SLOT) return nullptr;
    textureentry& entry = entries[slot];
    if (!entry.queued && (entry.desc.scrollu || entry.desc.scrollv)) {
        entry.queued = true;
        // The queued flag lets a slot in once between two calls of animate, so the list cannot
        // outgrow its SLOTS places.
        animslots[animcount++] = slot;
    }
    return &entry;
}

const texturedesc* texturecache::getdesc(u16 id) {
    if (entryslots.find(id) != slottable::NO_SLOT) return &get(id)->desc;
    const u8 slot = fetch(descslots, id, [&] { return client.requesttexturedesc(id); });
    return slot == slottable::NO_SLOT ? nullptr : &descs[slot];
}

void texturecache::set(u16 id, const texturedesc& desc, std::span<const u32> texels) {
    requirelength(texels, TEXTURE_TEXELS, "texels");
    textureentry& entry = entries[entryslots.claim(id)];
    entry.desc = desc;
    // The queued flag is left as it is, since the slot may still be in the scroll list.
    entry.uoffset = entry.voffset = 0;
    smoothtexels(desc, texels, entry.texels);
}

void texturecache::setdesc(u16 id, const texturedesc& desc) { descs[descslots.claim(id)] = desc; }

void texturecache::animate(i32 time) {
    // A scroll of 2 at time 100 is 5 ticks, or 10 texels. After 128 ticks a whole number of
    // texture widths has passed, so the count can restart.
    const i32 ticks = time / SCROLL_TICK % TEXTURE_SIZE;
    for (const u8 slot : std::span(animslots).first(animcount)) {
        textureentry& entry = entries[slot];
        entry.uoffset = float(entry.desc.scrollu * ticks) * SCROLL_UNIT;
        entry.voffset = float(entry.desc.scrollv * ticks) * SCROLL_UNIT;
        entry.queued = false;
    }
    animcount = 0;
}

}  // namespace velk
