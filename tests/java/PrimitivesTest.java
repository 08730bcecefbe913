import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTimeout;

import java.time.Duration;
import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.IntConsumer;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.EnumSource;
import org.junit.jupiter.params.provider.ValueSource;

class PrimitivesTest extends Fixture {
    enum Primitive { CLEAR, RECTANGLE, ROW, COLUMN, LINE, CIRCLE }

    private static final int[] EXTREMES = {MIN, MIN + 1, -70_000, -1, 0, 20, 40_000, MAX - 1, MAX};

    private int[] expected;

    @BeforeEach
    void startFromNoise() {
        expected = fillWithNoise();
    }

    @ParameterizedTest
    @CsvSource({
        "0, 12345678, ffffffff, 12345678",
        "1, 80ff0000, ff0000ff, 807f007f", "1, ff102030, 11ffffff, ff102030", "1, 00ffffff, ff102030, 00102030",
        "2, 80c08040, 90808080, 10ffffc0",
    })
    void blendModes(int mode, String colour, String under, String result) {
        toolkit.t(Integer.parseUnsignedInt(under, 16));
        toolkit.P(0, 0, 1, 1, Integer.parseUnsignedInt(colour, 16), mode);
        assertEquals(result, "%08x".formatted(pixel(0, 0)));
    }

    @Test
    void smallShapesHaveTheirKnownRows() {
        assertRowLengths(() -> toolkit.A(10, 5, 0, 0, 1, ADDITIVE), 1, 2, 2, 2, 2, 2);
        assertRowLengths(() -> toolkit.ZA(9, 0, 0, 1, ADDITIVE), 1);
        assertRowLengths(() -> toolkit.ZA(9, 2, 2, 1, ADDITIVE), 5, 5, 5, 5, 5);
        assertRowLengths(() -> toolkit.ZA(9, 3, -3, 1, ADDITIVE), 5, 7, 7, 7, 7, 7, 5);
    }

    @ParameterizedTest
    @EnumSource
    void seededClippedDrawsMatchThePlainPainter(Primitive primitive) {
        for (int round = 0; round < 3000; round++) {
            toolkit.ba(between(-20, 40), between(-20, 30), between(25, 90), between(15, 70));
            check(primitive, between(-30, 90), between(-30, 70), between(-30, 90), between(-30, 70));
        }
    }

    @ParameterizedTest
    @EnumSource(names = {"RECTANGLE", "ROW", "COLUMN", "LINE"})
    void extremeCoordinatesAreClipped(Primitive primitive) {
        toolkit.ba(3, 2, WIDTH - 4, HEIGHT - 5);
        forEachExtreme(at -> check(primitive, at[0], at[1], at[2], at[3]));
    }

    @Test
    void longLinesThroughTheTargetKeepTheirCourse() {
        for (int round = 0; round < 2000; round++) {
            int reach = 1 << between(8, 22);
            int dx = between(-reach, reach);
            int dy = between(-reach, reach);
            check(Primitive.LINE, 30 - dx, 20 - dy, 30 + dx, 20 + dy);
        }
    }

    @ParameterizedTest
    @ValueSource(ints = {500, 32_767, 32_768, 46_341, 70_000, 3_000_000})
    void theRimOfALargeCircleCrossesTheTarget(int radius) {
        for (int degrees = 0; degrees < 360; degrees += 5) {
            int cx = WIDTH / 2 + (int) (radius * Math.cos(Math.toRadians(degrees)));
            int cy = HEIGHT / 2 + (int) (radius * Math.sin(Math.toRadians(degrees)));
            check(Primitive.CIRCLE, cx, cy, radius, 0);
        }
    }

    /** Too large for the plain painter, whose steps are as many as the radius. */
    @ParameterizedTest
    @CsvSource({
        "30, 20, 2147483647, true", "30, 20, -2147483648, true",
        "1500000000, 1500000000, 2147483647, true", "-1500000000, -1500000000, -2147483648, true",
        "1600000000, 1600000000, 2147483647, false", "-2147483648, -2000000000, -2147483648, false",
    })
    void theLargestCirclesCoverAllOrNothing(int cx, int cy, int radius, boolean covers) {
        toolkit.ZA(cx, cy, radius, 1, OPAQUE);
        if (covers) {
            Arrays.fill(expected, 1);
        }
        assertPixels(expected, "circle");
    }

    /** Walking what is out of sight would take about a second for each of these thousands of draws. */
    @ParameterizedTest
    @EnumSource
    void noTimeIsSpentOutsideTheClip(Primitive primitive) {
        forEachExtreme(at -> assertTimeout(Duration.ofMillis(500), () -> draw(primitive, at, 1, ADDITIVE)));
    }

    @ParameterizedTest
    @EnumSource
    void noTimeIsSpentOnATargetWithoutPixels(Primitive primitive) {
        for (b endless : new b[] {newCanvas(toolkit, 0, MAX), newCanvas(toolkit, MAX, 0)}) {
            toolkit.e(endless);
            noTimeIsSpentOutsideTheClip(primitive);
        }
    }

