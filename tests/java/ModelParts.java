import java.util.Arrays;
import java.util.stream.IntStream;

/** The arguments of {@link xa#P}, under the same names. As made, an empty mesh that allows every function. */
final class ModelParts {
    static final int ALL_FUNCTIONS = 0x5f7bf;

    static final int PLANAR = 0;
    static final int CYLINDRICAL = 1;
    static final int CUBE = 2;
    static final int SPHERICAL = 3;

    int vertexCount;
    int boundsCount;
    int[] x = {};
    int[] y = {};
    int[] z = {};
    int[] vertexLabels;
    short[] vertexMasks;

    int faceCount;
    short[] faceA = {};
    short[] faceB = {};
    short[] faceC = {};
    byte[] faceTypes;
    byte[] priorities;
    byte[] alphas;
    byte[] faceSpaces;
    short[] colours = {};
    short[] textureIds;
    int[] faceLabels;
    byte defaultPriority = -1;
    short[] faceMasks;

    int spaceCount;
    byte[] spaceTypes = {};
    short[] spaceP = {};
    short[] spaceM = {};
    short[] spaceN = {};
    int[] spaceScaleX = {};
    int[] spaceScaleY = {};
    int[] spaceScaleZ = {};
    byte[] spaceAngles = {};
    byte[] spaceUvRotations = {};
    int[] spaceOffset0 = {};
    int[] spaceOffset1 = {};
    int[] spaceOffset2 = {};

    int[] exportIndices;
    int exportTriangles;
    int exportPoints;
    int functionMask = ALL_FUNCTIONS;
    int buildFlags;
    int ambient = 128;
    int contrast = 768;
    int[] billboards;

    /**
     * An octahedron of radius 20 and one extra point, with every array in use to its last entry. Faces 0 to 3 look
     * toward -z; face 3 carries a billboard, and so does the hidden face 7.
     */
    static ModelParts everything(int texture) {
        ModelParts parts = new ModelParts().vertex(0, 0, -20).vertex(-20, 0, 0).vertex(0, 20, 0).vertex(20, 0, 0)
                .vertex(0, -20, 0).vertex(0, 0, 20).point(5, -30, 7);
        parts.vertexLabels = new int[] {0, 1, 1, 2, 2, -1, 0};
        parts.vertexMasks = shorts(1, 2, 3, 1, 2, 3, 1);

        parts.faceCount = 8;
        parts.faceA = shorts(0, 0, 0, 0, 5, 5, 5, 5);
        parts.faceB = shorts(1, 2, 3, 4, 2, 3, 4, 1);
        parts.faceC = shorts(2, 3, 4, 1, 1, 2, 3, 4);
        parts.faceTypes = bytes(0, xa.FACE_FLAT, 0, xa.FACE_FLAT, 0, 0, 0, xa.FACE_HIDDEN);
        parts.priorities = bytes(0, 1, 3, 6, 8, 10, 11, 2);
        parts.alphas = bytes(0, 0, 100, 0, 0, 50, 0, 0);
        parts.faceSpaces = bytes(0, 1, -1, -1, 2, 3, -1, -1);
        parts.colours = shorts(0x03c0, 0x23c0, 0x43c0, 0x63c0, 0x83c0, 0xa3c0, 0xc3c0, 0xe3c0);
        parts.textureIds = shorts(texture, texture, -1, -1, texture, texture, texture, -1);
        parts.faceLabels = new int[] {0, 1, 0, 1, 2, 2, -1, 0};
        parts.faceMasks = shorts(1, 2, 3, 1, 2, 3, 1, 2);

        parts.space(PLANAR, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0);
        parts.space(CYLINDRICAL, 0, 32767, 0, 512, 4096, 2048, 16, 1, 32, 0, 0);
        parts.space(SPHERICAL, 100, 20000, 300, 1024, 512, 2048, 32, 2, 64, 0, 0);
        parts.space(CUBE, 0, 0, 32767, 4096, 2048, 1024, 48, 3, 16, 32, 48);

        parts.exportIndices = new int[] {0, 1, 2, 6};
        parts.exportTriangles = 1;
        parts.exportPoints = 1;
        parts.buildFlags = xa.MODELBUILD_POINTLIGHTS;
        parts.billboards = new int[] {
            3, 4, 3, texture, w.PREBLEND_MULTIPLY, w.BLEND_TRANSPARENT, 0,
            7, 12, 9, texture, w.PREBLEND_NONE, w.BLEND_ADDITIVE, 1,
            0, 1};
        return parts;
    }

    /** The caller finalizes the model. */
    xa build(w toolkit, g pool) {
        return buildInto(new xa(), toolkit, pool);
    }

