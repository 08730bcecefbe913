/** A palette glyph set: bitmaps of one palette index a pixel, of which index 0 is transparent. */
public class ga {
    private long nativeid;

    /** Creates the set: glyphs[i] holds heights[i] rows of widths[i] indices. */
    public native void X(w toolkit, g pool, byte[][] glyphs, int[] palette, int[] widths, int[] heights, int[] xOffsets,
            int[] yOffsets);

    /** Frees the glyph set. */
    public native void p();

    /** Draws a glyph at (x, y) plus its offsets, in its palette's colours or, with oneColour, all in colour. */
    public native void B(int glyph, int x, int y, int colour, boolean oneColour);

    /** Draws a glyph as {@link #B} does, inside a mask placed at (maskX, maskY). */
    public native void v(int glyph, int x, int y, int colour, boolean oneColour, va mask, int maskX, int maskY);

    /** Draws a glyph turned a quarter counter-clockwise, its top-left corner at (x, y), without its offsets. */
    public native void QA(int glyph, int x, int y, int colour, boolean oneColour);
}
