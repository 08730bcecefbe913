/**
 * The toolkit: the drawing context that every other object is made with. It holds the target and its clip, the camera,
 * light and fog, and the texture cache, and it draws the 2D primitives. Load the library with
 * System.loadLibrary("velk"), then create the toolkit with {@link #W}. One thread at a time may be inside the library.
 *
 * <p>Colours are 0xAARRGGBB. 2D coordinates are pixels from the target's top-left corner; a {@code mode} is one of the
 * BLEND_ constants. In the world, x and z span the ground and up is -y.
 *
 * <p>Tiles and models take 16-bit HSL colours, hue &lt;&lt; 10 | saturation &lt;&lt; 7 | lightness. The hue wheel runs
 * from red at 0 through yellow, green at 21, cyan, blue at 42 and magenta back to red, 1/64 of the wheel a step;
 * saturation 0 to 7 stands for 1/16 to 15/16, so that only a few colours come out quite grey, once their bytes are
 * rounded: those of saturation 0 at lightness 1, 124, 126 and 127, and of saturation 1 at 127; lightness 0 is black and
 * 127 almost white. Exactly: let H = (hue + 0.5) / 64, S = (saturation + 0.5) / 8 and L = lightness / 128; let q be L *
 * (1 + S) where L is below 1/2 and L + S - L * S elsewhere, and p = 2L - q. Red is taken at t = H + 1/3, green at t = H
 * and blue at t = H - 1/3, each modulo 1; the channel is c = p + (q - p) * 6t for t below 1/6, q below 1/2, p + (q -
 * p) * (4 - 6t) below 2/3 and p above, and its byte is floor(256 * c^0.7), a gamma of 0.7.
 *
 * <p>Setting a target ({@link #e}, {@link #ea}, {@link #N}) clips to the whole of it and moves the projection's centre
 * to its middle. Projecting points and drawing tiles and models need a camera ({@link #SA}): without one, or once its
 * matrix is freed, they raise NullPointerException.
 *
 * <p>The sun ({@link #B}) and the ambient light ({@link #JA}) are baked into a tile when it is built and into a model
 * when it is lit, at its first draw or after an edit that drops its light ({@link xa}), so a change reaches only those
 * built or lit afterwards.
 *
 * <p>A corner's light is the ambient plus front times the cosine of the angle between its normal and the direction
 * toward the sun; where that cosine is negative, it is the ambient less back times the cosine's size, and edge-on the
 * ambient alone. On a model the sun's part is first multiplied by 768 / contrast, or 512 / contrast on a flat face
 * ({@link xa#A}). A light of 1 keeps the corner's colour, less a level that even a white sun takes off, and 2 doubles
 * it, and the sun's colour tints the whole, ambient included. Exactly: with L the light times 256, rounded toward 0,
 * each channel is (c * sun / 256) * L / 256, each quotient rounded down and the result kept within 4..252, where c is
 * that channel of the corner's colour and sun that of the sun's colour. The corner's colour is that of its HSL colour,
 * whose lightness is first scaled and kept within 2..126: on a model by the model's ambient in 128ths ({@link xa#X}),
 * on a tile by (74 - shade) / 128 ({@link fa#qa}), where an untextured corner then loses a level more as it is blended
 * toward its depth colour ({@link fa}). A smooth model corner's normal is the mean of the unit normals of the smooth
 * faces that meet there, so it is shorter than 1, and takes less of the sun, where they meet at an angle.
 *
 * <p>Fog ({@link #Q}) is on from the start, in black, over the last 255 units before the far distance, the depths
 * beyond far - 255, so that a corner at a clearance of 255 lies outside it. It is worked out at each corner of a face,
 * from the corner's clearance: its depth short of the far distance, rounded toward 0 and kept within 16..255. A plain
 * corner's colour c becomes fog * f / 256 + c * (255 - f) / 256 in each channel, each quotient rounded down, where f is
 * 255 less the clearance on a tile, from 0 to 239, and 16 more on a model, from 16 to 255. A tile face none of whose
 * corners lies in the band is left as it is, and a model is fogged only once the farther end of its y axis within its
 * bounds, (0, least y, 0) or (0, greatest y, 0) in its own space, lies deeper than far - 255 - {@link xa#k}, or a
 * particle drawn with it ({@link k#FA}, {@link k#D}) lies in the band, but then even short of it: in a level view, once
 * its bounds, a cylinder of radius {@link xa#k} about its y axis, reach into the band, and in a tilted one up to {@link
 * xa#k} units sooner. Models drawn as one ({@link k#va}, {@link k#D}) count as one here, with the y extent and the
 * greatest radius of all their meshes. A tile face whose corners all lie 16 units or less before the far distance is
 * drawn in the fog colour. A textured face is fogged pixel by pixel, only where a corner lies in the band, keeping
 * about (clearance / 2 - 4) / 128 of its colour, clearance / 2 rounded down, so in steps of 2 units from about 96% to
 * about 3%; a textured model face whose corners all lie within the last 16 units is not drawn, and no face of a fogged
 * model that crosses the near distance is drawn, nor of a model that takes point lights ({@link #WA}).
 *
 * <p>Every draw writes all four bytes of a pixel, though a canvas shows only red, green and blue. The 2D draws put
 * their colour's alpha into the top byte as the BLEND_ constants tell; tiles and models leave a by-product of their
 * shading there, which is no coverage and can change from pixel to pixel of one face: a model's opaque plain faces
 * read 0xFF where they are flat and neither fogged nor lit by point lights, other faces can read other values, and a
 * tile face drawn in the fog colour alone takes the top byte of the fog colour in force, that of {@link #Q}, or of
 * {@link #s} under height fog, each kept at 0xFC at most, or that of {@link #a} as given.
 *
 * <p>The library calls {@link #X}, {@link #m}, {@link #R} and {@link #qa} in the middle of other calls; override them
 * to supply textures and to free memory. What they throw reaches the caller of that call unchanged. Deliver a texture
 * only when it is asked for: a delivery that nothing asked for can take the place of one that has not been used yet.
 */
