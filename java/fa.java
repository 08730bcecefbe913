/**
 * A ground: a square grid of size x size terrain tiles over the heights of its (size + 1) x (size + 1) corners, with
 * point lights and an optional shadow map. Create it, build its tiles with {@link #pa}, place its lights, call
 * {@link #aa}, and draw tiles with {@link k#W}.
 *
 * <p>Positions, heights, lifts and radii are in world units, and up is -y: hills have negative heights. Tile (x, z)
 * spans world x from x*tileSize to (x+1)*tileSize and z likewise; corner (x, z) lies at (x*tileSize, z*tileSize).
 * Tile and corner coordinates outside the grid raise IllegalArgumentException, except in {@link #OA} and {@link k#W},
 * where a tile outside counts as absent.
 *
 * <p>Tile colours are 16-bit HSL: hue in the top 6 bits, then 3 of saturation and 7 of lightness. A tile is lit once,
 * when it is built, by the toolkit's light and by the slopes of the shading grid, whose rise between a corner's two
 * neighbours is taken over a run of 256, as on tiles of 128: pass the heights, times 128 / tileSize. Corners on the
 * grid's border have no slope and take only the ambient light.
 *
 * <p>In {@link #pa}, entries 3f, 3f + 1 and 3f + 2 of each array are the corners of face f, wound as (0,0),
 * (tileSize,0), (0,tileSize) is. A corner lies at (cornerX, cornerZ), 0 to tileSize, from the tile's first corner, at
 * the ground's height there plus cornerLift. cornerColour is its HSL colour; a face whose three are -1 shows only on
 * the overhead map, which shows cornerMapColour where that is given. cornerTexture is a texture id, or -1 where there
 * is none: a face with -1 at a corner is drawn plain, and one with {@link w#TEXTURE_NONE} at a corner untextured, but
 * its other corners tinted by their textures. A textured face's texels are multiplied by its corners' lit colours.
 * cornerScale is the world length over which one copy of the texture is laid, 0 for tileSize. Where depthScale is not
 * 0, cornerDepth, 0 to 255, blends untextured corners toward depthColour (0x00RRGGBB), wholly at depthScale, and counts
 * in height fog.
 *
 * <p>A light placed by {@link #a} at world x and z reaches the tiles from (x - r) &gt;&gt; s to (x + r) &gt;&gt; s
 * along x, and likewise along z, where r = radius - tileSize/2, the distance at which its light ends, and tileSize =
 * 1 &lt;&lt; s. Its sides array holds an entry for each of them, z row by z row: tiles beside the ground take none,
 * and a row before the ground takes one fewer than its tiles. 0 leaves the tile unlit, 1 lights all of it, and 2, 3,
 * 4 and 5 light the half where, in world units from the tile's first corner, x &gt; z, x + z &lt; 128, z &gt; x and
 * x + z &gt; 128, whatever the tile size. A ground keeps 255 lights and a tile 4; more are ignored. A light is dark
 * until {@link #G}.
 */
public class fa {
    /** Flag: faces whose texture is of kind 4 or 8 are drawn translucent. */
    public static final int GROUND_TRANSLUCENT = 0x8;
    /** Flag: the ground has a shadow map, if a tile is 1 to 128 shadow cells ({@link w#ya}) wide when it is made. */
    public static final int GROUND_SHADOWMAP = 0x10;
    /** Flag: overrides GROUND_SHADOWMAP, and builds faces untextured if their texture has per-texel alpha. */
    public static final int GROUND_NOSHADOWMAP = 0x20;

    private long nativeid;

    /**
     * Creates a ground of tilesX x tilesX tiles (tilesZ must be the same) from heights[x][z] and shading[x][z], each
     * tilesX + 1 rows of tilesX + 1 corners; tileSize is rounded down to a power of two, and one below 2 is 1.
     */
    public native void i(w toolkit, g pool, int tilesX, int tilesZ, int[][] heights, int[][] shading, int tileSize,
            int unused, int flags);

    /** Frees the ground. */
    public native void p();

    /**
     * Builds a tile of up to 85 faces and 256 distinct corners in place of the one there (a null or empty cornerX
     * builds nothing): cornerX has three entries a face and every other array as many; cornerZ, cornerColour and
     * cornerTexture cannot be null, and the others can.
     */
    public native void pa(int tileX, int tileZ, int[] cornerX, int[] cornerLift, int[] cornerZ, int[] cornerDepth,
            int[] cornerColour, int[] cornerMapColour, int[] cornerTexture, int[] cornerScale, int depthColour,
            int depthScale, int unused, boolean castShadow);

    /**
     * Drops the data that only building tiles and placing lights need; {@link #pa}, {@link #qa} and {@link #a} raise
     * IllegalStateException after it.
     */
    public native void aa();

    /** Returns the ground's height at a world position; 0 outside the grid, its far edges included. */
    public native int ca(int x, int z);

    /** Returns the height of a corner of the grid, cornerX and cornerZ each 0 to size. */
    public native int ua(int cornerX, int cornerZ);

    /**
     * Darkens a corner for the tiles built afterwards, unless it is darker already: lightness is scaled by (74 - shade)
     * / 128, so 0 is the default and 74 black. Only the low 8 bits are kept, and 75 to 255 give the lightest colour.
     */
    public native void qa(int cornerX, int cornerZ, int shade);

    /**
     * Adds a shadow to the shadow map, if there is one, its first cell at world position (x, z) moved along the light
     * from height y to height 0; a null shadow does nothing.
     */
    public native void H(pa shadow, int x, int y, int z, int unused1, int unused2);

    /** Takes away a shadow that {@link #H} added at the same position. */
    public native void ba(pa shadow, int x, int y, int z, int unused1, int unused2);

    /**
     * Returns the shadow of a tile, made in reuse (and reuse returned) if that is given and large enough; null where
     * there is no tile, or one built without castShadow that is neither translucent nor only for the overhead map.
     */
    public native pa OA(int tileX, int tileZ, pa reuse);

    /** Places a point light at a world position, of colour 0x00RRGGBB; sides says how it lights each tile in reach. */
    public native void a(int key, int x, int y, int z, int radius, int colour, int[] sides);

    /**
     * Sets the intensity of every point light, the oldest first, from one value each, 0 to 1: more counts as 1, NaN as
     * 0, and a negative value wraps round, most often to a glare.
     */
    public native void G(float[] intensities);

    /** Removes the oldest point light that was placed with this key; an unknown key is ignored. */
    public native void N(int key);
}
