// Bitmap fonts: a byte for each pixel, 0 where there is no ink. Glyphs are written as they are and never blended.
#pragma once

#include <optional>
#include <span>

#include "sprite/blitters.h"
#include "sprite/indexpalette.h"
#include "toolkit/spanmask.h"
#include "toolkit/toolkit.h"

namespace velk {

struct glyphmetrics {
    std::span<const i32> widths, heights, xoffsets, yoffsets;
};

// One colour for all ink, or without one the glyph set's palette.
using ink = std::optional<u32>;

class glyphset {
public:
    // Gives a glyph its bitmap, row by row. A glyph whose bitmap or metrics are missing or short draws nothing.
    void setbitmap(i32 glyph, std::span<const u8> bytes);

    void draw(i16 glyph, i32 x, i32 y, const ink& colour) const;
    // Without a mask, as `draw`.
    void drawmasked(i16 glyph, i32 x, i32 y, const ink& colour, const spanmask* mask, i32 mx, i32 my) const;
    // A quarter turn counter-clockwise, without the glyph's offsets.
    void drawrotated(i16 glyph, i32 x, i32 y, const ink& colour) const;

protected:
    glyphset(velk::toolkit& owner, memorymanager& pool, i32 count, std::span<const u32> colours,
             const glyphmetrics& metrics, bool maskfromclip);

private:
    // Without a size for a glyph that draws nothing.
    picture bitmap(i16 glyph) const;
    void place(i16 glyph, i32 x, i32 y, const ink& colour, const placedmask* mask) const;

    link<velk::toolkit> toolkit;
    link<memorymanager> memory;
    indexpalette palette;
    allocatedarray<i32> widths, heights, yoffsets, xoffsets;
    fixedarray<allocatedarray<u8>> glyphs;
    u32 measured;       // glyphs that have all four metrics
    bool maskfromclip;  // a mask's x counts from the clip's left edge
};

class maskglyphs : public glyphset {
public:
    maskglyphs(velk::toolkit& owner, memorymanager& pool, i32 count, const glyphmetrics& metrics)
        : glyphset(owner, pool, count, {}, metrics, false) {}
};

class paletteglyphs : public glyphset {
public:
    paletteglyphs(velk::toolkit& owner, memorymanager& pool, i32 count, const glyphmetrics& metrics,
                  std::span<const u32> colours)
        : glyphset(owner, pool, count, colours, metrics, true) {}
};

}  // namespace velk