public class w {
    /** Blend mode: the source replaces the pixel, top byte included. */
    public static final int BLEND_OPAQUE = 0;
    /**
     * Blend mode: the source is mixed in by its alpha; a keyed sprite's transparent pixels are skipped. A 2D primitive
     * makes each colour channel s * a / 256 + d * (256 - a) / 256, each quotient rounded down, s being the colour's and
     * d the pixel's, but copies a colour of alpha 255 whole; it stores its colour's alpha as the top byte. {@link #K}
     * makes all four bytes (s * a + d * (256 - a)) / 256, rounded down, but copies when both its colours are of alpha
     * 255; the sprites mix the top bytes as well.
     */
    public static final int BLEND_TRANSPARENT = 1;
    /**
     * Blend mode: the source is added to the pixel, each colour channel stopping at 255. A 2D primitive's top bytes add
     * modulo 256, while those of {@link #K} and the sprites stop at 255 too.
     */
    public static final int BLEND_ADDITIVE = 2;

    /**
     * Before blending, a sprite's pixels are multiplied by the colour: s * c / 256 in each of the four bytes, rounded
     * down, or in red, green and blue alone on a sprite that {@link ca#ma} or {@link v#OA} made, whose top byte goes as
     * {@link ca} and {@link v} tell, so that white takes a level off, except that under BLEND_TRANSPARENT a colour of
     * white red, green and blue leaves the pixels of those two kinds unmultiplied: one that ca.ma made then mixes each
     * channel as (s * A + d * (255 - A)) / 256, rounded down, A being the colour's alpha, so that at 255 it still comes
     * out a level under its pixels, and one that v.OA made mixes as {@link v} tells, by each pixel's own alpha times A
     * / 256.
     */
    public static final int PREBLEND_MULTIPLY = 0;
    /** A sprite's pixels are blended as they are. */
    public static final int PREBLEND_NONE = 1;
    /**
     * Before blending, a sprite's pixels are mixed with the colour, whose alpha A is the sprite's share: s * A / 256 +
     * c * (255 - A) / 256 in each of the four bytes, each quotient rounded down, so that white mixed with white gives
     * FEFEFEFE; 256 - A stands for 255 - A on a sprite that {@link v#OA} made, and with BLEND_ADDITIVE on any other but
     * those that {@link ca#ma} made.
     */
    public static final int PREBLEND_MIX = 2;