    xa buildInto(xa model, w toolkit, g pool) {
        model.P(toolkit, pool, vertexCount, boundsCount, x, y, z, vertexLabels, vertexMasks, faceCount, faceA, faceB,
                faceC, faceTypes, priorities, alphas, faceSpaces, colours, textureIds, faceLabels, defaultPriority,
                faceMasks, spaceCount, spaceTypes, spaceP, spaceM, spaceN, spaceScaleX, spaceScaleY, spaceScaleZ,
                spaceAngles, spaceUvRotations, spaceOffset0, spaceOffset1, spaceOffset2, exportIndices, exportTriangles,
                exportPoints, functionMask, buildFlags, ambient, contrast, billboards);
        return model;
    }

    ModelParts vertex(int atX, int atY, int atZ) {
        boundsCount = point(atX, atY, atZ).vertexCount;
        return this;
    }

    /** Adds a point that is no part of the mesh, unless a vertex follows it. */
    ModelParts point(int atX, int atY, int atZ) {
        x = plus(x, atX);
        y = plus(y, atY);
        z = plus(z, atZ);
        vertexCount++;
        return this;
    }

    /** Fills the mesh up to this many vertices with ones at the origin. */
    ModelParts paddedTo(int vertices) {
        x = Arrays.copyOf(x, vertices);
        y = Arrays.copyOf(y, vertices);
        z = Arrays.copyOf(z, vertices);
        vertexCount = boundsCount = vertices;
        return this;
    }

    /** Adds the same face several times. It is seen from where its corners run anticlockwise. */
    ModelParts faces(int count, int a, int b, int c, int colour) {
        faceA = plus(faceA, a, count);
        faceB = plus(faceB, b, count);
        faceC = plus(faceC, c, count);
        colours = plus(colours, colour, count);
        faceCount += count;
        return this;
    }

    /** Adds a face over the last three vertices. */
    ModelParts face(int colour) {
        return faces(1, vertexCount - 3, vertexCount - 2, vertexCount - 1, colour);
    }

    /** Adds two faces over the last four vertices: the top left, bottom left, top right and bottom right. */
    ModelParts quad(int colour) {
        int first = vertexCount - 4;
        return faces(1, first, first + 1, first + 2, colour).faces(1, first + 2, first + 1, first + 3, colour);
    }

    /** Adds a quad that looks toward -z. */
    ModelParts rectangle(int left, int top, int right, int bottom, int atZ, int colour) {
        return vertex(left, top, atZ).vertex(left, bottom, atZ).vertex(right, top, atZ).vertex(right, bottom, atZ)
                .quad(colour);
    }

    /** Adds a texture space: one entry for each of the twelve arrays, in their order. */
    ModelParts space(int... entries) {
        spaceTypes = plus(spaceTypes, entries[0]);
        spaceP = plus(spaceP, entries[1], 1);
        spaceM = plus(spaceM, entries[2], 1);
        spaceN = plus(spaceN, entries[3], 1);
        spaceScaleX = plus(spaceScaleX, entries[4]);
        spaceScaleY = plus(spaceScaleY, entries[5]);
        spaceScaleZ = plus(spaceScaleZ, entries[6]);
        spaceAngles = plus(spaceAngles, entries[7]);
        spaceUvRotations = plus(spaceUvRotations, entries[8]);
        spaceOffset0 = plus(spaceOffset0, entries[9]);
        spaceOffset1 = plus(spaceOffset1, entries[10]);
        spaceOffset2 = plus(spaceOffset2, entries[11]);
        spaceCount++;
        return this;
    }

    /** Gives every face so far the texture. */
    ModelParts textured(int id) {
        textureIds = plus(new short[0], id, faceCount);
        return this;
    }

    /** Exports every vertex so far as a point. */
    ModelParts exported() {
        exportIndices = IntStream.range(0, vertexCount).toArray();
        exportPoints = vertexCount;
        return this;
    }

    ModelParts allowing(int functions) {
        functionMask = functions;
        return this;
    }

    static byte[] bytes(int... values) {
        byte[] narrowed = new byte[values.length];
        IntStream.range(0, values.length).forEach(i -> narrowed[i] = (byte) values[i]);
        return narrowed;
    }

    static short[] shorts(int... values) {
        short[] narrowed = new short[values.length];
        IntStream.range(0, values.length).forEach(i -> narrowed[i] = (short) values[i]);
        return narrowed;
    }

    private static int[] plus(int[] array, int value) {
        return IntStream.concat(IntStream.of(array), IntStream.of(value)).toArray();
    }

    private static byte[] plus(byte[] array, int value) {
        byte[] longer = Arrays.copyOf(array, array.length + 1);
        longer[array.length] = (byte) value;
        return longer;
    }

    private static short[] plus(short[] array, int value, int times) {
        short[] longer = Arrays.copyOf(array, array.length + times);
        Arrays.fill(longer, array.length, longer.length, (short) value);
        return longer;
    }
}
