/**
 * A model: a mesh of coloured or textured triangles, drawn through a render context ({@link k}).
 *
 * <p>Its function mask, a sum of FM_ constants, names what may still be done to it; the less it allows, the more the
 * model's copies share. An edit that the mask does not allow raises IllegalStateException, with an empty message unless
 * the method says otherwise. Animation checks no flag but FM_ANIMATE_NORMALS, so animating a copy changes its source
 * too wherever the copy still shares the array that it changes. Angles have 16,384 steps to the turn, and a scale of
 * 128 leaves a size as it is. Colours are 16-bit HSL, as {@link w} describes them.
 *
 * <p>{@link #P} takes for each vertex its x, y and z, and optionally a label (0 to 255, negative for none) and a mask
 * for {@link #aa}. For each face it takes corners a, b and c, counter-clockwise as seen from the side that is drawn,
 * and an HSL colour; optionally a FACE_ type (FACE_SMOOTH where faceTypes is null), a priority (0 to 9 are drawn in
 * that order whatever their depth, and 10 and 11 as told below), a transparency from 0, opaque, to 255, invisible, a
 * texture space (-1 for none), a texture id ({@link w#TEXTURE_NONE} for none), a label and a mask. Those optional
 * arrays may be null, as may billboards, exportIndices while both export counts are 0, the space arrays while
 * faceSpaces is null or no face is textured, and those that no space's type reads. Labels are grouped only if the
 * function mask has FM_ANIMATE_VERTICES (vertex labels), FM_ANIMATE_COLOURS or FM_ANIMATE_ALPHA (face labels), or
 * FM_ANIMATE_BILLBOARDS (billboard labels). defaultPriority is that of all the faces in a merge ({@link k#va}, {@link
 * k#D}) when priorities is null, -1 counting as 10, unless no model of the merge has priorities and their defaults are
 * all the same once those of -1 that come before the first other default are left out: then the merge's faces are
 * sorted by depth alone. Ambient and contrast are those of {@link #X} and {@link #A}, and buildFlags is a sum of
 * MODELBUILD_ constants.
 *
 * <p>Faces of priority 10 and of 11 or more, which count as 11, are queued apart, all of 10 before all of 11 and each
 * far to near, and go among the others from the head of that queue: before priority 0 for as long as the head lies
 * farther than the mean depth of the faces of priorities 1 and 2, before 3 while it lies farther than the mean of 3
 * and 4, before 5 while it lies farther than the mean of 6 and 8, and the rest after 9. A face's depth is the mean of
 * its corners' depths less the nearest depth of the model's bounds, a cylinder of radius {@link #k} about its y axis,
 * in whole units (coarser for a model over 2,198 units deep), and two priorities without faces have a mean of 0: so
 * in a model whose priorities are only 0, 10 and 11, its faces of 10 and 11 go under those of 0.
 *
 * <p>A billboard is seven ints: the face it stands on, its half width and half height in model units, a texture id, a
 * PREBLEND_ and a BLEND_ mode of {@link w}, and 0 to draw it over the face or any other value to draw it instead. The
 * n billboards are followed by their n labels, so that the billboards array holds 8n ints.
 *
 * <p>A texture space of type 0 lays the texture's corners (0, 0), (1, 0) and (0, 1) on the vertices spaceP, spaceM and
 * spaceN. Types 1 (cylinder), 2 (cube) and 3 (sphere) are centred on the faces that use them, around an axis that leans
 * from the model's +y by the angle whose cosine is spaceM / 32767, toward the direction of (spaceP, spaceN) in x and z,
 * whose length does not count (toward -z where both are 0), turned about it by spaceAngles in 256ths of a turn; the
 * texture is turned by spaceUvRotations in quarter turns and moved by the offsets in 256ths of a texture: on a cube by
 * spaceOffset0, 1 and 2 along the space's x, y and z, so that on a face only the two in its plane count, and on a
 * cylinder or a sphere by spaceOffset0 alone, along the axis, the other two being ignored. A cube's texture spans scale
 * / 64 units along each axis; a cylinder's spans spaceScaleY / 64 units along the axis and goes spaceScaleZ / 1024
 * times around it, evenly only where spaceScaleX is 0, 1024 or -1024: the angle around it is taken with the space's z
 * (the model's z for an upright axis) stretched by spaceScaleX / 1024 where that is above 0, or its x by -spaceScaleX /
 * 1024 where it is below. A textured face without a space has the texture's corners (0, 1), (1, 1) and (0, 0) at a, b
 * and c.
 *
 * <p>A model is lit when it is first drawn, and again only once {@link #q}, {@link #L}, {@link #C}, {@link #o}, {@link
 * #i}, {@link #KA} after a colour animation, or {@link #u} to a texture of another tint or brightness, as u finds them
 * ({@link w#X}), has dropped its light; {@link #X}, {@link #A}, {@link k#s} and the toolkit's light wait until then.
 * {@link #D} taking away FM_SHARELIGHT lights the model at once, in the toolkit's light of that moment, whether or not
 * it was lit before. C, o and i drop the light only while the model has normals: unless it was built with
 * MODELBUILD_POINTLIGHTS, {@link #ma}, {@link #W} and {@link #K}, even by 0, take them away until it is next lit, and
 * C, o and i then turn it as those do and keep its light. A copy starts unlit if its mask has FM_TRANSFORM_NORMALS,
 * FM_MIRROR, FM_ANIMATE_NORMALS, FM_RELIGHT_A, FM_RELIGHT_B, FM_RECOLOUR or FM_SHARELIGHT. A model that is lit while
 * its mask has none of these, nor FM_ANIMATE_COLOURS or FM_RETEXTURE, gives up its HSL colours, and a colour animation
 * then changes nothing; a copy that shares its source's light keeps the HSL colours that its source still had when it
 * was copied, before any prelight of that copy, and a model whose mask is narrowed after it was lit keeps its own,
 * until they are next lit.
 *
 * <p>Bounds are those of the mesh, the first boundsCount vertices, truncated toward 0; a radius is rounded up, unless
 * it exceeds a whole number by 0.01 or less. A model without a mesh has least values of 32767, greatest values of
 * -32768 and radii of 0.
 *
 * <p>A copy overwrites whatever its cache holds: the previous copy through that cache and, if the cache was that copy's
 * target too, what it still shares with its source. So give each live copy a cache of its own.
 */
