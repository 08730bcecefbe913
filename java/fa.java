/**
 * A ground: a square grid of terrain tiles over a grid of heights, with point lights and an optional shadow map. Create
 * it, build its tiles with {@link #pa}, place its lights, call {@link #aa}, and draw tiles with {@link k#W}.
 *
 * <p>Tile colours are 16-bit HSL: hue in the top 6 bits, then 3 of saturation and 7 of lightness. Up is -y.
 */
public class fa {
    /** Flag: faces whose texture is of kind 4 or 8 are drawn translucent. */
    public static final int GROUND_TRANSLUCENT = 0x8;
    /** Flag: the ground has a shadow map. */
    public static final int GROUND_SHADOWMAP = 0x10;
    /** Flag: overrides GROUND_SHADOWMAP, and builds faces untextured if their texture has per-texel alpha. */
    public static final int GROUND_NOSHADOWMAP = 0x20;

    private long nativeid;

    /** Creates the grid from its corners' heights[x][z]; slopes are lit by shading[x][z]; tileSize is a power of 2. */
    public native void i(w toolkit, g pool, int sizeX, int sizeZ, int[][] heights, int[][] shading, int tileSize,
            int unused, int flags);

    /** Frees the ground. */
    public native void p();

    /** Builds a tile of up to 85 faces, three entries each; lift, depth, map colour and scale may be null. */
    public native void pa(int tileX, int tileZ, int[] cornerX, int[] cornerLift, int[] cornerZ, int[] cornerDepth,
            int[] cornerColour, int[] cornerMapColour, int[] cornerTexture, int[] cornerScale, int depthColour,
            int depthScale, int unused, boolean castShadow);

    /** Drops the data that only building tiles and placing lights need. */
    public native void aa();

    /** Returns the ground's height at a world position. */
    public native int ca(int x, int z);

    /** Returns the height of a corner of the grid. */
    public native int ua(int cornerX, int cornerZ);

    /** Darkens a corner for the tiles built afterwards, unless it is darker already: 0 is unshaded, 74 black. */
    public native void qa(int cornerX, int cornerZ, int shade);

    /** Adds the shadow of something at a world position to the shadow map, if there is one. */
    public native void H(pa shadow, int x, int y, int z, int unused1, int unused2);

    /** Takes away a shadow that {@link #H} added at the same position. */
    public native void ba(pa shadow, int x, int y, int z, int unused1, int unused2);

    /** Returns the shadow that a tile casts, or null; it is made in reuse if that is given and large enough. */
    public native pa OA(int tileX, int tileZ, pa reuse);

    /** Places a point light; sides has an entry for each tile in reach: 0 unlit, 1 lit, 2 to 5 one half lit. */
    public native void a(int key, int x, int y, int z, int radius, int colour, int[] sides);

    /** Sets the intensity, up to 1, of every point light, the oldest first. */
    public native void G(float[] intensities);

    /** Removes the point light that was placed with this key. */
    public native void N(int key);
}
