import java.util.ArrayList;
import java.util.List;
import java.util.function.ToIntFunction;

/**
 * Builds a model from simple shapes, each of which takes the place, paint, layer and label that were last set. Shapes
 * are given in heights, which unlike y grow upward, and in degrees. Their front is the side toward -z.
 */
final class Mesh {
    static final int LAST_LAYER = 9;
    /** A layer whose faces go, by their depth, either before or after all those of layers 0 to 2. */
    static final int BY_DEPTH = 10;

    private static final int AMBIENT = 64;
    private static final int CONTRAST = 768;
    private static final byte CUBE_MAPPING = 2;
    /** A texture covers 128 units, in 64ths of a unit. */
    private static final int TEXTURE_SPAN = 128 * 64;
    // The columns of a vertex and of a face.
    private static final int X = 0, Y = 1, Z = 2, LABEL = 3;
    private static final int A = 0, B = 1, C = 2, TEXTURE = 3, COLOUR = 4, TRANSPARENCY = 5, LAYER = 6;

    private final List<int[]> vertices = new ArrayList<>();
    private final List<int[]> faces = new ArrayList<>();
    private int[] billboard;
    private int shiftX;
    private int shiftHeight;
    private int shiftZ;
    private double tilt;
    private double turn;
    private int texture;
    private int colour;
    private int transparency;
    private int layer;
    private int label;
    private double roughness;

    Mesh at(int x, int height, int z) {
        return at(x, height, z, 0, 0);
    }

    /** Shapes lean to the right by tilt, then move, and then swing from the front to the right by turn. */
    Mesh at(int x, int height, int z, double tilt, double turn) {
        shiftX = x;
        shiftHeight = height;
        shiftZ = z;
        this.tilt = Math.toRadians(tilt);
        this.turn = Math.toRadians(turn);
        return this;
    }

    /** The material, which may be null, is multiplied by the colour. */
    Mesh paint(Material material, int hue, int saturation, int lightness) {
        texture = material == null ? w.TEXTURE_NONE : material.ordinal();
        colour = Material.hsl(hue, saturation, lightness);
        return this;
    }

    /** From 0, opaque, to 255. */
    Mesh transparency(int transparency) {
        this.transparency = transparency;
        return this;
    }

    /** Layers up to LAST_LAYER are drawn in order whatever their depth, so a window stays on its wall. */
    Mesh layer(int layer) {
        this.layer = layer;
        return this;
    }

    /** Vertices with the same label are animated together. */
    Mesh label(int label) {
        this.label = label;
        return this;
    }

    /** The share of their radius by which turned shapes are dented. */
    Mesh roughness(double roughness) {
        this.roughness = roughness;
        return this;
    }

    /** Adds a turned shape; the profile is pairs of radius and height, from the bottom up. */
    Mesh lathe(int sides, int... profile) {
        int first = vertices.size();
        for (int i = 0; i < profile.length; i += 2) {
            for (int side = 0; side < sides; side++) {
                double angle = 2 * Math.PI * (side - 0.5) / sides;
                double dent = roughness * profile[i] * Noise.random(side, vertices.size());
                double radius = profile[i] - Math.abs(dent);
                vertex(radius * Math.sin(angle), profile[i + 1] + dent / 2, -radius * Math.cos(angle));
            }
        }
        for (int ring = first; ring + sides < vertices.size(); ring += sides) {
            join(ring, ring + sides, sides);
        }
        return this;
    }

    /** Adds a flat shape that faces the front; the outline is pairs of x and height, convex and counter-clockwise. */
    Mesh panel(int... outline) {
        int first = ring(outline, 0);
        for (int i = first + 2; i < vertices.size(); i++) {
            face(first, i - 1, i);
        }
        return this;
    }

