/**
 * A render context: the work space in which triangles, lines, tiles, the overhead map and models are drawn. They go
 * into the target and clip that a toolkit, any toolkit, set last ({@link w#e}, {@link w#ea}, {@link w#N}, {@link
 * w#va}, {@link w#ba}, {@link w#HA}), and nowhere after {@link w#e} with null or once that target is freed; particles
 * and billboards go into the target of the model's toolkit, or of the toolkit given. There is no depth buffer: a
 * model's faces are sorted, and the client draws tiles and models far to near.
 *
 * <p>A {@code matrix} places a model in the world. A {@code pick} array may be null; for a model that is drawn it
 * receives the target x and y of the top and of the bottom of the upright line through the middle of the mesh's x and z
 * bounds, at x = (least x + greatest x) / 2 and z likewise, each rounded down, in the model's own axes, the model's
 * radius about its y axis ({@link xa#k}) in pixels, a radius and not a width, at the depth of that line's farther end,
 * and 1, each truncated, so it must hold 6 ints. A {@code divisor} of -1 projects each point by its depth, and any
 * other stands in for the depth, which gives a parallel projection when it is above 0. A model in view with more faces,
 * or more vertices counting its extra points, than the context was made for raises RuntimeException "numf invalid" or
 * "nump invalid"; one out of view raises nothing.
 *
 * <p>Particles, at most 8,191 a call, come as parallel arrays, positions holding three ints a particle, its world x, y
 * and z with 12 fraction bits, which are dropped, rounding down, before it is projected, and the others one entry a
 * particle: an ARGB colour, a size, a texture id or {@link w#TEXTURE_NONE} for a disc, and, among the faces of a model
 * that has priorities, a priority like theirs. With n = size / 4 / depth, each quotient rounded down and the depth
 * truncated, a disc is the circle of radius n / 2, rounded down, of {@link w#ZA} with BLEND_TRANSPARENT, so 2 * (n / 2)
 * + 1 pixels wide, and a textured particle a square 2n wide, its texels multiplied by the colour; where n is 0 nothing
 * is drawn. The model's matrix does not move them, and an array may be null only when particleCount is 0, or for
 * priorities when the model has none.
 *
 * <p>A draw writes each pixel's top byte as a by-product of its arithmetic, not as coverage: an evenly lit opaque
 * plain model face leaves 255 where it is not fogged, a textured one about its texel's alpha, or that mixed with the
 * pixel's top byte where the texels' alpha mixes them in, a translucent one less, and a fogged one 255 or other values,
 * such as 0.
 */
public class k {
    private long nativeid;

    /** Creates the context for draws of up to this many faces and vertices; more than 57,344 faces count as 57,344. */
    public native void ya(w toolkit, int faceCapacity, int pointCapacity);

    /** Frees the context. */
    public native void p();

    /** Returns the context's native address, or 0 when it is unbound. */
    public native long Q();

    /** Returns the context's native address, as {@link #Q} does. */
    public native long GA();

    /**
     * Fills a triangle shaded between its corners' ARGB colours, without blending; coordinates are relative to the
     * clip's corner. Its pixels' top byte is the alpha of the topmost corner (the later of two level at the top) where
     * red is the same at all three corners; where red varies, that byte can drift by one every 256 pixels and wrap
     * between 0 and 255.
     */
    public native void YA(float x0, float y0, float x1, float y1, float x2, float y2, int colour0, int colour1,
            int colour2);

    /**
     * Draws a line in target coordinates as two triangles, cut square to the line at its ends, and stores colour whole,
     * top byte included. A slanted line comes out thicker than width: where |dx| &gt;= |dy|, each column between the
     * ends holds |2e + 2h * dy / dx| pixels, rounded up or down, where e is width / 2 rounded up, h is width * k / 2
     * rounded down, toward minus infinity (so where width * k / 2 is not whole, a line that rises to the right holds
     * 2|dy / dx| pixels a column more than its mirror image, before rounding: at 45 degrees 4 against 2 at width 1 and
     * 12 against 10 at width 5), and k is dy / dx cut toward 0 to a multiple of 1/65,536; where |dy| &gt; |dx|, each
     * row holds as many with x and y swapped. So a level line is width pixels thick rounded up to even, and from (5,5)
     * to (45,45) width 2 covers 4 pixels in each column and width 4 covers 8, while at a slope of 1/2 width 4 covers 5.
     * A level line from x0 to a greater x1 covers columns x0 to x1 - 1; one of no length, or of width 0, draws nothing,
     * and the rule holds for a negative width too.
     */
    public native void q(w toolkit, int x0, int y0, int x1, int y1, int colour, int width, int unused);

