/**
 * A span mask: one run of pixels in each row, to which the masked draws of sprites, glyphs and lines keep. Placed at
 * (maskX, maskY), row i lies on target row maskY + i and covers the columns from maskX + starts[i] on; the draws that
 * say so count maskX from the clip's left edge.
 */
public class va {
    private long nativeid;

    /**
     * Creates the mask: row i covers widths[i] pixels from column starts[i]; it has as many rows as the shorter array,
     * and none if either is null.
     */
    public native void BA(w toolkit, g pool, int unused1, int unused2, int[] starts, int[] widths);

    /** Frees the mask. */
    public native void p();
}