public class xa {
    /** Allows edits that change x. */
    public static final int FM_TRANSFORM_X = 0x1;
    /** Allows edits that change y, fitting to the ground among them. */
    public static final int FM_TRANSFORM_Y = 0x2;
    /** Allows edits that change z. */
    public static final int FM_TRANSFORM_Z = 0x4;
    /** Allows the rotations that also turn the normals. */
    public static final int FM_TRANSFORM_NORMALS = 0x8;
    /** Allows mirroring. */
    public static final int FM_MIRROR = 0x10;
    /** Has the vertices grouped by label for animation, and a copy given vertices of its own. */
    public static final int FM_ANIMATE_VERTICES = 0x20;
    /** Has the faces grouped by label for animation, and a copy given face colours of its own. */
    public static final int FM_ANIMATE_COLOURS = 0x80;
    /** Has the faces grouped by label for animation, and a copy given transparencies of its own (0 without alphas). */
    public static final int FM_ANIMATE_ALPHA = 0x100;
    /** Allows animated rotations to turn the normals. */
    public static final int FM_ANIMATE_NORMALS = 0x200;
    /** Has the billboards grouped by label for animation, and a copy given billboard settings of its own. */
    public static final int FM_ANIMATE_BILLBOARDS = 0x400;
    /** Keeps the unlit colours, so that a copy is lit afresh. */
    public static final int FM_RELIGHT_A = 0x1000;
    /** Has the same effect as FM_RELIGHT_A. */
    public static final int FM_RELIGHT_B = 0x2000;
    /** Allows {@link #q}. */
    public static final int FM_RECOLOUR = 0x4000;
    /** Allows {@link #u}. */
    public static final int FM_RETEXTURE = 0x8000;
    /** Allows {@link k#s}. */
    public static final int FM_SHARELIGHT = 0x10000;
    /** Allows {@link #EA}. */
    public static final int FM_GETSHADOW = 0x40000;

