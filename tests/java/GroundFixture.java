import java.util.Arrays;
import java.util.function.IntBinaryOperator;
import java.util.stream.IntStream;

/** Grounds of three tiles by three, and a camera that looks straight down on the middle tile, 32 pixels across. */
abstract class GroundFixture extends Fixture {
    static final int TILES = 3;
    static final int T = 128;
    static final int NONE = -1;
    static final int RGB = 0xffffff;

    // Unshaded, lightness 111 becomes 64, where the palette holds (22, 250, 29) and (22, 29, 250).
    static final int GREEN = hsl(21, 111);
    static final int BLUE = hsl(42, 111);
    /** GREEN without a texture: the white light and the blend toward the depth colour each take 1 off a channel. */
    static final int PLAIN_GREEN = 0x14f81b;
    /** GREEN in white light, (21, 249, 28), on the texels of GREY, which halve it. */
    static final int TEXTURED_GREEN = 0x0a7c0e;
    static final int GREY = 5;

    private static final int ALTITUDE = 512;
    private static final int UNITS_PER_PIXEL = 4;
    private static final int LEFT = 16;
    private static final int BOTTOM = 40;
    private static final int QUARTER_TURN = 4096;

    /** The arguments of {@link fa#pa}; as made, a green tile without a texture that casts a shadow. */
    static final class Tile {
        int[] x;
        int[] z;
        int[] colour;
        int[] texture;
        int[] lift;
        int[] depth;
        int[] mapColour;
        int[] scale;
        int depthColour;
        int depthScale;
        boolean castsShadow = true;

        Tile() {
            this(0, 0, T, 0, 0, T, T, 0, T, T, 0, T);
        }

        /** Takes the x and z of each corner in turn. */
        Tile(int... corners) {
            x = IntStream.range(0, corners.length / 2).map(i -> corners[2 * i]).toArray();
            z = IntStream.range(0, corners.length / 2).map(i -> corners[2 * i + 1]).toArray();
            colour = all(GREEN);
            texture = all(NONE);
        }

        /** Faces that share no vertex and all cross the diagonal x = z, then any further corners. */
        static Tile crowded(int faces, int... more) {
            IntStream corners = IntStream.rangeClosed(1, faces).flatMap(i -> IntStream.of(i, 0, T, i, i, T));
            return new Tile(IntStream.concat(corners, IntStream.of(more)).toArray());
        }

        int[] all(int value) {
            return IntStream.of(x).map(corner -> value).toArray();
        }

        Tile coloured(int hsl) {
            colour = all(hsl);
            return this;
        }

        Tile textured(int id) {
            texture = all(id);
            return this;
        }

        fa buildOn(fa ground, int tileX, int tileZ) {
            ground.pa(tileX, tileZ, x, lift, z, depth, colour, mapColour, texture, scale, depthColour, depthScale, 0,
                    castsShadow);
            return ground;
        }

        fa buildOn(fa ground) {
            return buildOn(ground, 1, 1);
        }
    }

    final k context = newContext(toolkit, 256, 256);
    final qa camera = newMatrix();

    GroundFixture() {
        setUp(toolkit);
        lookAt(1, 1);
        deliverGrey(GREY, 0, 0, false, 0);
    }

    /** Gives the toolkit the camera and a white light that is all ambient. */
    final void setUp(w viewer) {
        viewer.SA(camera);
        viewer.GA(LEFT, BOTTOM, ALTITUDE / UNITS_PER_PIXEL, ALTITUDE / UNITS_PER_PIXEL);
        viewer.B(RGB, 0, 0, 0, -1, 0);
        viewer.JA(1);
    }

    /** The camera stands one unit off the tile's corner, so that no rounding moves an edge to another pixel. */
    final void lookAt(int tileX, int tileZ) {
        camera.U(1 - T * tileX, ALTITUDE, -1 - T * tileZ);
        camera.ea(QUARTER_TURN);
    }

    final void deliverGrey(int id, int tint, int brightness, boolean texelAlpha, int kind) {
        int[] texels = new int[128 * 128];
        Arrays.fill(texels, 0xff808080);
        toolkit.J(id, tint, brightness, true, texelAlpha, false, 0, 0, kind, 0, 0, true, true, texels);
    }

    /** A colour of full saturation. */
    static int hsl(int hue, int lightness) {
        return hue << 10 | 7 << 7 | lightness;
    }

    static int[][] grid(IntBinaryOperator value) {
        return IntStream.rangeClosed(0, TILES)
                .mapToObj(x -> IntStream.rangeClosed(0, TILES).map(z -> value.applyAsInt(x, z)).toArray())
                .toArray(int[][]::new);
    }

    static int[][] level() {
        return grid((x, z) -> 0);
    }

    final fa newGround(int[][] heights, int[][] shading, int tileSize, int flags) {
        fa made = own(new fa(), fa::p);
        made.i(toolkit, pool, TILES, TILES, heights, shading, tileSize, 0, flags);
        return made;
    }

    final fa newGround(int flags) {
        return newGround(level(), level(), T, flags);
    }

    /** Places a green light over the middle tile that reaches that tile alone, with 73/256 at each of its corners. */
    static void placeLight(fa ground, int key, int side) {
        ground.a(key, 192, -64, 192, 192, 0x00ff00, new int[] {0, 0, 0, 0, side, 0, 0, 0, 0});
    }

    /** Cuts the middle tile along x = z, with a light that is still dark. */
    static void placeHalfLight(fa ground) {
        placeLight(ground, 1, 2);
    }

    /** Draws the middle tile on black and returns the frame. */
    final int[] draw(fa ground) {
        return draw(ground, 1, 1);
    }

    final int[] draw(fa ground, int tileX, int tileZ) {
        toolkit.t(0);
        context.W(ground, tileX, tileZ);
        return colours();
    }

    /** The target without its alpha bytes. */
    final int[] colours() {
        return IntStream.of(pixels()).map(pixel -> pixel & RGB).toArray();
    }

    final int trianglesOf(fa ground) {
        toolkit.OA();
        draw(ground);
        return toolkit.OA();
    }

    /** The frame's colour at a point of the tile in view. */
    static int at(int[] frame, int x, int z) {
        return frame[(BOTTOM - z / UNITS_PER_PIXEL) * WIDTH + LEFT + x / UNITS_PER_PIXEL];
    }

    static int green(int colour) {
        return colour >> 8 & 0xff;
    }

    /** Paints a square into a frame. */
    static int[] square(int[] frame, int left, int bottom, int side, int colour) {
        for (int row = bottom - side; row < bottom; row++) {
            Arrays.fill(frame, row * WIDTH + left, row * WIDTH + left + side, colour);
        }
        return frame;
    }

    static int[] black() {
        return new int[WIDTH * HEIGHT];
    }

    /** The frame of a level tile of one colour. */
    static int[] tileOf(int colour) {
        return square(black(), LEFT, BOTTOM, T / UNITS_PER_PIXEL, colour);
    }

    static void assertFrame(int[] expected, int[] actual) {
        assertImage(expected, actual, WIDTH, "frame");
    }
}
