import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.EnumSource;
import org.junit.jupiter.params.provider.ValueSource;

/** How pixels get into a sprite, and what it tells about itself. */
class SpriteDataTest extends Fixture {
    private static final int COLUMNS = 13;
    private static final int ROWS = 9;

    /** Offset, scanline, width and height that reach outside an array of eight. */
    private static final int[][] BEYOND_EIGHT = {
        {2, 5, 2, 2}, {-1, 2, 2, 2}, {1, -2, 2, 2}, {MAX, 1, 2, 2}, {0, MAX, 2, 3}, {0, MIN, 2, 3}, {0, 0, 9, 1},
    };

    private final int[] image = fillWithNoise();

    @Test
    void onlyA24BitSpriteConvertsItsArray() {
        int[] argb = {9, 0xFF123456, 0xFF000000, 0xFE123456, 9, 0x80FFFFFF, 0, -1};
        ca rgb = own(new ca(), ca::p);
        rgb.e(toolkit, pool, argb, 1, 4, 3, 2);
        assertArrayEquals(new int[] {0x123456, 1, 0, 0, 0, 0xFFFFFF}, new AnySprite(rgb).words(this));

        v flipped = own(new v(), v::p);
        flipped.ta(toolkit, pool, argb, 5, -4, 3, 2);
        int[] unchanged = {0x80FFFFFF, 0, -1, 0xFF123456, 0xFF000000, 0xFE123456};
        assertArrayEquals(unchanged, new AnySprite(flipped).words(this));
    }

    @Test
    void indicesAreUnsignedAndThoseWithoutAnEntryDrawZero() {
        byte[] indices = {9, 0, 1, (byte) 199, 9, (byte) 200, -1, 2};
        int[] palette = noise(200);
        q sprite = own(new q(), q::p);
        sprite.DA(toolkit, pool, palette, indices, 1, 4, 3, 2);
        int[] expected = {palette[0], palette[1], palette[199], 0, 0, palette[2]};
        assertArrayEquals(expected, new AnySprite(sprite).words(this));

        sprite.DA(toolkit, pool, null, indices, 1, 4, 3, 2);
        assertArrayEquals(new int[6], new AnySprite(sprite).words(this));
    }

    @Test
    void trimsWidenTheFrameButNotTheStoredPixels() {
        q indexed = new q();
        indexed.DA(toolkit, pool, null, new byte[COLUMNS], 0, 0, COLUMNS, ROWS);
        List<AnySprite> sprites = List.of(AnySprite.owned(this, indexed),
                AnySprite.Depth.RGB.holding(this, pool, noise(COLUMNS * ROWS), COLUMNS),
                AnySprite.Depth.ARGB.holding(this, pool, noise(COLUMNS * ROWS), COLUMNS));
        for (AnySprite sprite : sprites) {
            int[] trims = {7, 7, 7, 7, 7};
            sprite.call("ja", trims);
            assertArrayEquals(new int[] {0, 0, 0, 0, 7}, trims);
            sprite.call("ha", 1, 2, 4, -8);
            sprite.call("ja", trims);
            assertArrayEquals(new int[] {1, 2, 4, -8, 7}, trims);
            assertEquals(List.of(COLUMNS, ROWS, COLUMNS + 5, ROWS - 6),
                    Stream.of("YA", "ZA", "RA", "Q").map(sprite::call).toList());
            assertRefused(() -> sprite.call("ja", new int[3]));
            assertMissing(() -> sprite.call("ja", (Object) null));
        }
    }

    @ParameterizedTest
    @EnumSource
    void aSpriteFromTheTargetIgnoresTheClipAndIsZeroOutsideTheTarget(AnySprite.Depth depth) {
        for (int round = 0; round < 300; round++) {
            // Leaves noise in the block that the new sprite gets.
            depth.holding(this, pool, noise(COLUMNS * ROWS), COLUMNS).call("p");
            int x = coordinate(WIDTH);
            int y = coordinate(HEIGHT);
            AnySprite sprite = depth.unbound(this);
            aimAtClippedCanvas();
            sprite.call(depth.fromTarget, toolkit, pool, x, y, COLUMNS, ROWS);
            int[] expected = new int[COLUMNS * ROWS];
            Arrays.setAll(expected, at -> imageAt((long) x + at % COLUMNS, (long) y + at / COLUMNS, 0));
            assertImage(expected, sprite.words(this), COLUMNS, "from " + x + ", " + y);
        }
    }

    @ParameterizedTest
    @EnumSource
    void copiesAndCapturesAreClippedToTheSpriteAndTheTarget(AnySprite.Depth depth) {
        int[] expected = noise(COLUMNS * ROWS);
        AnySprite sprite = depth.holding(this, pool, expected, COLUMNS);
        for (int round = 0; round < 2000; round++) {
            int x = coordinate(4);
            int y = coordinate(2);
            int fromX = coordinate(WIDTH);
            int fromY = coordinate(HEIGHT);
            boolean capture = random.nextBoolean();
            int width = capture ? coordinate(30) : between(-2, 30);
            int height = capture ? coordinate(30) : between(-2, 30);
            int scanline = between(-20, 40);
            int offset = between(600, 700);
            aimAtClippedCanvas();
            if (capture) {
                sprite.call("XA", x, y, width, height, fromX, fromY);
            } else {
                sprite.call("SA", x, y, width, height, image, offset, scanline);
            }
            for (int at = 0; at < expected.length; at++) {
                long i = at % COLUMNS - (long) x;
                long j = at / COLUMNS - (long) y;
                if (i >= 0 && i < width && j >= 0 && j < height) {
                    expected[at] = capture ? imageAt(fromX + i, fromY + j, expected[at])
                            : image[(int) (offset + j * scanline + i)];
                }
            }
            assertImage(expected, sprite.words(this), COLUMNS, (capture ? "capture " : "copy ") + round);
        }
    }