    /** Face type: lit at each vertex. */
    public static final int FACE_SMOOTH = 0;
    /** Face type: lit with one colour. */
    public static final int FACE_FLAT = 1;
    /**
     * Face type: dropped unless a billboard stands on it; then neither is drawn until {@link #D} takes FM_SHARELIGHT
     * away, which makes the face smooth, so never on a model made without FM_SHARELIGHT. On a model drawn before that,
     * its corners keep the normals that they had without it.
     */
    public static final int FACE_HIDDEN = 2;

    /**
     * Build flag: the toolkit's point lights ({@link w#WA}) shine on the model, as they are at each draw, except when
     * it is drawn with others as one ({@link k#va}, {@link k#D}).
     */
    public static final int MODELBUILD_POINTLIGHTS = 0x10;
    /** Build flag: faces whose texture has per-texel alpha are built untextured. */
    public static final int MODELBUILD_STRIPTEXTURES = 0x40;

    /** Animation: puts the pivot at the vertices' mean position plus (a, b, c). */
    public static final int ANIM_ORIGIN = 0;
    /** Animation: moves vertices by (a, b, c). */
    public static final int ANIM_TRANSLATE = 1;
    /**
     * Animation: turns vertices around the pivot, by a about x, b about y and c about z. A quarter turn (4,096) about x
     * takes +y to +z and one about y +z to +x, as {@link qa}'s do, but one about z takes +x to -y, the other way.
     */
    public static final int ANIM_ROTATE = 2;
    /** Animation: scales vertices from the pivot by (a, b, c). */
    public static final int ANIM_SCALE = 3;
    /** Animation: adds 8*a to the faces' transparency, within 0 to 255, if the model has transparencies to change. */
    public static final int ANIM_ALPHA = 5;
    /** Animation: adds a to the faces' hue, which wraps, and b and c to their saturation and lightness, which stop. */
    public static final int ANIM_COLOUR = 7;
    /**
     * Animation: moves billboards by (a, b) world units along the camera's x and y, to the right and down the screen,
     * so by about a * scaleX / depth and b * scaleY / depth pixels ({@link w#GA}).
     */
    public static final int ANIM_BILLBOARD_TRANSLATE = 8;
    /** Animation: adds a to the billboards' angle, which no draw reads: a billboard is never turned. */
    public static final int ANIM_BILLBOARD_ROTATE = 9;
    /** Animation: scales billboards by (a, b). */
    public static final int ANIM_BILLBOARD_SCALE = 10;

    private long nativeid;

    /** Creates an empty model, to serve as the target or the cache of {@link #SA}. */
    public native void oa(w toolkit);

    /** Builds a model; faces use only its mesh, the first boundsCount vertices, and the rest are moved and exported. */
    public native void P(w toolkit, g pool, int vertexCount, int boundsCount, int[] x, int[] y, int[] z,
            int[] vertexLabels, short[] vertexMasks, int faceCount, short[] faceA, short[] faceB, short[] faceC,
            byte[] faceTypes, byte[] priorities, byte[] alphas, byte[] faceSpaces, short[] colours, short[] textureIds,
            int[] faceLabels, byte defaultPriority, short[] faceMasks, int spaceCount, byte[] spaceTypes,
            short[] spaceP, short[] spaceM, short[] spaceN, int[] spaceScaleX, int[] spaceScaleY, int[] spaceScaleZ,
            byte[] spaceAngles, byte[] spaceUvRotations, int[] spaceOffset0, int[] spaceOffset1, int[] spaceOffset2,
            int[] exportIndices, int exportTriangles, int exportPoints, int functionMask, int buildFlags, int ambient,
            int contrast, int[] billboards);

    /** Frees the model. */
    public native void p();