    /** The id of no texture; as a short it is -1. */
    public static final int TEXTURE_NONE = 0xFFFF;

    /**
     * Texture blend type: texels are multiplied by the lit colour of the model's face. Types 1 and 2 act the same, and
     * a type above 4 draws nothing where TEXBLEND_ADD would add.
     */
    public static final int TEXBLEND_MODULATE = 0;
    /**
     * Texture blend type: the lit colour is added to the texels. They are multiplied instead where a face without
     * transparency has a texture that wraps on both axes and is opaque or of kind 1, 2, 7, 8 or 9, and where a texture
     * that is neither opaque nor of those kinds has per-texel alpha or lies on a translucent face, wrapping or not.
     */
    public static final int TEXBLEND_ADD = 3;
    /** Texture blend type: the lit colour is taken from the texels, with the same exceptions. */
    public static final int TEXBLEND_SUBTRACT = 4;

    private long nativeid;

    /**
     * Callback: a texture's descriptor is needed. Deliver it with {@link #l} and return true, or false; a {@link #J}
     * here delivers the texels as well, and {@link #m} is then not called, but the look-up that asked then reads the
     * descriptor as all 0, as if none had been delivered, and only the look-ups after it read J's: so {@link xa#u} to a
     * texture first delivered that way takes its tint and brightness for 0 when it decides whether to relight. What is
     * not delivered is asked for again each time it is needed, as when a face that uses it is built or lit.
     */
    protected boolean X(short id) {
        return false;
    }

    /**
     * Callback: a texture's texels are needed. Deliver them with {@link #J} and return true, or false. What is not
     * delivered is asked for again, once for each face that uses it, at every draw.
     */
    protected boolean m(short id) {
        return false;
    }

    /**
     * Callback: a pool is short of room. Free objects that the running call does not use, or let the pool grow. Only
     * the calls that take memory from a pool call it, on the toolkit that the pool was made with: making a sprite,
     * glyph set, mask or ground; {@link fa#pa}, {@link fa#a}, and {@link fa#OA} and {@link xa#EA} where reuse is not
     * large enough; on a ground with a shadow map, the first {@link k#W} in view of a tile that a shadow has reached,
     * for one such tile in every 252 / n, rounded down, n being a tile's width in shadow cells; {@link xa#P}; {@link
     * xa#SA} where the cache lacks room, the new storage coming from the pool of the model copied, which for a copy is
     * that of its source, never from the target's or the cache's pool, though storage that the cache already has is
     * used where it is large enough ({@link xa#oa} makes a model without a pool); a model's lighting, at its first draw
     * in view or the first after its light was dropped, in {@link xa#SA} with prelight, or in {@link xa#D} taking
     * FM_SHARELIGHT away ({@link xa}), and {@link k#s}; the first turn of {@link xa} on a model built with
     * MODELBUILD_POINTLIGHTS that has not yet been lit; and {@link k#va} and {@link k#D} at every draw, from the
     * toolkit's own pool and, where they merge two or more models, from the pool of the last of them. What the callback
     * allocates in the pool that is short does not call it again, but a block that another pool is short of calls that
     * pool's R, inside this one.
     */
    protected void R() {}

    /** Callback: returns an unbound {@link pa}, to which the library binds a new shadow. */
    protected Object qa() {
        return new pa();
    }

