/**
 * A one-colour glyph set: bitmaps of one byte a pixel, drawn in a given colour wherever the byte is not 0. The colour
 * is written as it is, alpha and all, never blended.
 *
 * <p>Glyph i is heights[i] rows of widths[i] bytes, glyphs[i], drawn with its top-left corner at (x + xOffsets[i],
 * y + yOffsets[i]). Only the low 16 bits of a glyph number count, as a short; a glyph that is negative, that glyphs
 * or one of the four metrics arrays lacks, or whose bitmap is short, draws nothing.
 */
public class ra {
    private long nativeid;

    /** Creates the set: glyphs[i] holds heights[i] rows of widths[i] bytes; glyphs cannot be null, its rows can. */
    public native void va(w toolkit, g pool, byte[][] glyphs, int[] widths, int[] heights, int[] xOffsets,
            int[] yOffsets);

    /** Frees the glyph set. */
    public native void p();

    /** Draws a glyph at (x, y) plus its offsets. */
    public native void B(int glyph, int x, int y, int colour, int unused);

    /**
     * Draws a glyph as {@link #B} does, inside a mask placed at (maskX, maskY); a mask that was freed or never created
     * draws it unmasked.
     */
    public native void OA(int glyph, int x, int y, int colour, int unused, va mask, int maskX, int maskY);

    /**
     * Draws a glyph turned a quarter counter-clockwise, heights[glyph] pixels wide and widths[glyph] high, its top-left
     * corner at (x, y), without its offsets.
     */
    public native void QA(int glyph, int x, int y, int colour, int unused);
}
