/** A one-colour glyph set: bitmaps of one byte a pixel, drawn in a given colour wherever the byte is not 0. */
public class ra {
    private long nativeid;

    /** Creates the set: glyphs[i] holds heights[i] rows of widths[i] bytes. */
    public native void va(w toolkit, g pool, byte[][] glyphs, int[] widths, int[] heights, int[] xOffsets,
            int[] yOffsets);

    /** Frees the glyph set. */
    public native void p();

    /** Draws a glyph at (x, y) plus its offsets. */
    public native void B(int glyph, int x, int y, int colour, int unused);

    /** Draws a glyph as {@link #B} does, inside a mask placed at (maskX, maskY). */
    public native void OA(int glyph, int x, int y, int colour, int unused, va mask, int maskX, int maskY);

    /** Draws a glyph turned a quarter counter-clockwise, its top-left corner at (x, y), without its offsets. */
    public native void QA(int glyph, int x, int y, int colour, int unused);
}