    /**
     * Creates the toolkit. With any textureSource but null it has a texture cache, which calls {@link #X} and {@link
     * #m}; with null, textured faces are drawn in their lit colours alone, which on a tile skips the depth blend of
     * untextured corners ({@link fa}) and so comes out a level lighter, and {@link #l} and {@link #J} raise
     * NullPointerException.
     */
    public native void W(Object textureSource, int unused1, int unused2);

    /** Frees the toolkit and its texture cache. */
    public native void p();

    /** Marks the toolkit busy for good: most sprite draws then raise IllegalStateException with an empty message. */
    public native void ua();

    /** Sets the toolkit's own pool, without which {@link k#va} and {@link k#D} raise NullPointerException. */
    public native void QA(g pool);

    /**
     * Makes the canvas's back buffer the target; a canvas never created, or freed, counts as null. Until a toolkit has
     * a target, every draw draws nothing, {@link #sa} reads 0 and the clip is empty; so it is again once the target is
     * freed or replaced ({@link b#p}, {@link b#U}), until the next call. After null, the 2D draws, sprites, glyphs,
     * particles, billboards and {@link #sa} still reach the last target, but {@link k}'s triangles, lines, tiles, map
     * and model faces draw nothing until a toolkit sets a target or a clip.
     */
    public native void e(b canvas);

    /** Makes a 24-bit sprite the target. */
    public native void ea(ca sprite);

    /** Makes a 32-bit sprite the target. */
    public native void N(v sprite);

    /** Resets the clip to the whole target. */
    public native void va();

    /** Sets the clip, limited to the target; right and bottom are exclusive. */
    public native void ba(int left, int top, int right, int bottom);

    /** Narrows the clip to what it shares with this rectangle; right and bottom are exclusive. */
    public native void HA(int left, int top, int right, int bottom);

    /** Writes the clip's left, top, right and bottom to out[0..3]. */
    public native void MA(int[] out);

    /** Sets the world-to-camera matrix. It is not copied: later changes to it move the camera. */
    public native void SA(qa camera);

    /**
     * Sets the near and the far distance, in world units; they start at 50 and 3,500. Near is the nearest depth that is
     * drawn. Far ends the fog band: a model is not drawn once the nearer end of its y axis within its bounds, (0, least
     * y, 0) or (0, greatest y, 0) in its own space, lies at a depth of at least far plus its radius {@link xa#k}, nor a
     * particle of {@link k#J} beyond far, though those drawn with a model are, and {@link #F} says false there, but
     * tiles and the faces of a model that reaches nearer are drawn beyond it, and fog, while it is on, takes their
     * corners there as at a clearance of 16 ({@link w}): a tile face whose corners all lie there is drawn in the fog
     * colour, and other faces fade toward it.
     */
    public native void d(int near, int far);

    /** Returns the near distance. */
    public native int AA();

    /** Returns the far distance. */
    public native int r();

    /**
     * Sets the projection: camera point (x, y, z) lands at pixel (centreX + x*scaleX/z, centreY + y*scaleY/z), each
     * rounded down, toward minus infinity, as {@link #v} gives it. The scales start at 512.
     */
    public native void GA(int centreX, int centreY, int scaleX, int scaleY);

    /** Returns the projection as {centreX, centreY, scaleX, scaleY}. */
    public native int[] fa();

    /** Sets the ambient light, where 1 keeps a face's colour less a level ({@link w}); it starts at 1.15234375. */
    public native void JA(float ambient);

    /**
     * Sets the sun: its colour 0xRRGGBB (black at first; the top byte is ignored), its strengths facing it and away,
     * and the direction toward it, of any length.
     */
    public native void B(int rgb, float front, float back, float towardX, float towardY, float towardZ);

    /**
     * Sets the edge of a shadow cell in world units, rounded down to a power of two (1 for less than 2); it starts at
     * 8. Grounds, shadows, {@link fa#H}, {@link fa#ba} and tile draws each read it, so set it before making any.
     */
    public native void ya(int cellSize);

