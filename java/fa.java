/**
 * A ground: a square grid of size x size terrain tiles over the heights of its (size + 1) x (size + 1) corners, with
 * point lights and an optional shadow map. Create it, build its tiles with {@link #pa}, place its lights, call
 * {@link #aa}, and draw tiles with {@link k#W}.
 *
 * <p>Positions, heights, lifts and radii are in world units, and up is -y: hills have negative heights. Tile (x, z)
 * spans world x from x*tileSize to (x+1)*tileSize and z likewise; corner (x, z) lies at (x*tileSize, z*tileSize).
 * Tile and corner coordinates outside the grid raise IllegalArgumentException, except in {@link #OA}, {@link k#W} and
 * {@link k#aa}, where a tile outside counts as absent.
 *
 * <p>Tile colours are 16-bit HSL, as {@link w} describes them. A tile is lit once, when it is built, by the toolkit's
 * light and by the slopes of the shading grid, whose rise between a corner's two neighbours is taken over a run of 256,
 * as on tiles of 128: pass the heights, times 128 / tileSize. Corners on the grid's border have no slope and take only
 * the ambient light, and no point light.
 *
 * <p>In {@link #pa}, entries 3f, 3f + 1 and 3f + 2 of each array are the corners of face f, wound as (0,0),
 * (tileSize,0), (0,tileSize) is. A corner lies at (cornerX, cornerZ), 0 to tileSize, from the tile's first corner, at
 * the ground's height there plus cornerLift. cornerColour is its HSL colour; a face whose three are -1 shows only on
 * the overhead map ({@link k#aa}). cornerTexture is a texture id, or -1 where there is none: a face with -1 at a corner
 * is drawn plain, and one with {@link w#TEXTURE_NONE} at a corner untextured, but its other corners tinted by their
 * textures. A textured face's texels are multiplied by its corners' lit colours, texel * colour / 256 in each channel,
 * rounded down, so that a white texel takes a level off. cornerScale is the world length over which one copy of the
 * texture is laid, 0 for tileSize. An untextured corner's lit colour c becomes depthColour * d / 256 + c * (255 - d) /
 * 256 in each channel, each quotient rounded down, where depthColour is 0x00RRGGBB and d is 0 if depthScale is 0 and
 * otherwise cornerDepth * 255 / depthScale, rounded down and kept within 16..255: so a plain corner is a level darker
 * than its lit colour ({@link w}), and cornerDepth, 0 to 255 (its low 16 bits taken as unsigned, and more counting as
 * 255, so that -50 does), blends it toward depthColour, wholly at depthScale. cornerDepth also counts in height fog
 * ({@link w#s}).
 *
 * <p>The overhead map shows a face in its corners' cornerMapColour, lit as the tile was when it was built, or where
 * cornerMapColour is null in its corners' colours as the tile was built, which for an untextured corner include the
 * depth blend; a -1 in either shows near black, so a tile whose faces all show only on the map shows nothing without
 * cornerMapColour. A face drawn with a texture at its first corner shows that texture's mapColour ({@link w#l})
 * instead, flat and unlit, unless the texture has texelAlpha or the toolkit cannot get it.
 *
 * <p>The point lights that {@link #a} places light tiles only: models take the toolkit's ({@link w#WA}), so a scene lit
 * by a fire needs both. A light falls only on the tiles built before it is placed, and a tile built again loses it. It
 * is dark until {@link #G}, which takes effect at the next draw, after {@link #aa} too. A ground keeps 255 lights and a
 * tile 4; more are ignored.
 *
 * <p>A light at world x and z reaches the tiles x0 = (x - r) &gt;&gt; s to x1 = (x + r) &gt;&gt; s along x, and z0 to
 * z1 likewise along z, where r = radius - tileSize/2, the distance at which its light ends, and
 * tileSize = 1 &lt;&lt; s. Its sides array has x1 - x0 entries, which are not read, for each row before the ground, and
 * then one for each tile in reach on the ground, z row by z row. So it needs max(0, -z0) * (x1 - x0) + w * h entries,
 * where w = min(x1, size - 1) - max(x0, 0) + 1 and h = min(z1, size - 1) - max(z0, 0) + 1, and fewer raise
 * IllegalArgumentException; where w or h is below 1, it is not read and may be null. For example, a light at x = z = 64
 * of radius 192 on tiles of 128 has r = 128 and reaches tiles -1 to 1 each way, so sides holds 6 entries: 2 not read,
 * then those of tiles (0,0), (1,0), (0,1) and (1,1). An entry of 0 leaves the tile unlit, 1 lights all of it, and 2, 3,
 * 4 and 5 light the part where, in world units from the tile's first corner, x &gt; z, x + z &lt; 128, z &gt; x and
 * x + z &gt; 128, whatever the tile size: 3 and 5 light halves only on tiles of 128.
 *
 * <p>When a light is placed, each corner of a tile in reach takes the strength min(2 * cos * (1 - (d / r)^2), 1), or 0
 * where cos or 1 - (d / r)^2 is not above 0, with r as above, d the distance from the corner, at its height, to the
 * light and cos the cosine between the corner's normal and the direction toward the light: so a light at the ground's
 * own height lights level ground not at all, and one above it lights most just below. It is kept in whole 256ths, 256
 * times the strength rounded down, so 0 to 256. At each draw a face's corner takes a weight W, in the same 256ths: the
 * strength of its place, found between those of the tile's four corners along x and then along z, each step rounded
 * down, times the intensity that {@link #G} gave, in 256ths too, divided by 256 and rounded down. Each channel c of the
 * corner's colour, 0 to 255, then gains lamp * W * c / 65,536, rounded down, where lamp is that channel of the light's
 * colour, 0 to 255, stopping at 255 after each light and kept within 4..252 after the last: so a white light at full
 * strength and intensity about doubles c, to c + c * 255 / 256 rounded down. A textured face takes the gain in its
 * corners' colours, before they multiply its texels, and fog comes after it.
 *
 * <p>On a ground made with {@link #GROUND_SHADOWMAP}, the shadows that {@link #H} lays darken only the textured faces
 * of tiles drawn by {@link k#W}: not plain or untextured faces, faces whose texture is not delivered, tiles drawn while
 * height fog is on ({@link w#s}), models or the overhead map. A tile that no shadow has reached keeps its whole colour;
 * on one that a shadow has reached, a shadow cell keeps (255 - 9n) / 256 of the colour drawn over it, where n, 0 to 5,
 * is how many of itself and its four neighbours are covered: 210/256 under full cover. A cell counts as covered while
 * the number of shadows over it is not a multiple of 256, since the counts wrap: under 256 shadows it is uncovered. A
 * tile's cells are worked out again only after a shadow that reaches the tile is added or taken away, so the soft edge
 * that a shadow casts into a neighbouring tile shows only once a shadow reaches that tile too.
 */
