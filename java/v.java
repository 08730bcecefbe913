/**
 * A 32-bit sprite: ARGB pixels, each with its own alpha, not premultiplied. It can be the target (see {@link w#N}).
 * Pixels that {@link #SA}, {@link #OA} and {@link #XA} take in keep their words, so that pixels from the target take
 * its top byte as their alpha: 0 where a colour of alpha 0 was drawn there, which BLEND_TRANSPARENT then leaves unseen.
 *
 * <p>A draw applies {@code preblend} (a PREBLEND_ constant of {@link w}) with {@code colour} to each pixel, and puts
 * the result on the target by {@code blend} (a BLEND_ constant). BLEND_TRANSPARENT mixes each pixel in by its alpha a,
 * times the colour's alpha / 256 under PREBLEND_MULTIPLY, as (s * a + d * (256 - a)) / 256 in each channel, rounded
 * down, s being the pixel after the preblend, and the target's top byte among them: so even an alpha of 255 keeps 1/256
 * of the target, and green FF over black gives FE. An invalid mode raises IllegalArgumentException once a pixel is in
 * the clip, except in {@link #H}, which then draws nothing. After {@link w#ua}, every draw but {@link #ya} and {@link
 * #c} raises IllegalStateException. The masked draws blend as BLEND_TRANSPARENT with PREBLEND_NONE.
 *
 * <p>A sprite made by {@link #OA} differs: its draws work out red, green and blue alone and write a top byte of 0,
 * except that BLEND_OPAQUE with PREBLEND_NONE copies the words, and BLEND_ADDITIVE adds the sprite's top byte as
 * stored, whatever the preblend, to the target's, modulo 256; and after {@link w#ua} its {@link #c} raises
 * IllegalStateException too. Its {@link #H} draws as a sprite of the same words made by {@link ca#ma} would, the word 0
 * being its colour key, except under BLEND_TRANSPARENT: with PREBLEND_NONE it draws as its other draws do, and with
 * PREBLEND_MULTIPLY it skips the word 0 and otherwise mixes as its other draws do by white red, green and blue, and by
 * any other colour as (s * c / 256 * A + d * (255 - A)) / 256 in each channel, each quotient rounded down, A being the
 * colour's alpha.
 */
public class v {
    private long nativeid;

    /** Creates a sprite whose pixels are not cleared: fill them with SA or XA, or by drawing into it as the target. */
    public native void V(w toolkit, g pool, int width, int height);

    /** Creates a sprite from argb[offset + row*scanline + column], alpha and all. */
    public native void ta(w toolkit, g pool, int[] argb, int offset, int scanline, int width, int height);

    /** Creates a sprite from a rectangle of the target, its words unchanged; pixels outside the target are 0. */
    public native void OA(w toolkit, g pool, int x, int y, int width, int height);

    /** Copies pixels[offset + row*scanline + column], unconverted, into a rectangle of the sprite, where it fits. */
    public native void SA(int x, int y, int width, int height, int[] pixels, int offset, int scanline);

    /**
     * Fills a rectangle of the sprite with the target's pixels from (targetX, targetY) on, their words unchanged;
     * pixels outside the target or the sprite are skipped.
     */
    public native void XA(int x, int y, int width, int height, int targetX, int targetY);

    /**
     * Takes alpha from the target at (x, y) on: channel 0 is its red, 1 green, 2 blue, 3 opaque wherever its whole word
     * is not 0; other channels, and pixels outside the target, change nothing.
     */
    public native void oa(int x, int y, int channel);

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

    /** Draws the part of the sprite at (x, y) that lies inside a mask placed at (clip left + maskX, maskY). */
    public native void c(int x, int y, va mask, int maskX, int maskY);

    /**
     * Tiles a rectangle with the sprite, one frame apart, row by row; a sprite that is the target shows in each tile
     * what the tiles before it drew. Each tile paints all its stored pixels that lie in the clip and before the
     * rectangle's right and bottom edges, so that negative trims let the first tiles spill over its left and top edges;
     * and when negative trims make the frame much smaller than the stored pixels, each pixel is painted once for every
     * tile over it, and one call can take minutes.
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
    public native void HA(float x0, float y0, float x1, float y1, float x2, float y2, va mask, int maskX, int maskY);
}