    /**
     * Sets the fog colour, each channel kept within 4..252, and turns fog off if state is negative, or else on over the
     * last 255 units before the far distance. Fog starts on, in black, 0x000000.
     */
    public native void Q(int colour, int state, int unused);

    /**
     * Starts height fog in this colour, each channel kept within 4..252: until {@link #n}, models are fogged by their
     * world y plus offset instead of by depth, as if their corners lay that many units into the band of depth fog. At 0
     * or below a plain face still takes 16/256 of the fog colour and a textured one none; from 239 a plain face takes
     * 255/256 of it, and a textured face whose corners all lie there is not drawn. Tiles ignore y and the offset: a
     * textured tile face keeps about (264 - d) / 256 of its colour, d being its corners' depth share ({@link fa}), a
     * face whose corners all have a share of 254 or more, or any face of a tile built with a depthScale of 0, is drawn
     * in the fog colour alone, and other plain faces take no fog. A tile corner that lies in the band of depth fog is
     * raised too, up the screen, by cornerDepth * (its depth - far + 255) / 255 units, at most cornerDepth, before it
     * is projected, so that distant tiles can rise out of view, and a tile whose four grid corners all lie more than
     * 255 units beyond the far distance is not drawn.
     */
    public native void s(int offset, int colour, int unused1, int unused2);

    /** Changes the height fog's offset and the fog colour, taken as given, without starting or ending height fog. */
    public native void a(int offset, int colour, int unused1, int unused2);

    /** Ends height fog and restores the fog colour that {@link #s} replaced. */
    public native void n();

    /** Stores the depth parameter that {@link #aa} and {@link #T} return. */
    public native void da(float unused, float value);

    /** Returns the depth parameter. */
    public native float aa();

    /** Returns the depth parameter, as {@link #aa} does. */
    public native float T();

    /**
     * Sets up to four point lights, a count above 4 counting as 4, for the models built with
     * {@link xa#MODELBUILD_POINTLIGHTS}: x, y, z, radius and colour in lights, five ints each, and an intensity up to
     * 1, more counting as 1 and a negative one wrapping round, most often to a glare. A light adds to each channel c of
     * a lit vertex s * (lamp * c / 256) / 256, each quotient rounded down and the result kept within 4..252, where lamp
     * is that channel of its colour and s = 256 * intensity * radius^2 * cos / d^2, rounded toward 0, d being the
     * distance from the vertex to the light and cos the cosine, if it is above 0, between the vertex's normal and the
     * direction toward the light: so straight ahead at its radius a white light about doubles a colour, and it has no
     * end. Each model draw reads them, so a change reaches models already built and lit. While the count is above 0,
     * such a model draws none of its faces that cross the near distance, even where no light reaches it. The lights
     * light no tile, which takes the ground's point lights ({@link fa#a}) instead, so a scene lit by a fire needs both.
     */
    public native void WA(int count, int[] lights, float[] intensities);

    /** Tells whether a world point lies between near and far and projects into the clip. */
    public native boolean F(int x, int y, int z);

    /** Tells whether a world segment may be visible: false if both ends are beyond the same side of the view. */
    public native boolean VA(int x0, int y0, int z0, int x1, int y1, int z1);

    /** Projects a world point to out[0..1], relative to the clip's corner; both are -1 if it is out of view. */
    public native void v(int x, int y, int z, int[] out);

    /** As {@link #v}, dividing by divisor instead of by the depth; out[2] is the depth, or -1 out of view. */
    public native void H(int x, int y, int z, int divisor, int[] out);

    /**
     * Scrolls the textures fetched since the last call to where they stand at this time: each moves its scroll speed in
     * texels every 20 milliseconds, and starts over every 2,560.
     */
    public native void u(int time);