    @ParameterizedTest
    @EnumSource
    void anInvertedClipHidesEverything(Primitive primitive) {
        for (int[] edges : new int[][] {{MAX, MAX, MIN, MIN}, {MAX, 0, MIN, HEIGHT}, {0, MAX, WIDTH, MIN}}) {
            toolkit.ba(edges[0], edges[1], edges[2], edges[3]);
            forEachExtreme(at -> draw(primitive, at, 1, OPAQUE));
        }
        assertPixels(expected, primitive.name());
    }

    @ParameterizedTest
    @ValueSource(ints = {-1, 3, 256})
    void aBadModeIsIgnoredOnlyByRowsAndColumnsThatLieOutsideTheClip(int badMode) {
        toolkit.ba(10, 10, 20, 20);
        List<IntConsumer> refused = List.of(
                mode -> toolkit.P(12, 12, 3, 3, 1, mode), mode -> toolkit.P(99, 99, 0, 0, 1, mode),
                mode -> toolkit.ZA(15, 15, 3, 1, mode), mode -> toolkit.ZA(99, 99, 3, 1, mode),
                mode -> toolkit.ma(99, 10, 0, 1, mode), mode -> toolkit.IA(19, 99, 0, 1, mode),
                mode -> toolkit.A(90, 19, 99, 19, 1, mode), mode -> toolkit.A(10, 90, 10, 99, 1, mode),
                mode -> toolkit.A(99, 15, 99, 15, 1, mode), mode -> toolkit.A(90, 90, 99, 95, 1, mode));
        for (IntConsumer call : refused) {
            assertRaises(IllegalArgumentException.class, "", () -> call.accept(badMode));
        }
        for (int outside : new int[] {9, 20}) {
            toolkit.ma(10, outside, 5, 1, badMode);
            toolkit.IA(outside, 10, 5, 1, badMode);
            toolkit.A(10, outside, 15, outside, 1, badMode);
            toolkit.A(outside, 10, outside, 15, 1, badMode);
        }
        assertPixels(expected, "bad mode");
    }

    private static void forEachExtreme(Consumer<int[]> action) {
        int n = EXTREMES.length;
        for (int i = 0; i < n * n * n * n; i++) {
            action.accept(new int[] {EXTREMES[i % n], EXTREMES[i / n % n], EXTREMES[i / n / n % n],
                EXTREMES[i / n / n / n]});
        }
    }

    /** Draws in a seeded colour and mode, and compares the whole target with the plain painter's. */
    private void check(Primitive primitive, int... at) {
        int[] alphas = {0, 255, between(1, 254), between(1, 254)};
        int colour = alphas[between(0, 3)] << 24 | random.nextInt(1 << 24);
        int mode = primitive == Primitive.CLEAR ? OPAQUE : between(OPAQUE, ADDITIVE);
        int[] clip = clip();
        draw(primitive, at, colour, mode);
        PlainPainter.paint(expected, WIDTH, clip, shape(primitive, at, clip), colour, mode);
        assertPixels(expected, primitive + Arrays.toString(at) + " mode " + mode + " clip " + Arrays.toString(clip));
    }

    private void draw(Primitive primitive, int[] at, int colour, int mode) {
        switch (primitive) {
            case CLEAR -> toolkit.t(colour);
            case RECTANGLE -> toolkit.P(at[0], at[1], at[2], at[3], colour, mode);
            case ROW -> toolkit.ma(at[0], at[1], at[2], colour, mode);
            case COLUMN -> toolkit.IA(at[0], at[1], at[2], colour, mode);
            case LINE -> toolkit.A(at[0], at[1], at[2], at[3], colour, mode);
            case CIRCLE -> toolkit.ZA(at[0], at[1], at[2], colour, mode);
        }
    }

    private static PlainPainter.Shape shape(Primitive primitive, int[] at, int[] clip) {
        return switch (primitive) {
            case CLEAR -> (x, y) -> true;
            case RECTANGLE -> PlainPainter.rectangle(at[0], at[1], at[2], at[3]);
            case ROW -> PlainPainter.rectangle(at[0], at[1], at[2], 1);
            case COLUMN -> PlainPainter.rectangle(at[0], at[1], 1, at[2]);
            case LINE -> PlainPainter.line(at[0], at[1], at[2], at[3]);
            case CIRCLE -> PlainPainter.circle(at[0], at[1], at[2], clip[1], clip[3]);
        };
    }

    /** The drawing adds 1 to each pixel it covers, so a row's sum is its length. */
    private void assertRowLengths(Runnable drawing, int... lengths) {
        toolkit.t(0);
        drawing.run();
        int[] sums = IntStream.range(0, HEIGHT).map(y -> IntStream.of(toolkit.sa(0, y, WIDTH, 1)).sum()).toArray();
        assertArrayEquals(Arrays.copyOf(lengths, HEIGHT), sums);
    }
}
