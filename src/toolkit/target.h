// Images that can be drawn into. Nothing keeps a target's address: every draw asks the image for it, so a pool may
// move the pixels, and Java may free them, at any time between two draws.
#pragma once

#include "util/arithmetic.h"
#include "util/fixedarray.h"
#include "util/grid.h"
#include "util/link.h"
#include "util/memorymanager/memorymanager.h"

namespace velk {

// The number of pixels in an image; refuses a negative size.
inline u64 pixelcount(i32 width, i32 height) {
    requiresize(width, "width");
    requiresize(height, "height");
    return u64(width) * u64(height);
}

class targetimage : public linkable {
public:
    // On the heap, all pixels 0.
    targetimage(i32 width, i32 height)
        : width(width), height(height), owned(pixelcount(width, height)), unpooled(owned.data()) {}
    // In a pool, not cleared.
    targetimage(memorymanager& pool, i32 width, i32 height)
        : width(width), height(height), pooled(pool.allocate<u32>(pixelcount(width, height))) {}
    // Over pixels that the caller keeps alive.
    targetimage(u32* pixels, i32 width, i32 height) : width(width), height(height), unpooled(pixels) {}

    // Without an address or a size once the pool is gone.
    surface pixels() const {
        u32* const data = unpooled ? unpooled : pooled.data();
        return data ? surface{data, width, height, width} : surface{};
    }

private:
    i32 width, height;
    fixedarray<u32> owned;
    u32* unpooled = nullptr;  // owned or borrowed
    allocatedarray<u32> pooled;
};

// An image, or none, with a clip rectangle that is either empty or inside it.
struct clippedtarget {
    link<targetimage> image;
    rect cliprect;

    surface pixels() const {
        const targetimage* const present = image.get();
        return present ? present->pixels() : surface{};
    }
    rect clip() const { return pixels().data || cliprect.empty() ? cliprect : rect{}; }
    // The pixels inside the clip.
    surface visible() const {
        const surface all = pixels();
        return all.data ? all.part(cliprect) : all;
    }
    // Negative for an inverted clip.
    i32 width() const { return wrapsub(clip().right, clip().left); }
};

// Where the triangle routines draw: the target and clip that any toolkit set last.
extern clippedtarget& drawtarget;

}  // namespace velk
