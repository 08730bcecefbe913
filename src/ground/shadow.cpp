/*
 * Rasterizes triangles into a grid of covered cells. A caller takes a shadow from a slot, which
 * clears or creates it and sets its size, and then fills faces into it; a cell covered twice just
 * stays 1.
 */
#include "ground/shadow.h"

namespace velk {
namespace {

struct coverrows {
    static void fill(const filledrow<u8>& row) { std::fill_n(row.pixels, row.count, 1); }
    static void nextrow() {}
};

}  // namespace

grid<u8> shadow::cells() const {
    if (bytes.isorphan()) thrownull();
    return {bytes.data(), width, height, width};
}

void shadow::filltriangle(corner a, corner b, corner c) {
    const std::array corners = {a, b, c};
    const vertexorder order = sortvertices(corners);
    const edges<u8> shape(corners[order[0]], corners[order[1]], corners[order[2]], cells());
    coverrows cover;
    if (shape.visible()) shape.fillrows(cover);
}

void shadow::fillface(corner a, corner b, corner c) {
    // Twice the signed area decides. In (x, y), the corners (0, 0), (4, 0), (0, 4) give 16 and are
    // filled; the opposite winding gives -16, and a line gives 0.
    if (wrapsub(wrapmul(b.y - c.y, a.x - b.x), wrapmul(c.x - b.x, b.y - a.y)) > 0) filltriangle(a, b, c);
}

shadow& shadowslot::take(memorymanager& pool, i32 width, i32 height, u64 room) {
    if (reuse && !reuse->bytes.isorphan() && reuse->bytes.length() >= room) {
        made = reuse;
        // A reused shadow still has its last cells, while a new one is allocated zeroed.
        std::ranges::fill(made->bytes.items(), 0);
    } else {
        fresh = std::make_unique<shadow>(pool, room);
        made = fresh.get();
    }
    made->originx = made->originz = 0;
    made->width = width;
    made->height = height;
    return *made;
}

}  // namespace velk