    /**
     * Delivers a texture's descriptor, where 0 for tint, brightness, kind and the scroll speeds asks for nothing
     * special. id keeps 16 bits, and tint, brightness, the scroll speeds and kind 8. On terrain, tint mixes a corner's
     * colour with grey in tint/256 parts and brightness raises it by brightness/256; kinds 4 and 8 are translucent on a
     * ground made with {@link fa#GROUND_TRANSLUCENT}, on the faces that it names, kind 4 is never tinted, and kind 6
     * takes no point lights on a model unless the model is fogged, by height fog or by the fog band, as the class
     * comment tells. The scroll speeds are signed (see {@link #u}). With hiddenOnModels, models do not draw their faces
     * of this texture, while tiles still draw theirs: a model built while a descriptor with it is known leaves those
     * faces out for good, and any model skips them at a draw while the texels that {@link #J} last delivered for the id
     * came with it. The low 16 bits of mapColour are the HSL colour that the overhead map shows, flat and unlit, for
     * tile faces drawn with this texture at their first corner, unless texelAlpha; the map reads it each time it is
     * drawn. blendType is a TEXBLEND_ constant.
     */
    public native void l(int id, int tint, int brightness, boolean opaque, boolean texelAlpha, boolean hiddenOnModels,
            int scrollU, int scrollV, int kind, int mapColour, int blendType, boolean wrapU, boolean wrapV);

    /** Delivers a descriptor as {@link #l} does, with 128 rows of 128 ARGB texels, which are smoothed on arrival. */
    public native void J(int id, int tint, int brightness, boolean opaque, boolean texelAlpha, boolean hiddenOnModels,
            int scrollU, int scrollV, int kind, int mapColour, int blendType, boolean wrapU, boolean wrapV,
            int[] texels);

    /** Fills a rectangle. */
    public native void P(int x, int y, int width, int height, int colour, int mode);

    /** Fills the whole clip with the colour as given, alpha included, without blending. */
    public native void t(int colour);

    /** Draws a horizontal line of length pixels, from (x, y) to the right. */
    public native void ma(int x, int y, int length, int colour, int mode);

    /** Draws a vertical line of length pixels, from (x, y) down. */
    public native void IA(int x, int y, int length, int colour, int mode);

    /** Draws a line one pixel wide, both ends included. */
    public native void A(int x0, int y0, int x1, int y1, int colour, int mode);

    /**
     * Fills a circle of 2|radius| + 1 rows about the centre, each row centred on centreX and at most as wide: 0 is one
     * pixel and 1 a 3 x 3 square. Its rows come from running estimates of the distance, so it is a little fuller than
     * the pixels within the radius, not quite the same above and below the centre, and a little other where the clip
     * cuts it.
     */
    public native void ZA(int centreX, int centreY, int radius, int colour, int mode);

    /** Stretches a mask of maskWidth bytes a row over a rectangle: colour0 where it is 0, colour1 elsewhere. */
    public native void K(int x, int y, int width, int height, int colour0, int colour1, byte[] mask, int maskWidth,
            int mode);

    /** Fills the spans of a mask placed at (x, y) with the colour as given, without blending. */
    public native void ra(int colour, va mask, int x, int y);

    /** Draws the part of a line that lies inside a mask placed at (maskX, maskY). */
    public native void NA(int x0, int y0, int x1, int y1, int colour, int mode, va mask, int maskX, int maskY);

    /** Returns a rectangle of the target row by row, as stored, ignoring the clip; pixels off the target read as 0. */
    public native int[] sa(int x, int y, int width, int height);

    /** Copies pixels[offset + row*scanline + column] unchanged into the target, ignoring the clip but not its edges. */
    public native void f(int x, int y, int width, int height, int[] pixels, int offset, int scanline);

    /** Does nothing. */
    public native void PA(int unused1, int unused2, int unused3, int unused4, int unused5);

    /** Returns the bytes in use in all pools. */
    public native int pa();

    /** Returns the number of triangles handed to the rasterizer since the last call. */
    public native int OA();

    /** Returns the number of models drawn since the last call. */
    public native int Y();
}