public class fa {
    /**
     * Flag: faces that have one texture of kind 4 or 8 at all three corners, and one cornerScale at all three, are
     * drawn translucent; a face whose corners differ in either is drawn opaque.
     */
    public static final int GROUND_TRANSLUCENT = 0x8;
    /**
     * Flag: the ground has a shadow map, if a tile is 1 to 128 shadow cells ({@link w#ya}) wide when it is made.
     * Shadows darken only textured faces.
     */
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
     * Builds a tile of up to 85 faces and 256 distinct corners, the tile's own four counted whether its faces use them
     * or not, in place of the one there (a null or empty cornerX leaves that one as it is): cornerX has three entries a
     * face, one or two more making no face; cornerLift, cornerZ and cornerDepth need as many entries as cornerX, and
     * the other arrays three a face, though cornerDepth is read only where depthScale is not 0; cornerZ, cornerColour
     * and cornerTexture cannot be null, and the others can.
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
     * Darkens a corner for the tiles built afterwards: lightness is scaled by (74 - shade) / 128, so 0 is the default
     * and 74 near black, lightness being kept within 2..126 ({@link w}). The corner takes the shade only if it is
     * greater, as an int, than the corner's shade so far, and then keeps its low 8 bits, of which 75 to 255 give any
     * lightness but 0 the lightest colour, 126: so qa(-10) does nothing, qa(20) after qa(100) keeps 100, and qa(300)
     * after qa(50) leaves 44.
     */
    public native void qa(int cornerX, int cornerZ, int shade);

    /**
     * Adds a shadow to the shadow map, if there is one; a null shadow does nothing. Its cells are laid from world
     * position (x, z) moved along the light from height y to height 0, rounded down to whole cells: give a tile's
     * shadow the tile's first corner, and a model's the point where the model is drawn, with y that point's height less
     * the ground's beneath it: 0 for a model that stands on the ground, even on a hill, and -100 for one 100 units up,
     * since up is -y. Each corner of a face is taken to the cell it falls in, rounded down, and the face covers the
     * cells whose least corner then lies inside it or on its edges of least x or z, but not on the others, so a box
     * from x = 0 to 100 covers, in cells of 8, the cells 0 to 11, which end at 96: a shadow ends up to a cell short of
     * its far sides. Only the faces turned toward the light, as seen along it, cover any cell, and only textured faces
     * darken.
     */
    public native void H(pa shadow, int x, int y, int z, int unused1, int unused2);

    /**
     * Takes away a shadow that {@link #H} added, from where it falls now: give the same position, light and cell size.
     * Once a shadow has reached a tile, the tile's textured faces lose a level in each channel where they are lit, and
     * taking away a shadow that is not there darkens as adding one would, since the counts of cover wrap at 256.
     */
    public native void ba(pa shadow, int x, int y, int z, int unused1, int unused2);

    /**
     * Returns the shadow of a tile: its faces seen from above, whatever their heights, counted from the tile's first
     * corner, where {@link #H} with a y of 0 lays it back under the tile, darkening the tile itself; a negative y moves
     * it along the light, as for a tile that stands that far above the ground it shades. It is made in reuse
     * (and reuse returned) if that is given and large enough; null where there is no tile, or one built without
     * castShadow that is neither translucent nor only for the overhead map. Corners are taken modulo 256 units, so a
     * tile of 256 units or more casts no shadow.
     */
    public native pa OA(int tileX, int tileZ, pa reuse);

    /**
     * Places a point light at a world position, of colour 0x00RRGGBB, on the tiles built so far; sides says how it
     * lights each tile in reach.
     */
    public native void a(int key, int x, int y, int z, int radius, int colour, int[] sides);

    /**
     * Sets the intensity of every point light, the oldest first, from one value each, 0 to 1: more counts as 1, NaN as
     * 0, and a negative value wraps round, most often to a glare.
     */
    public native void G(float[] intensities);

    /** Removes the oldest point light that was placed with this key; an unknown key is ignored. */
    public native void N(int key);
}
