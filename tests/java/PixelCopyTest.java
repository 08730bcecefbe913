import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class PixelCopyTest extends Fixture {
    private final int[] image = fillWithNoise();

    @Test
    void copiesIgnoreTheClipAndStopAtTheTargetsEdges() {
        toolkit.ba(10, 10, 12, 12);
        for (int round = 0; round < 2000; round++) {
            int x = coordinate(WIDTH);
            int y = coordinate(HEIGHT);
            int width = between(0, WIDTH + 30);
            int height = between(0, HEIGHT + 30);
            String what = "%d x %d at (%d, %d)".formatted(width, height, x, y);

            // A scanline shorter than a row repeats pixels, and a negative one reads from the bottom up.
            int scanline = between(-width - 5, width + 5);
            int rowsSpan = Math.max(0, height - 1) * scanline;
            int offset = between(0, 9) + Math.max(0, -rowsSpan);
            int[] source = noise(offset + Math.max(0, rowsSpan) + width);

            int[] before = new int[width * height];
            for (int i = 0; i < before.length; i++) {
                long column = (long) x + i % width;
                long row = (long) y + i / width;
                if (column >= 0 && column < WIDTH && row >= 0 && row < HEIGHT) {
                    int at = (int) (row * WIDTH + column);
                    before[i] = image[at];
                    image[at] = source[offset + i / width * scanline + i % width];
                }
            }
            assertImage(before, toolkit.sa(x, y, width, height), width, "reading " + what);
            toolkit.f(x, y, width, height, source, offset, scanline);
            assertPixels(image, "writing " + what);
        }
    }

    @ParameterizedTest
    @CsvSource({
        "4, 4, 1, 4", "4, 4, 0, 5", "4, 4, -1, 4", "4, 4, 11, -4",
        "4, 4, 2147483647, 4", "4, 5, 0, 1073741824", "4, 3, 0, -2147483648",
    })
    void aWriteThatLeavesItsSixteenSourcePixelsIsRefusedWhole(int width, int height, int offset, int scanline) {
        assertRefused(() -> toolkit.f(0, 0, width, height, new int[16], offset, scanline));
        assertPixels(image, "refused write");
    }

    @Test
    void aReadNeedsASizeThatAnArrayCanHave() {
        assertRefused(() -> toolkit.sa(0, 0, -1, 1));
        assertRefused(() -> toolkit.sa(0, 0, 1, -1));
        assertRefused(() -> toolkit.sa(0, 0, -2, -2));
        assertThrowsExactly(OutOfMemoryError.class, () -> toolkit.sa(0, 0, 1 << 16, 1 << 16));
        assertThrowsExactly(OutOfMemoryError.class, () -> toolkit.sa(0, 0, MAX, 1));
        assertArrayEquals(new int[0], toolkit.sa(0, 0, 0, MAX));
    }

    /** Mostly near the target, now and then where adding a size would overflow. */
    private int coordinate(int size) {
        return switch (random.nextInt(20)) {
            case 0 -> MIN + between(0, 20);
            case 1 -> MAX - between(0, 20);
            default -> between(-30, size + 5);
        };
    }
}