    /** Adds the outline of a {@link #panel}, drawn out by halfDepth to the front and to the back. */
    Mesh prism(int halfDepth, int... outline) {
        int corners = outline.length / 2;
        int front = ring(outline, -halfDepth);
        int back = ring(outline, halfDepth);
        for (int i = 2; i < corners; i++) {
            face(front, front + i - 1, front + i);
            face(back, back + i, back + i - 1);
        }
        join(back, front, corners);
        return this;
    }

    /** Returns the outline of a rectangle. */
    static int[] rectangle(int left, int bottom, int right, int top) {
        return new int[] {left, bottom, right, bottom, right, top, left, top};
    }

    /** Gives the model its one billboard: a glow in the paint's colour, drawn in place of a face without area. */
    Mesh glow(int radius) {
        int centre = ring(new int[2], 0);
        billboard = new int[] {faces.size(), radius, radius, Material.GLOW.ordinal(), w.PREBLEND_MULTIPLY,
            w.BLEND_ADDITIVE, 1, -1};
        face(centre, centre, centre);
        return this;
    }

    /** Makes the model: flat shaded, with all its textures laid on from the six sides of one upright cube. */
    xa build(w toolkit, g pool) {
        int faceCount = faces.size();
        int[] span = {TEXTURE_SPAN};
        int[] noOffset = {0};
        xa model = new xa();
        model.P(toolkit, pool, vertices.size(), vertices.size(), ints(X), ints(Y), ints(Z), ints(LABEL), null,
                faceCount, shorts(A), shorts(B), shorts(C), bytes(face -> xa.FACE_FLAT), bytes(face -> face[LAYER]),
                bytes(face -> face[TRANSPARENCY]), new byte[faceCount], shorts(COLOUR), shorts(TEXTURE), null,
                (byte) 0, null,
                1, new byte[] {CUBE_MAPPING}, new short[1], new short[] {Short.MAX_VALUE}, new short[1],
                span, span, span, new byte[1], new byte[1], noOffset, noOffset, noOffset,
                null, 0, 0, xa.FM_ANIMATE_VERTICES | xa.FM_GETSHADOW, xa.MODELBUILD_POINTLIGHTS, AMBIENT, CONTRAST,
                billboard);
        return model;
    }

    private void vertex(double x, double height, double z) {
        double across = shiftX + x * Math.cos(tilt) + height * Math.sin(tilt);
        double up = shiftHeight + height * Math.cos(tilt) - x * Math.sin(tilt);
        double deep = shiftZ + z;
        vertices.add(new int[] {(int) Math.round(across * Math.cos(turn) - deep * Math.sin(turn)),
            (int) Math.round(-up), (int) Math.round(deep * Math.cos(turn) + across * Math.sin(turn)), label});
    }

    /** Adds the vertices of an outline and returns the index of the first. */
    private int ring(int[] outline, int z) {
        for (int i = 0; i < outline.length; i += 2) {
            vertex(outline[i], outline[i + 1], z);
        }
        return vertices.size() - outline.length / 2;
    }

    /** Adds the band of faces between two rings of vertices. */
    private void join(int lower, int upper, int corners) {
        for (int i = 0; i < corners; i++) {
            int next = (i + 1) % corners;
            face(lower + i, lower + next, upper + next);
            face(lower + i, upper + next, upper + i);
        }
    }

    private void face(int a, int b, int c) {
        faces.add(new int[] {a, b, c, texture, colour, transparency, layer});
    }

    private int[] ints(int column) {
        return vertices.stream().mapToInt(vertex -> vertex[column]).toArray();
    }

    private short[] shorts(int column) {
        short[] values = new short[faces.size()];
        for (int i = 0; i < values.length; i++) {
            values[i] = (short) faces.get(i)[column];
        }
        return values;
    }

    private byte[] bytes(ToIntFunction<int[]> field) {
        byte[] values = new byte[faces.size()];
        for (int i = 0; i < values.length; i++) {
            values[i] = (byte) field.applyAsInt(faces.get(i));
        }
        return values;
    }
}
