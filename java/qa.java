/**
 * A matrix: a rotation followed by a translation, which places a model in the world or the world before the camera.
 * Angles have 16,384 steps to the turn: a quarter turn (4,096) about x takes +y to +z, about y takes +z to +x, and
 * about z takes +x to +y. Transformed points are worked out in single precision and then truncated toward zero, so a
 * result can be one off the exact value (A(4096) takes (7, -7, 7) to (6, 7, 7)), and one that comes to 2^31 or more in
 * single precision, as every result from 2,147,483,584 up does and some a little below, since each step is rounded,
 * becomes Integer.MIN_VALUE; a point array holds at least three ints.
 */
public class qa {
    private long nativeid;

    /** Creates the matrix as the identity. */
    public native void pa();

    /** Frees the matrix; a toolkit whose camera it was is left without one. */
    public native void p();

    /** Becomes the identity. */
    public native void v();

    /** Becomes a rotation about x. */
    public native void g(int angle);

    /** Becomes a rotation about y. */
    public native void ca(int angle);

    /** Becomes a rotation about z. */
    public native void A(int angle);

    /** Becomes a translation. */
    public native void U(int x, int y, int z);

    /** Adds a rotation about x after the present transform. */
    public native void ea(int angle);

    /** Adds a rotation about y after the present transform. */
    public native void EA(int angle);

    /** Adds a rotation about z after the present transform. */
    public native void d(int angle);

    /** Adds a translation after the present transform. */
    public native void W(int dx, int dy, int dz);

    /**
     * Becomes the world-to-camera matrix of a camera at (x, y, z) that is turned by roll (z), then pitch (x), then yaw
     * (y): a yaw of 4,096 turns its view from +z to +x, and a positive pitch tilts it up.
     */
    public native void YA(int x, int y, int z, int pitch, int yaw, int roll);

    /** Becomes the product that applies inner first and outer second; either may be this matrix. */
    public native void k(qa outer, qa inner);

    /** Transforms point[0..2] in place. */
    public native void KA(int[] point);

    /** Transforms a point into out[0..2]. */
    public native void oa(int x, int y, int z, int[] out);

    /** Undoes the transform on point[0..2], in place. */
    public native void wa(int[] point);

    /** Rotates a direction into out[0..2], leaving out the translation. */
    public native void K(int x, int y, int z, int[] out);

    /** Becomes a copy of source. */
    public native void ha(qa source);

    /**
     * Becomes the world-to-camera matrix of a camera at the eye that looks at the target. The up vector turns toward
     * the camera's +y, which runs down the screen, so (0, 1, 0) keeps the world's up, -y, at the top; an up vector
     * along the view, or an eye at the target, leaves entries that are not finite.
     */
    public native void P(int eyeX, int eyeY, int eyeZ, int targetX, int targetY, int targetZ, int upX, int upY,
            int upZ);
}
