import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** A render context's life, and the two things it draws without a model. */
final class ScreenSpaceTest extends Fixture {
    private static final int INK = 0x80C04020;

    private final k context = newContext(toolkit, 0, 0);

    @Test
    void isBoundOnlyWhenItsCapacitiesCanBeHad() {
        k made = own(new k(), k::p);
        assertRefused(() -> made.ya(toolkit, -1, 0));
        assertRefused(() -> made.ya(toolkit, 0, -1));
        assertRaises(OutOfMemoryError.class, "native(SIA)", () -> made.ya(toolkit, 0, MAX));
        assertMissing(() -> made.ya(null, 0, 0));
        assertEquals(0, made.Q());
        made.ya(toolkit, MAX, 0);
        assertNotEquals(0, made.Q());
        assertEquals(made.Q(), made.GA());
    }

    @ParameterizedTest
    @CsvSource({
        "10, 5, 20, 5, 4,   10, 3, 10, 4",
        "20, 5, 10, 5, 3,   10, 3, 10, 4",
        "10, 5, 20, 5, 1,   10, 4, 10, 2",
        "5, 10, 5, 20, 4,   3, 10, 4, 10",
    })
    void aThickLineIsInTargetPixels(int x0, int y0, int x1, int y1, int thickness, int x, int y, int w, int h) {
        toolkit.P(x, y, w, h, INK, OPAQUE);
        int[] rectangle = pixels();
        toolkit.t(0);
        toolkit.ba(2, 1, WIDTH, HEIGHT);
        toolkit.OA();
        context.q(toolkit, x0, y0, x1, y1, INK, thickness, 0);
        context.q(toolkit, 30, 30, 30, 30, INK, thickness, 0);
        assertPixels(rectangle, "line");
        assertEquals(2, toolkit.OA());
    }

    /**
     * A line's length is the larger of |dx| and |dy| in 32 bits, where |MIN| is MIN: a line MIN long on one axis and
     * not at all on the other has no length. One MIN long on both is MIN long, and its two triangles have no width.
     */
    @ParameterizedTest
    @CsvSource({
        "0, 5, -2147483648, 5, 0",
        "2147483647, 5, -1, 5, 0",
        "5, 0, 5, -2147483648, 0",
        "-2147483648, -2147483648, 0, 0, 2",
    })
    void aLineIsMeasuredIn32Bits(int x0, int y0, int x1, int y1, int triangles) {
        toolkit.OA();
        context.q(toolkit, x0, y0, x1, y1, INK, 4, 0);
        assertEquals(triangles, toolkit.OA());
        assertPixels(new int[WIDTH * HEIGHT], "nothing");
    }

    @Test
    void aTriangleIsInPixelsFromTheClipsCorner() {
        toolkit.ba(20, 10, WIDTH, HEIGHT);
        context.YA(0, 0, 4, 0, 0, 4, INK, INK, INK);
        int[] expected = new int[WIDTH * HEIGHT];
        for (int y = 0; y < 4; y++) {
            for (int x = 0; x < 4 - y; x++) {
                expected[(10 + y) * WIDTH + 20 + x] = INK;
            }
        }
        assertPixels(expected, "triangle");
    }

    @Test
    void withoutATargetTrianglesAreCountedButNotDrawn() {
        toolkit.e(null);
        toolkit.OA();
        context.YA(0, 0, 40, 0, 0, 40, INK, INK, INK);
        context.q(toolkit, MIN, MIN, 0, MAX, INK, MAX, 0);
        assertPixels(new int[WIDTH * HEIGHT], "nothing");
        assertEquals(3, toolkit.OA());
        assertEquals(0, toolkit.OA());
    }
}
