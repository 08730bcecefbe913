import static org.junit.jupiter.api.Assertions.assertEquals;

import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class OverheadMapTest extends GroundFixture {
    private static final int EIGHT_PIXELS = 8 << 8;
    private static final int LIT_BLUE = 0x151cf9;
    private static final int PLAIN_BLUE = 0x141bf8;

    private final fa ground = newGround(0);
    private final Tile tile = new Tile();

    /** The scale's fraction moves the bottom edge but does not widen the tiles. */
    @ParameterizedTest
    @CsvSource({"0x800, 8, 21", "0x880, 8, 22", "0x180, 1, 8"})
    void tilesRunRightAndUpFromTheBottomLeft(int scale, int side, int bottom) {
        tile.buildOn(ground, 1, 1);
        tile.buildOn(ground, 2, 1);
        tile.buildOn(ground, 1, 2);
        tile.coloured(BLUE).buildOn(ground, 2, 2);
        context.aa(ground, 10, 5, scale, 1, 1, 3, 3, new byte[][] {{1, 0}, {0, -1}});
        int[] expected = square(black(), 10, bottom, side, PLAIN_GREEN);
        assertFrame(square(expected, 10 + side, bottom - side, side, PLAIN_BLUE), colours());
    }

    @Test
    void tilesOutsideTheGridAreAbsent() {
        tile.buildOn(ground, 0, 2);
        tile.buildOn(ground, 1, 0);
        context.aa(ground, 0, 0, EIGHT_PIXELS, -1, 2, 1, 4, new byte[][] {{1, 1}, {1, 1}});
        assertFrame(square(black(), 8, 16, 8, PLAIN_GREEN), colours());
    }

    @Test
    void mapColoursShowEvenOnCutAndOnColourlessTiles() {
        tile.mapColour = tile.all(BLUE);
        placeHalfLight(tile.buildOn(ground));
        toolkit.OA();
        assertMapped(LIT_BLUE);
        assertEquals(2, toolkit.OA());
        tile.coloured(NONE).buildOn(ground);
        assertMapped(LIT_BLUE);
        tile.mapColour = null;
        tile.buildOn(ground);
        assertMapped(0);
    }

    /** The descriptor comes in the middle of the draw, which the JVM's checks object to if a row is pinned. */
    @ParameterizedTest
    @CsvSource({"false, 0x161dfa", "true, 0x15f91c"})
    void aTextureWithoutTexelAlphaShowsItsOwnColourUnlit(boolean texelAlpha, int colour) {
        tile.textured(GREY + 1).buildOn(ground);
        toolkit.onDescriptor = id -> {
            toolkit.l(id, 0, 0, true, texelAlpha, false, 0, 0, 0, 0x12340000 | hsl(42, 64), 0, false, false);
            return true;
        };
        assertMapped(colour);
    }

    @Test
    void shownMustCoverTheRectangleBeforeAnythingIsDrawn() {
        tile.buildOn(ground);
        for (byte[][] shown : new byte[][][] {{{1, 1}}, {{1, 1}, {1}}}) {
            assertRefused(() -> context.aa(ground, 0, 0, EIGHT_PIXELS, 1, 1, 3, 3, shown));
        }
        assertRefused(() -> context.aa(ground, 0, 0, EIGHT_PIXELS, MIN, MIN, MAX, MAX, new byte[][] {{1}}));
        assertMissing(() -> context.aa(ground, 0, 0, EIGHT_PIXELS, 1, 1, 3, 3, null));
        context.aa(ground, 0, 0, EIGHT_PIXELS, 3, 1, 1, 3, null);
        assertFrame(black(), colours());
    }

    private void assertMapped(int colour) {
        toolkit.t(0);
        context.aa(ground, 0, 0, EIGHT_PIXELS, 1, 1, 2, 2, new byte[][] {{1}});
        assertFrame(square(black(), 0, 8, 8, colour), colours());
    }
}