    @ParameterizedTest
    @ValueSource(ints = {-1, 0, 1, 2, 3, 4})
    void alphaIsCapturedFromOneChannelWhereThereIsATarget(int channel) {
        for (int at = 0; at < image.length; at += 3) {
            image[at] &= at % 2 == 0 ? 0 : 0xFF000000;
        }
        toolkit.f(0, 0, WIDTH, HEIGHT, image, 0, WIDTH);
        int[] expected = noise(COLUMNS * ROWS);
        AnySprite sprite = AnySprite.Depth.ARGB.holding(this, pool, expected, COLUMNS);
        for (int round = 0; round < 200; round++) {
            int x = coordinate(WIDTH);
            int y = coordinate(HEIGHT);
            aimAtClippedCanvas();
            sprite.call("oa", x, y, channel);
            for (int at = 0; at < expected.length; at++) {
                long column = (long) x + at % COLUMNS;
                long row = (long) y + at / COLUMNS;
                if (onTarget(column, row) && channel >= 0 && channel <= 3) {
                    int word = imageAt(column, row, 0);
                    int alpha = channel == 3 ? (word == 0 ? 0 : 255) : word >> 16 - 8 * channel;
                    expected[at] = alpha << 24 | expected[at] & 0xFFFFFF;
                }
            }
            assertImage(expected, sprite.words(this), COLUMNS, "from " + x + ", " + y);
        }
    }

    @ParameterizedTest
    @EnumSource
    void aRefusedCopyChangesNothing(AnySprite.Depth depth) {
        int[] words = noise(COLUMNS * ROWS);
        AnySprite sprite = depth.holding(this, pool, words, COLUMNS);
        for (int[] bad : BEYOND_EIGHT) {
            assertRefused(() -> sprite.call("SA", 0, 0, bad[2], bad[3], new int[8], bad[0], bad[1]));
        }
        assertMissing(() -> sprite.call("SA", 0, 0, 1, 1, null, 0, 1));
        assertArrayEquals(words, sprite.words(this));
    }

    @ParameterizedTest
    @EnumSource
    void aFailedConstructorBindsAndKeepsNothing(AnySprite.Depth depth) {
        int inUse = toolkit.pa();
        AnySprite sprite = depth.unbound(this);
        assertSourceIsChecked(
                at -> sprite.call(depth.fromArray, toolkit, pool, new int[8], at[0], at[1], at[2], at[3]));
        assertMissing(() -> sprite.call(depth.fromArray, toolkit, pool, null, 0, 1, 1, 1));
        assertMissing(() -> sprite.call(depth.blank, null, pool, 1, 1));
        assertMissing(() -> sprite.call(depth.blank, toolkit, new g(), 1, 1));
        assertRefused(() -> sprite.call(depth.blank, toolkit, pool, -2, -2));
        assertRefused(() -> sprite.call(depth.fromTarget, toolkit, pool, 0, 0, 0, -1));
        for (int side : new int[] {1 << 16, MAX}) {
            assertThrowsExactly(OutOfMemoryError.class, () -> sprite.call(depth.blank, toolkit, pool, side, side));
        }
        assertMissing(() -> sprite.call("YA"));
        assertEquals(inUse, toolkit.pa());
    }

    @Test
    void aFailedIndexedConstructorDoesNotKeepItsPalette() {
        int inUse = toolkit.pa();
        q sprite = own(new q(), q::p);
        int[] palette = noise(4);
        assertSourceIsChecked(at -> sprite.DA(toolkit, pool, palette, new byte[8], at[0], at[1], at[2], at[3]));
        assertMissing(() -> sprite.DA(toolkit, pool, palette, null, 0, 1, 1, 1));
        assertThrowsExactly(OutOfMemoryError.class, () -> sprite.DA(toolkit, pool, palette, new byte[8], 0, 0, 8, MAX));
        assertMissing(sprite::YA);
        assertEquals(inUse, toolkit.pa());
    }

    private static void assertSourceIsChecked(Consumer<int[]> constructor) {
        Stream.concat(Stream.of(BEYOND_EIGHT), IntStream.of(-1, MIN).mapToObj(size -> new int[] {4, 1, size, size}))
                .forEach(bad -> assertRefused(() -> constructor.accept(bad)));
    }

    /** Mostly from a little below 0 to a little above the limit, sometimes at an end of the ints. */
    private int coordinate(int limit) {
        return switch (between(0, 15)) {
            case 0 -> MIN + between(0, 5);
            case 1 -> MAX - between(0, 5);
            default -> between(-ROWS, limit + 3);
        };
    }

    private void aimAtClippedCanvas() {
        toolkit.e(canvas);
        toolkit.ba(20, 20, 22, 22);
    }

    private static boolean onTarget(long x, long y) {
        return x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT;
    }

    private int imageAt(long x, long y, int outside) {
        return onTarget(x, y) ? image[(int) (y * WIDTH + x)] : outside;
    }
}
