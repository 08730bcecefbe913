/**
 * A render context: the work space in which triangles, tiles, models and particles are drawn into the toolkit's target.
 * There is no depth buffer: a model's faces are sorted, and the client draws tiles and models far to near.
 *
 * <p>A {@code matrix} places a model in the world. A {@code pick} array may be null; for a model that is drawn it
 * receives the target x and y of the top and of the bottom of the model's axis, its radius in pixels, and 1. A {@code
 * divisor} above 0 stands in for the depth, which gives a parallel projection.
 *
 * <p>Particles, at most 8,191 a call, come as parallel arrays: world x, y and z with 12 fraction bits, an ARGB colour,
 * a size, which over 4 times the depth is a disc's diameter in pixels, and a texture id
 * or {@link w#TEXTURE_NONE} for a disc.
 */
public class k {
    private long nativeid;

    /** Creates the context for draws of up to this many faces and vertices. */
    public native void ya(w toolkit, int faceCapacity, int pointCapacity);

    /** Frees the context. */
    public native void p();

    /** Returns the context's native address, or 0 when it is unbound. */
    public native long Q();

    /** Returns the context's native address, as {@link #Q} does. */
    public native long GA();

    /** Fills a triangle shaded between its corners' colours; coordinates are relative to the clip's corner. */
    public native void YA(float x0, float y0, float x1, float y1, float x2, float y2, int colour0, int colour1,
            int colour2);

    /** Draws a line width pixels wide, in target coordinates. */
    public native void q(w toolkit, int x0, int y0, int x1, int y1, int colour, int width, int unused);

    /** Draws one tile of a ground as the camera sees it. */
    public native void W(fa ground, int tileX, int tileZ);

    /** Maps tiles [x0, x1) by [z0, z1) from above, scale/256 pixels each, where shown[x - x0][z - z0] is not 0. */
    public native void aa(fa ground, int left, int top, int scale, int x0, int z0, int x1, int z1, byte[][] shown);

    /** Draws a model in perspective. */
    public native void MA(xa model, qa matrix, int[] pick, int unused);

    /** Draws a model with a divisor. */
    public native void LA(xa model, qa matrix, int[] pick, int divisor, int unused);

    /** Draws several models as one, their faces sorted together; null entries are skipped. */
    public native void va(w toolkit, xa[] models, qa matrix, int[] pick, int divisor, int unused);

    /** Draws a model with particles sorted among its faces, then exports its vertices as {@link #U} does. */
    public native void FA(w toolkit, xa model, qa matrix, int[] pick, int unused, int[] positions, int[] colours,
            int[] sizes, short[] textures, byte[] priorities, int particleCount, int[] exported);

    /** As {@link #FA} for several models drawn as one; their exported vertices follow one another. */
    public native void D(w toolkit, xa[] models, qa matrix, int[] pick, int unused, int[] positions, int[] colours,
            int[] sizes, short[] textures, byte[] priorities, int particleCount, int[] exported);

    /** Tells whether target pixel (x, y) hits the model or, with boundsOnly, its bounds. */
    public native boolean ia(xa model, int x, int y, qa matrix, boolean boundsOnly);

    /** Writes the world x, y and z of each of the model's export vertices to out. */
    public native void U(xa model, int[] out, qa matrix);

    /** Smooths the lighting where two models share vertices, second standing at (dx, dy, dz) from first. */
    public native void s(xa first, xa second, int dx, int dy, int dz, int unused);

    /** Draws particles on their own. */
    public native void J(w toolkit, int[] positions, int[] colours, int[] sizes, short[] textures, int particleCount);
}
