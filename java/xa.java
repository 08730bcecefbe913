/**
 * A model: a mesh of coloured or textured triangles, drawn through a render context ({@link k}).
 *
 * <p>Its function mask, a sum of FM_ constants, names what may still be done to it; the less it allows, the more the
 * model's copies share. Angles have 16,384 steps to the turn, and a scale of 128 leaves a size as it is. Colours are
 * 16-bit HSL: hue in the top 6 bits, then 3 of saturation and 7 of lightness.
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
    /** Allows animating vertices by label. */
    public static final int FM_ANIMATE_VERTICES = 0x20;
    /** Allows animating face colours by label. */
    public static final int FM_ANIMATE_COLOURS = 0x80;
    /** Allows animating face transparency by label. */
    public static final int FM_ANIMATE_ALPHA = 0x100;
    /** Allows animated rotations to turn the normals. */
    public static final int FM_ANIMATE_NORMALS = 0x200;
    /** Allows animating billboards by label. */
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
    /** Face type: not drawn, nor is its billboard, until FM_SHARELIGHT is removed. */
    public static final int FACE_HIDDEN = 2;

    /** Build flag: the toolkit's point lights shine on the model. */
    public static final int MODELBUILD_POINTLIGHTS = 0x10;
    /** Build flag: faces whose texture has per-texel alpha are built untextured. */
    public static final int MODELBUILD_STRIPTEXTURES = 0x40;

    /** Animation: puts the pivot at the vertices' mean position plus (a, b, c). */
    public static final int ANIM_ORIGIN = 0;
    /** Animation: moves vertices by (a, b, c). */
    public static final int ANIM_TRANSLATE = 1;
    /** Animation: turns vertices around the pivot, by a about x, b about y and c about z. */
    public static final int ANIM_ROTATE = 2;
    /** Animation: scales vertices from the pivot by (a, b, c). */
    public static final int ANIM_SCALE = 3;
    /** Animation: adds 8*a to the faces' transparency. */
    public static final int ANIM_ALPHA = 5;
    /** Animation: adds a to the faces' hue, b to their saturation and c to their lightness. */
    public static final int ANIM_COLOUR = 7;
    /** Animation: moves billboards by (a, b). */
    public static final int ANIM_BILLBOARD_TRANSLATE = 8;
    /** Animation: adds a to the billboards' angle. */
    public static final int ANIM_BILLBOARD_ROTATE = 9;
    /** Animation: scales billboards by (a, b). */
    public static final int ANIM_BILLBOARD_SCALE = 10;

    private long nativeid;

    /** Creates an empty model, to serve as the target or the cache of {@link #SA}. */
    public native void oa(w toolkit);

    /** Builds a model; the first boundsCount vertices are its mesh. Arrays of features it does not use may be null. */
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

    /** Copies this model into target: what functionMask may change goes into cache's storage, the rest is shared. */
    public native void SA(xa target, xa cache, int functionMask, boolean spareTypes, boolean prelight);

    /** Narrows the function mask; setting a bit that is clear raises IllegalArgumentException. */
    public native void D(int functionMask);

    /** Returns the function mask. */
    public native int RA();

    /** Begins an animation step by resetting the pivot; returns false if the model has no vertex labels. */
    public native boolean h();

    /** Ends an animation step, so that bounds and lighting catch up with it. */
    public native void KA();

    /** Applies an ANIM_ type to the labelled groups; rotations go z, x, y, or x, z, y if axisOrder is odd. */
    public native void va(int type, int[] labels, int a, int b, int c, int axisOrder, boolean normals);

    /** As {@link #va} for the members that match mask, in an optional frame whose entries have 15 fraction bits. */
    public native void aa(int type, int[] labels, int a, int b, int c, boolean normals, int mask, int[] frame);

    /** Applies an ANIM_ type to the whole model. */
    public native void za(int type, int a, int b, int c);

    /** Recolours every face of one HSL colour. */
    public native void q(int oldColour, int newColour);

    /** Retextures every face of one texture id. */
    public native void u(int oldTexture, int newTexture);

    /** Rotates the vertices about y. */
    public native void ma(int angle);

    /** Rotates the vertices and the normals about y. */
    public native void C(int angle);

    /** Rotates the vertices about x. */
    public native void W(int angle);

    /** Rotates the vertices and the normals about x. */
    public native void o(int angle);

    /** Rotates the vertices about z. */
    public native void K(int angle);

    /** Rotates the vertices and the normals about z. */
    public native void i(int angle);

    /** Moves the vertices. */
    public native void a(int dx, int dy, int dz);

    /** Mirrors the model in z, keeping its faces turned outward. */
    public native void L();

    /** Scales the vertices along each axis, in 128ths. */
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

    /** Sets the factor, in 128ths, on the faces' lightness when the model is next lit. */
    public native void X(int ambient);

    /** Sets the divisor of the sun's strength when the model is next lit: larger is flatter. */
    public native void A(int contrast);

    /** Returns the ambient factor. */
    public native int Y();

    /** Returns the contrast. */
    public native int pa();

    /** Fits the model at (x, y, z) to ground: mode 1 drapes, 2 bends, 3 tilts, 4 hangs from second, 5 spans both. */
    public native void da(int mode, int b, fa ground, fa second, int x, int y, int z);

    /** Returns the model's shadow, or null; it is made in reuse if that is given and large enough. */
    public native pa EA(pa reuse);

    /** Returns the least and greatest screen x, screen y and depth of the placed mesh, or null if there is no mesh. */
    public native int[] sa(qa matrix, int divisor);
}
