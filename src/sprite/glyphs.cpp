/*
 * Stores a byte-per-pixel bitmap for each glyph and writes it to the toolkit's target. Upright
 * draws, masked or not, meet in one placement step that looks the glyph up, adds its offsets,
 * clips it and hands it to a walk. The rotated draw shares the lookup but builds an affine map
 * instead. A glyph needs its bitmap set before it shows, since the lookup gives an empty picture
 * when there are fewer bytes than its metrics ask for.
 */
#include "sprite/glyphs.h"

#include "sprite/walks.h"

namespace velk {
namespace {

walk inkwalk(const toolkit& tk, const picture& bitmap, const ink& colour) {
    // The test is whether a colour is present, not whether it is nonzero, so an ink of 0 still
    // takes the one-colour blitter.
    return {tk.pixels(), bitmap, colour ? blitters().glyphblit_colour : blitters().glyphblit_palette,
            colour.value_or(0)};
}

}  // namespace

glyphset::glyphset(velk::toolkit& owner, memorymanager& pool, i32 count, std::span<const u32> colours,
                   const glyphmetrics& metrics, bool maskfromclip)
    : toolkit(owner),
      memory(pool),
      palette(pool, colours),
      widths(pool.copy(metrics.widths)),
      heights(pool.copy(metrics.heights)),
      yoffsets(pool.copy(metrics.yoffsets)),
      xoffsets(pool.copy(metrics.xoffsets)),
      glyphs(count),
      measured(std::min({u32(count), widths.length(), heights.length(), yoffsets.length(), xoffsets.length()})),
      maskfromclip(maskfromclip) {}

void glyphset::setbitmap(i32 glyph, std::span<const u8> bytes) {
    glyphs[glyph] = memory->copy(bytes);
    // Pads the palette to 256 entries once a byte lies beyond it: with 3 colours, a byte of 5 then
    // looks up 0 instead of reading past the end.
    palette.cover(bytes);
}

picture glyphset::bitmap(i16 glyph) const {
    required(memory.get());
    // The cast makes a negative glyph huge, -1 becoming 4,294,967,295, so one comparison rejects
    // both ends.
    if (u32(glyph) >= measured) return {};
    const i32 width = widths[glyph], height = heights[glyph];
    // The product is taken in 64 bits because 65,536 by 65,536 would wrap to 0 in 32 and pass as
    // fitting.
    if (width < 1 || height < 1 || i64(width) * height > glyphs[glyph].length()) return {};
    return picture::of(grid<u8>{glyphs[glyph].data(), width, height, width}, palette.data());
}

inline void glyphset::place(i16 glyph, i32 x, i32 y, const ink& colour, const placedmask* mask) const {
    const velk::toolkit& tk = *toolkit;
    const picture source = bitmap(glyph);
    if (!source.data) return;
    const i64 left = i64(x) + xoffsets[glyph], top = i64(y) + yoffsets[glyph];
    const rect area = tk.clip().cut(left, top, source.width, source.height);
    if (mask) {
        inkwalk(tk, source, colour).blitmasked(area, left, top, *mask);
    } else if (!area.empty()) {
        inkwalk(tk, source, colour).blit(area, left, top);
    }
}

[[gnu::flatten]] void glyphset::draw(i16 glyph, i32 x, i32 y, const ink& colour) const {
    place(glyph, x, y, colour, nullptr);
}

void glyphset::drawmasked(i16 glyph, i32 x, i32 y, const ink& colour, const spanmask* mask, i32 mx, i32 my) const {
    if (!mask) return draw(glyph, x, y, colour);
    // With a clip that starts at 10 and `mx` of 5, the mask is placed at 15 if `maskfromclip` is
    // set, and at 5 otherwise.
    const placedmask placed = mask->at(i64(mx) + (maskfromclip ? toolkit->clip().left : 0), my);
    place(glyph, x, y, colour, &placed);
}

// A glyph 5 wide and 8 high fills a box 8 wide and 5 high. The box's first row reads glyph column
// 4 from top to bottom, and its last row reads column 0.
void glyphset::drawrotated(i16 glyph, i32 x, i32 y, const ink& colour) const {
    constexpr i32 ONE = 1 << transformstate::FRACTION_BITS;
    const picture source = bitmap(glyph);
    // Target rows take the glyph's columns from the right, and target columns its rows.
    const transformstate quarterturn = {.left = x,
                                        .top = y,
                                        .box = toolkit->clip().cut(x, y, source.height, source.width),
                                        .u = wrapmul(source.width - 1, ONE),
                                        .v = 0,
                                        .du_dx = 0,
                                        .dv_dx = ONE,
                                        .du_dy = -ONE,
                                        .dv_dy = 0};
    inkwalk(*toolkit, source, colour).transformspan(quarterturn, nullptr);
}

}  // namespace velk
