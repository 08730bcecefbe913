/**
 * An 8-bit sprite: indices into a palette of 0xAARRGGBB words, of which index 0 is transparent; an index beyond the
 * palette is the word 0.
 *
 * <p>A draw applies {@code preblend} (a PREBLEND_ constant of {@link w}) with {@code colour} to each pixel, and puts
 * the result on the target by {@code blend} (a BLEND_ constant). Draws treat the palette's top byte as a fourth
 * channel, never as an opacity. BLEND_OPAQUE writes index 0 too, as palette[0]; BLEND_TRANSPARENT skips it, and
 * mixes the other pixels with the target, by the colour's alpha, only under PREBLEND_MULTIPLY. An invalid mode
 * raises IllegalArgumentException once a pixel is in the clip, except in {@link #H}, which then draws nothing. After
 * {@link w#ua}, every draw but {@link #ya} raises IllegalStateException. The masked draws blend as BLEND_TRANSPARENT
 * with PREBLEND_NONE.
 */
public class q {
    private long nativeid;

    /** Creates a sprite from a palette, which may be null, and indices[offset + row*scanline + column]. */
    public native void DA(w toolkit, g pool, int[] palette, byte[] indices, int offset, int scanline, int width,
            int height);

    /** Frees the sprite. */
    public native void p();

    /** Returns the width of the stored pixels. */
    public native int YA();

    /** Returns the width of the frame: the stored pixels and the left and right trims. */
    public native int RA();

    /** Returns the height of the stored pixels. */
    public native int ZA();

    /** Returns the height of the frame: the stored pixels and the top and bottom trims. */
    public native int Q();

    /** Draws the sprite with its frame's top-left corner at (x, y). */
    public native void W(int x, int y, int preblend, int colour, int blend);

    /** Draws the part of the sprite at (x, y) that lies inside a mask placed at (maskX, maskY). */
    public native void XA(int x, int y, va mask, int maskX, int maskY);

    /**
     * Tiles a rectangle with the sprite, one frame apart. Each tile paints all its stored pixels that lie in the clip
     * and before the rectangle's right and bottom edges, so that negative trims let the first tiles spill over its left
     * and top edges; and when negative trims make the frame much smaller than the stored pixels, each pixel is painted
     * once for every tile over it, and one call can take minutes.
     */
    public native void la(int x, int y, int width, int height, int preblend, int colour, int blend);

    /** Stretches the sprite's frame over a rectangle. */
    public native void ya(int x, int y, int width, int height, int preblend, int colour, int blend);

    /** Sets the trims: the empty margins, in pixels, between the stored pixels and the frame. */
    public native void ha(int left, int top, int right, int bottom);

    /** Writes the left, top, right and bottom trims to out[0..3]. */
    public native void ja(int[] out);

    /**
     * Draws the sprite with its frame's top-left, top-right and bottom-left corners at the three points, each pixel
     * taking the stored pixel under its centre. Where the stored width or height is odd, the picture lies half a stored
     * pixel further right or down than that, so that a scaled draw leaves its first half pixel unpainted and cuts off
     * the last half, and a centre that falls between two stored pixels takes either, not always the same one. A point's
     * fraction of a pixel counts for nothing: at (4.75, 4.75) a draw is the same as at (4, 4).
     */
    public native void H(float x0, float y0, float x1, float y1, float x2, float y2, int preblend, int colour,
            int blend);

    /** Draws the sprite on three points as {@link #H} does, inside a mask placed at (maskX, maskY). */
    public native void Z(float x0, float y0, float x1, float y1, float x2, float y2, va mask, int maskX, int maskY);
}
