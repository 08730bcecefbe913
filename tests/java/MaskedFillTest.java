import java.util.Arrays;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;

/** The toolkit's stretched byte mask, its span fill and its masked line. */
class MaskedFillTest extends Fixture {
    private static final int NO_MODE = 3;

    private final PlainTarget target = new PlainTarget(this);

    @ParameterizedTest
    @ValueSource(ints = {OPAQUE, TRANSPARENT, ADDITIVE})
    void aByteMaskIsStretchedInTwoColours(int mode) {
        for (int round = 0; round < 2000; round++) {
            target.clipAtRandom();
            int maskWidth = between(1, 40);
            byte[] bytes = new byte[between(maskWidth, 30 * maskWidth)];
            IntStream.range(0, bytes.length).forEach(at -> bytes[at] = (byte) (between(0, 1) * random.nextInt()));
            int left = coordinate(-30, 60);
            int top = coordinate(-30, 40);
            int width = coordinate(-2, 90);
            int height = coordinate(-2, 70);
            int[] colours = {colour(), colour()};
            toolkit.K(left, top, width, height, colours[0], colours[1], bytes, maskWidth, mode);

            int writer = mode == TRANSPARENT && (colours[0] & colours[1]) >>> 24 == 255 ? OPAQUE : mode;
            PlainTarget.Shader stretched = (x, y, under) -> {
                long column = ((long) x - left) * ((maskWidth << 16) / width) >> 16;
                long row = ((long) y - top) * ((bytes.length / maskWidth << 16) / height) >> 16;
                return write(colours[bytes[(int) (row * maskWidth + column)] == 0 ? 0 : 1], under, writer);
            };
            target.assertDrawn(stretched.within(PlainPainter.rectangle(left, top, width, height)), "round " + round);
        }
    }

    /**
     * Steps of 32 bits wrap for a mask of 32,768 or more columns or rows. Each row gives the mask columns and rows that
     * the rectangle's columns and rows read, clipped or not; a rectangle that would read outside the mask draws nothing.
     */
    @ParameterizedTest
    @CsvSource(delimiter = ';', value = {
        "5; 2; 1; 6; 40000; 3; 0; 0 0 1 1 2 2",
        "5; 2; 4; 1; 2; 40000; 0 0 1 1; 0",
        // 70,000 << 16 wraps to 4,464 << 16, a fifth of which is 58,510,540.
        "0; 3; 5; 1; 70000; 1; 0 892 1785 2678 3571; 0",
        "-2; 3; 5; 1; 70000; 1; 0 892 1785 2678 3571; 0",
        // 100,000 << 16 wraps to -2,036,334,592, a third of which is -678,778,197: positions 0, 2^32 - 678,778,197...
        "6; 0; 3; 2; 100000; 2; 0 55178 44821; 0 1",
        "6; 1; 3; 2; 65536; 1; 0 0 0; 0 0",
        "0; 0; 2; 1; 40000; 1; ; ",
        "0; 0; 1; 2; 1; 40000; ; ",
    })
    void aWideOrTallMaskIsSteppedIn32Bits(int left, int top, int width, int height, int maskWidth, int maskRows,
            String columnsRead, String rowsRead) {
        int[] columns = numbers(columnsRead);
        int[] rows = numbers(rowsRead);
        int[] colours = {0xFF102030, 0xFF405060};
        // Once with the bytes read set and all others clear, once the other way round.
        for (int read = 0; read < 2; read++) {
            byte[] bytes = new byte[maskWidth * maskRows];
            Arrays.fill(bytes, (byte) (1 - read));
            for (int row : rows) {
                for (int column : columns) {
                    bytes[row * maskWidth + column] = (byte) read;
                }
            }
            toolkit.K(left, top, width, height, colours[0], colours[1], bytes, maskWidth, OPAQUE);
            if (columns.length == 0) {
                target.assertUnchanged("out of the mask");
            } else {
                int ink = colours[read];
                target.assertDrawn(ink(ink, OPAQUE).within(PlainPainter.rectangle(left, top, width, height)),
                        "reading " + (read == 1 ? "set" : "clear") + " bytes");
            }
        }
    }

    @Test
    void spansAreFilledWithoutBlending() {
        for (int round = 0; round < 1000; round++) {
            target.clipAtRandom();
            PlainMask spans = PlainMask.seeded(this);
            int left = coordinate(-30, 50);
            int top = coordinate(-30, 40);
            int colour = colour();
            toolkit.ra(colour, spans.bind(this), left, top);
            target.assertDrawn(ink(colour, OPAQUE).within(spans.at(left, top)), "round " + round);
        }
    }