    /** Draws one tile of a ground as the camera sees it; a tile outside the grid, or not built, draws nothing. */
    public native void W(fa ground, int tileX, int tileZ);

    /**
     * Maps tiles [x0, x1) by [z0, z1) from above, x to the right and z up, where shown[x - x0][z - z0] is not 0. Left
     * and top count from the clip's corner; a tile is scale/256 pixels wide, rounded down, but the map's bottom edge
     * lies (z1 - z0) * scale / 256 pixels below top.
     */
    public native void aa(fa ground, int left, int top, int scale, int x0, int z0, int x1, int z1, byte[][] shown);

    /** Draws a model in perspective. */
    public native void MA(xa model, qa matrix, int[] pick, int unused);

    /** Draws a model with a divisor. */
    public native void LA(xa model, qa matrix, int[] pick, int divisor, int unused);

    /**
     * Draws several models as one, their faces sorted together and counted together against the context's capacities;
     * null entries are skipped. It needs the toolkit's pool, set with {@link w#QA}.
     */
    public native void va(w toolkit, xa[] models, qa matrix, int[] pick, int divisor, int unused);

    /** Draws a model with particles sorted among its faces, then exports its vertices as {@link #U} does. */
    public native void FA(w toolkit, xa model, qa matrix, int[] pick, int unused, int[] positions, int[] colours,
            int[] sizes, short[] textures, byte[] priorities, int particleCount, int[] exported);

    /** As {@link #FA} for several models drawn as one, as {@link #va} draws them; their exports follow one another. */
    public native void D(w toolkit, xa[] models, qa matrix, int[] pick, int unused, int[] positions, int[] colours,
            int[] sizes, short[] textures, byte[] priorities, int particleCount, int[] exported);

    /**
     * Tells whether target pixel (x, y) lies strictly inside the screen rectangle of the model's bounds box and, unless
     * boundsOnly, inside or on that of one of its faces, turned toward the camera or not, each rectangle spanning its
     * corners' projections rounded to the nearest pixel, where the box leaves out its corners before the near distance
     * and a face with any such corner is left out. A face is drawn from its least rounded x and y to one short of its
     * greatest, so against the pixels drawn the test leaves out the bounds' first column and first row, and takes in
     * the column and the row after each face within the bounds: three 30 x 40 quads side by side at depth 500 that draw
     * columns 8 to 37, 49 to 78 and 90 to 119 and rows 44 to 83 are hit with boundsOnly at columns 9 to 119 and rows 45
     * to 83, and by their faces at columns 9 to 38, 49 to 79 and 90 to 119. The context needs room for at least 8
     * vertices, and a test of the faces at a pixel inside the bounds room for as many as the mesh has; its face
     * capacity is not checked.
     */
    public native boolean ia(xa model, int x, int y, qa matrix, boolean boundsOnly);

    /**
     * Writes the world x, y and z, truncated, of the model's export vertices to out: three for each exported triangle,
     * then one for each exported point, so 3 * (3 * exportTriangles + exportPoints) ints.
     */
    public native void U(xa model, int[] out, qa matrix);

    /**
     * Smooths the lighting, once both are next lit, where two models have vertices less than 0.01 apart on each axis,
     * second standing at (dx, dy, dz) from first; without FM_SHARELIGHT in both, raises IllegalStateException "Can't
     * sharelight if functionmask does not contain FM_SHARELIGHT".
     */
    public native void s(xa first, xa second, int dx, int dy, int dz, int unused);

    /**
     * Draws particles on their own, but not those whose centre's pixel, truncated, lies outside the clip, its right and
     * bottom edges counted in, or whose depth, truncated, is not between near and far.
     */
    public native void J(w toolkit, int[] positions, int[] colours, int[] sizes, short[] textures, int particleCount);
}
