/**
 * A palette glyph set: bitmaps of one palette index a pixel, of which index 0 is transparent; an index beyond the
 * palette is the word 0. Colours are written as they are, alpha and all, never blended.
 *
 * <p>Glyph i is heights[i] rows of widths[i] indices, glyphs[i], drawn with its top-left corner at (x + xOffsets[i],
 * y + yOffsets[i]). Only the low 16 bits of a glyph number count, as a short; a glyph that is negative, that glyphs
 * or one of the four metrics arrays lacks, or whose bitmap is short, draws nothing.
 */
public class ga {
    private long nativeid;

    /**
     * Creates the set: glyphs[i] holds heights[i] rows of widths[i] indices; glyphs cannot be null, its rows can, and a
     * null palette draws every index but 0 as the word 0.
     */
    public native void X(w toolkit, g pool, byte[][] glyphs, int[] palette, int[] widths, int[] heights, int[] xOffsets,
            int[] yOffsets);

    /** Frees the glyph set. */
    public native void p();

    /** Draws a glyph at (x, y) plus its offsets, in its palette's colours or, with oneColour, all in colour. */
    public native void B(int glyph, int x, int y, int colour, boolean oneColour);

    /**
     * Draws a glyph as {@link #B} does, inside a mask placed at (clip left + maskX, maskY); a mask that was freed or
     * never created draws it unmasked.
     */
    public native void v(int glyph, int x, int y, int colour, boolean oneColour, va mask, int maskX, int maskY);

    /**
     * Draws a glyph turned a quarter counter-clockwise, heights[glyph] pixels wide and widths[glyph] high, its top-left
     * corner at (x, y), without its offsets.
     */
    public native void QA(int glyph, int x, int y, int colour, boolean oneColour);
}