    @ParameterizedTest
    @ValueSource(ints = {OPAQUE, TRANSPARENT, ADDITIVE})
    void aMaskedLineIsThePartOfALineInsideTheSpans(int mode) {
        for (int round = 0; round < 3000; round++) {
            target.clipAtRandom();
            PlainMask spans = PlainMask.seeded(this);
            int x0 = coordinate(-10, 75);
            int y0 = coordinate(-10, 55);
            // Often upright, level, or a single point.
            int x1 = between(0, 3) == 0 ? x0 : coordinate(-10, 75);
            int y1 = between(0, 3) == 0 ? y0 : coordinate(-10, 55);
            int left = coordinate(-10, 20);
            int top = coordinate(-15, 15);
            int colour = colour();
            toolkit.NA(x0, y0, x1, y1, colour, mode, spans.bind(this), left, top);
            target.assertDrawn(ink(colour, mode).within(PlainPainter.line(x0, y0, x1, y1)).within(spans.at(left, top)),
                    "%d, %d to %d, %d".formatted(x0, y0, x1, y1));
        }
    }

    @Test
    void aMaskWithANullArrayHasNoRows() {
        int[] some = {5, 5, 5};
        for (PlainMask spans : new PlainMask[] {new PlainMask(null, some), new PlainMask(some, null)}) {
            va mask = spans.bind(this);
            toolkit.ra(-1, mask, 0, 0);
            toolkit.NA(0, 0, 20, 0, -1, OPAQUE, mask, 0, 0);
        }
        target.assertUnchanged("no rows");
    }

    @Test
    void aByteMaskExaminesItsModeOnlyWhenVisibleButALineAlways() {
        va mask = PlainMask.seeded(this).bind(this);
        toolkit.K(WIDTH, 0, 4, 4, 1, 2, new byte[1], 1, NO_MODE);
        assertRaises(IllegalArgumentException.class, "", () -> toolkit.K(0, 0, 4, 4, 1, 2, new byte[1], 1, NO_MODE));
        assertRaises(IllegalArgumentException.class, "",
                () -> toolkit.K(0, 0, 4, 4, 1, 2, new byte[40000], 40000, NO_MODE));
        assertRaises(IllegalArgumentException.class, "", () -> toolkit.NA(-9, -9, -5, -7, 1, NO_MODE, mask, 0, 99));
        target.assertUnchanged("invalid mode");
    }

    @Test
    void missingAndMalformedMasksAreRefused() {
        assertMissing(() -> toolkit.K(0, 0, 4, 4, 1, 2, null, 1, OPAQUE));
        for (int maskWidth : new int[] {MIN, -1, 0, 5}) {
            assertRefused(() -> toolkit.K(0, 0, 4, 4, 1, 2, new byte[4], maskWidth, OPAQUE));
        }
        for (va absent : new va[] {null, new va()}) {
            assertMissing(() -> toolkit.ra(-1, absent, 0, 0));
            assertMissing(() -> toolkit.NA(0, 0, 9, 9, -1, OPAQUE, absent, 0, 0));
        }
        assertMissing(() -> new va().BA(null, pool, 0, 0, null, null));
        assertMissing(() -> new va().BA(toolkit, null, 0, 0, null, null));
        target.assertUnchanged("refused");
    }

    private static int[] numbers(String list) {
        return list == null ? new int[0] : Arrays.stream(list.split(" ")).mapToInt(Integer::parseInt).toArray();
    }

    private int coordinate(int low, int high) {
        return between(0, 19) > 0 ? between(low, high) : random.nextBoolean() ? MIN + between(0, 9) : MAX;
    }

    /** Every other one has full alpha, which changes what the transparent mode does. */
    private int colour() {
        return random.nextInt() | (random.nextBoolean() ? 0xFF000000 : 0);
    }

    private static PlainTarget.Shader ink(int colour, int mode) {
        return (x, y, under) -> PlainPainter.blend(colour, under, mode);
    }

    /** Unlike the other primitives, a byte mask treats alpha as it does the colour channels. */
    private static int write(int colour, int pixel, int mode) {
        int alpha = colour >>> 24;
        return mode == OPAQUE ? colour : PlainPainter.lanes(shift -> {
            int over = colour >> shift & 255;
            int under = pixel >> shift & 255;
            return mode == ADDITIVE ? Math.min(255, over + under) : (over * alpha + under * (256 - alpha)) / 256;
        });
    }
}
