/** A span mask: one run of pixels in each row, to which the masked draws of sprites, glyphs and lines keep. */
public class va {
    private long nativeid;

    /** Creates the mask: row i covers widths[i] pixels from column starts[i]. */
    public native void BA(w toolkit, g pool, int unused1, int unused2, int[] starts, int[] widths);

    /** Frees the mask. */
    public native void p();
}
