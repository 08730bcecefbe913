import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.function.IntBinaryOperator;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.function.Executable;

/** A camera that looks along z at a model 512 units away, where a unit is a pixel. */
abstract class ModelFixture extends GroundFixture {
    static final int CENTRE_X = 32;
    static final int CENTRE_Y = 22;
    static final int DEPTH = 512;
    static final int QUARTER = 4096;
    static final int PERSPECTIVE = -1;

    // The palette holds (250, 41, 22), (22, 250, 29) and (22, 29, 250); the white light takes 1 off each channel.
    static final int MID_RED = hsl(0, 64);
    static final int MID_GREEN = hsl(21, 64);
    static final int MID_BLUE = hsl(42, 64);
    static final int LIT_RED = 0xf92815;
    static final int LIT_GREEN = 0x15f91c;
    static final int LIT_BLUE = 0x151cf9;
    /** In white light, 252 in every channel. */
    static final int WHITE = 127;

    /** A texture that the cache does not have. */
    static final int UNKNOWN = 40000;

    final qa identity = newMatrix();
    final qa place = newMatrix();

    ModelFixture() {
        camera.v();
        toolkit.GA(CENTRE_X, CENTRE_Y, DEPTH, DEPTH);
        place.U(0, 0, DEPTH);
    }

    /** A square of 16 units around the origin. */
    static ModelParts card(int colour) {
        return new ModelParts().rectangle(-8, -8, 8, 8, 0, colour);
    }

    final xa build(ModelParts parts) {
        return build(parts, pool);
    }

    final xa build(ModelParts parts, g in) {
        return own(parts.build(toolkit, in), xa::p);
    }

    final xa newEmptyModel() {
        xa made = own(new xa(), xa::p);
        made.oa(toolkit);
        return made;
    }

    /** Delivers an opaque texture whose texels follow from their column and row. */
    final void deliver(int id, boolean wraps, boolean hiddenOnModels, IntBinaryOperator texel) {
        int[] texels = IntStream.range(0, 128 * 128).map(i -> texel.applyAsInt(i % 128, i / 128)).toArray();
        toolkit.J(id, 0, 0, true, false, hiddenOnModels, 0, 0, 0, 0, 0, wraps, wraps, texels);
    }

    /** Runs the drawing on black and returns the frame. */
    final int[] frameOf(Runnable drawing) {
        toolkit.t(0);
        drawing.run();
        return colours();
    }

    final int[] draw(xa model) {
        return frameOf(() -> context.MA(model, place, null, 0));
    }

    final int[] draw(ModelParts parts) {
        return draw(build(parts));
    }

    /** The frame's colour at a pixel counted from the centre. */
    static int seen(int[] frame, int x, int y) {
        return frame[(CENTRE_Y + y) * WIDTH + CENTRE_X + x];
    }

    /** Paints a rectangle, counted from the centre, into a frame. */
    static int[] paint(int[] frame, int left, int top, int right, int bottom, int colour) {
        for (int row = CENTRE_Y + top; row < CENTRE_Y + bottom; row++) {
            Arrays.fill(frame, row * WIDTH + CENTRE_X + left, row * WIDTH + CENTRE_X + right, colour);
        }
        return frame;
    }

    static int[] cardOf(int colour) {
        return paint(black(), -8, -8, 8, 8, colour);
    }

    /** The x, y and z of the model's export vertices. */
    final int[] vertices(xa model, int count) {
        int[] out = new int[3 * count];
        context.U(model, out, identity);
        return out;
    }

    static int[] numbers(String list) {
        return Stream.of(list.trim().split(" +")).mapToInt(Integer::parseInt).toArray();
    }

    /** The sine tables are not exact and coordinates are truncated, so a turned point may be out by one. */
    static void assertWithin(int slack, int[] expected, int[] actual) {
        assertEquals(expected.length, actual.length);
        for (int i = 0; i < expected.length; i++) {
            assertEquals(expected[i], actual[i], slack, Arrays.toString(actual));
        }
    }

    /** The function mask does not allow the call. */
    static void assertForbidden(Executable call) {
        assertRaises(IllegalStateException.class, "", call);
    }
}