    /**
     * Copies this model into target: what functionMask may change goes into cache's storage, the rest is shared. A mask
     * with a bit that this one lacks raises IllegalArgumentException; with FM_SHARELIGHT, spareTypes gives the cache
     * room for 100 more face types. A copy that does not start unlit (see the class comment) shares this model's light,
     * or with FM_ANIMATE_COLOURS takes a copy of it. If this model is not yet lit, prelight lights it now, in the
     * toolkit's present light, which it then keeps for its own draws too; without prelight, each such copy is lit on
     * its own when it is drawn. A copy that starts unlit, as with FM_SHARELIGHT, is lit when it is drawn, and prelight
     * then lights nothing.
     */
    public native void SA(xa target, xa cache, int functionMask, boolean spareTypes, boolean prelight);

    /** Narrows the function mask; setting a bit that is clear raises IllegalArgumentException. */
    public native void D(int functionMask);

    /** Returns the function mask. */
    public native int RA();

    /**
     * Begins an animation step by resetting the pivot; returns false if the model has no vertex labels, being built
     * without them or without FM_ANIMATE_VERTICES, and true even where all its labels are negative.
     */
    public native boolean h();

    /**
     * Ends an animation step: the bounds are found again, but the model is relit only after an ANIM_COLOUR that listed
     * a label it has, even one that changed nothing.
     */
    public native void KA();

    /**
     * Applies an ANIM_ type to the groups whose labels the array lists, once for each time it lists them: vertex labels
     * for ANIM_ORIGIN to ANIM_SCALE, face labels for ANIM_ALPHA and ANIM_COLOUR, and billboard labels for the others;
     * null, or labels the model lacks, change nothing, but ANIM_ORIGIN then puts the pivot at (a, b, c). Rotations go
     * z, x, y, or x, z, y if axisOrder is odd. Turned normals, those of smooth faces only, are used when the model is
     * next lit, while a flat face keeps its light; without FM_ANIMATE_NORMALS an ANIM_ROTATE with normals raises
     * IllegalStateException "Attempted to animate normals when function mask doesn't contain FM_ANIMATE_NORMALS: "
     * after turning the vertices, even where nothing turned.
     */
    public native void va(int type, int[] labels, int a, int b, int c, int axisOrder, boolean normals);

    /**
     * As {@link #va}, rotations going z, x, y, for the vertices and faces whose mask shares a bit with mask, or all
     * where the model has no masks. A frame, if not null, is 14 ints of 15 fraction bits each: a 3 x 3 matrix by rows,
     * whose transpose takes a point into the frame and which takes it back out, then for ANIM_ROTATE and ANIM_SCALE x,
     * y and z of an offset added on the way out and x and y of one added on the way in. In a frame ANIM_SCALE takes
     * whole factors, not 128ths, the normals stay, and the turn about z goes as {@link qa}'s does: a quarter turn takes
     * the frame's +x to +y.
     */
    public native void aa(int type, int[] labels, int a, int b, int c, boolean normals, int mask, int[] frame);

    /**
     * Applies an ANIM_ type to the whole model; rotations go z, x, y and leave the normals of a model that is lit,
     * while one not yet lit takes its light from its turned shape when it is first drawn.
     */
    public native void za(int type, int a, int b, int c);

    /** Recolours every face of one HSL colour; needs FM_RECOLOUR. */
    public native void q(int oldColour, int newColour);

    /** Gives the faces of one texture id another; needs FM_RETEXTURE, and reaches only the faces built textured. */
    public native void u(int oldTexture, int newTexture);

    /** Turns the vertices about y, z toward x, keeping the lighting; needs FM_TRANSFORM_X and FM_TRANSFORM_Z. */
    public native void ma(int angle);

    /** Turns as {@link #ma} does, and the normals too if it has them, to be relit; needs FM_TRANSFORM_NORMALS too. */
    public native void C(int angle);

    /** Turns the vertices about x, y toward z, keeping the lighting; needs FM_TRANSFORM_Y and FM_TRANSFORM_Z. */
    public native void W(int angle);

    /** Turns as {@link #W} does, and the normals too if it has them, to be relit; needs FM_TRANSFORM_NORMALS too. */
    public native void o(int angle);

    /** Turns the vertices about z, x toward -y, keeping the lighting; needs FM_TRANSFORM_X and FM_TRANSFORM_Y. */
    public native void K(int angle);

    /** Turns as {@link #K} does, and the normals too if it has them, to be relit; needs FM_TRANSFORM_NORMALS too. */
    public native void i(int angle);

    /** Moves the vertices; needs the FM_TRANSFORM_ flag of each axis along which it moves them. */
    public native void a(int dx, int dy, int dz);

    /** Mirrors the model in z, keeping its faces turned outward; needs FM_MIRROR. */
    public native void L();

    /** Scales the vertices in 128ths, rounding down; needs the FM_TRANSFORM_ flag of each axis not scaled by 128. */
    public native void n(int scaleX, int scaleY, int scaleZ);

    /** Returns the mesh's radius around the y axis. */
    public native int k();

    /** Returns the mesh's radius around the origin. */
    public native int g();

    /** Returns the mesh's least x. */
    public native int ta();

    /** Returns the mesh's greatest x. */
    public native int MA();

    /** Returns the mesh's least y: its top. */
    public native int B();

    /** Returns the mesh's greatest y: its bottom. */
    public native int l();

    /** Returns the mesh's least z. */
    public native int Z();

    /** Returns the mesh's greatest z. */
    public native int S();

    /**
     * Sets the factor, in 128ths, on the lightness of the faces' HSL colours when the model is next lit, the result
     * kept within 2..126: 64 halves the lightness, not the red, green and blue, before the light of {@link w} falls.
     */
    public native void X(int ambient);

    /**
     * Sets the contrast for the next lighting: the sun's part of the light is multiplied by 768 / contrast on smooth
     * faces and 512 / contrast on flat ones, so that 768 takes the sun's strengths as {@link w#B} gives them on smooth
     * faces and two thirds of them on flat ones, and 0 darkens every face to 0x040404.
     */
    public native void A(int contrast);

    /** Returns the ambient factor. */
    public native int Y();

    /** Returns the contrast. */
    public native int pa();

    /**
     * Fits the model at (x, y, z) to ground: mode 1 drapes, 2 bends, 3 tilts, 4 hangs from second, 5 spans both; mode 3
     * needs FM_TRANSFORM_X, FM_TRANSFORM_Y and FM_TRANSFORM_Z, the others FM_TRANSFORM_Y. In mode 2, b is the share of
     * the height, in 65536ths, up to which the model bends; in mode 3 it holds, from its low byte up, the base's width
     * and depth in 4s of units and its limits of pitch and roll in 64s of angle steps (0 for none). Nothing moves
     * unless the mesh lies over ground short of its last tiles in x and z and, in modes 1 to 3, the ground there is
     * not level at y; a second ground of another size raises IllegalArgumentException.
     */
    public native void da(int mode, int b, fa ground, fa second, int x, int y, int z);

    /**
     * Returns the model's shadow, or null if it has no faces; it is made in reuse if that is given and large enough.
     * Each vertex is moved along the light from its own y to 0, in the model's own axes, and the cells count from its
     * origin: lay it with {@link fa#H} at the point where the model is drawn. Needs FM_GETSHADOW, or raises
     * IllegalStateException "Can't getshadow if functionmask does not contain FM_GETSHADOW".
     */
    public native pa EA(pa reuse);

    /**
     * Returns {least x, greatest x, least y, greatest y, least depth, greatest depth} of the mesh's vertices at or
     * beyond the near distance, screen coordinates from the clip's corner, unrounded projections and depths each
     * truncated toward 0, a divisor below 1 projecting by depth; none there leaves MAX_VALUE and MIN_VALUE, and a
     * model without a mesh returns null. Faces are drawn between projections rounded to the nearest pixel instead
     * ({@link k#ia}), so an x or y here can be one off the corner that a face is drawn from.
     */
    public native int[] sa(qa matrix, int divisor);
}
