import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;

/** A cell that is covered n times among itself and its four neighbours keeps (255 - 9n) / 256 of its colour. */
class ShadowTest extends GroundFixture {
    private static final int CLEAR = 0x097b0d;
    private static final int COVERED = 0x08650b;

    private final Tile tile = new Tile().textured(GREY);
    private final fa ground = tile.buildOn(newGround(fa.GROUND_SHADOWMAP));

    @BeforeEach
    void ownEveryShadow() {
        toolkit.onNewPeer = () -> own(new pa(), pa::p);
    }

    /** Each row lays the shadow's left edge down the middle of the tile, between cells 7 and 8. */
    @ParameterizedTest
    @CsvSource({"0, 192, 0", "0, 199, -500", "1, 256, -64", "-1, 128, -64"})
    void aShadowFallsAlongTheLightAndHasASoftEdge(int sunX, int x, int y) {
        toolkit.B(RGB, 0, 0, sunX, -1, 0);
        ground.H(ground.OA(1, 1, null), x, y, T, 0, 0);
        int[] frame = draw(ground);
        int[] greens = {123, 119, 106, 101};
        for (int i = 0; i < greens.length; i++) {
            assertEquals(greens[i], green(at(frame, (6 + i) * 8 + 4, 64)), "cell " + (6 + i));
        }
    }

    @Test
    void shadowsAreCountedAndRemovalRestoresTheFrame() {
        pa shadow = ground.OA(1, 1, null);
        ground.H(shadow, T, 0, T, 0, 0);
        int[] once = draw(ground);
        ground.H(shadow, T, 0, T, 0, 0);
        assertFrame(once, draw(ground));
        ground.ba(shadow, T, 0, T, 0, 0);
        assertFrame(once, draw(ground));
        ground.ba(shadow, T, 0, T, 0, 0);
        assertFrame(tileOf(CLEAR), draw(ground));
    }

    @Test
    void noShadowOrOneOffTheGroundChangesNothing() {
        for (pa none : new pa[] {null, new pa()}) {
            ground.H(none, T, 0, T, 0, 0);
            ground.ba(none, T, 0, T, 0, 0);
        }
        pa shadow = ground.OA(1, 1, null);
        for (int off : new int[] {MIN, -T, TILES * T, MAX}) {
            ground.H(shadow, off, 0, T, 0, 0);
            ground.ba(shadow, T, 0, off, 0, 0);
        }
        assertFrame(tileOf(TEXTURED_GREEN), draw(ground));
    }

    @ParameterizedTest
    @CsvSource({"0, 8", "0x30, 8", "0x10, 256"})
    void withoutAMapOrWithCellsLargerThanTilesNothingDarkens(int flags, int cellSize) {
        pa shadow = ground.OA(1, 1, null);
        toolkit.ya(cellSize);
        fa bare = tile.buildOn(newGround(flags));
        bare.H(shadow, T, 0, T, 0, 0);
        assertFrame(tileOf(TEXTURED_GREEN), draw(bare));
    }

    @Test
    void aShadowSurvivesACutAndARebuild() {
        assertEquals(COVERED, at(shadedBy(ground.OA(1, 1, null)), 64, 64));
        placeHalfLight(ground);
        assertEquals(COVERED, at(draw(ground), 64, 32));
        assertEquals(COVERED, at(draw(tile.buildOn(ground)), 64, 32));
    }

    @Test
    void aFaceLargerThanItsTileIsClippedToTheShadow() {
        pa oversized = new Tile(0, 0, 250, 0, 0, 250).buildOn(newGround(0)).OA(1, 1, null);
        pa square = ground.OA(1, 1, null);
        int[] expected = shadedBy(square);
        ground.ba(square, T, 0, T, 0, 0);
        assertFrame(expected, shadedBy(oversized));
    }

    @Test
    void onlyATileWithSomeFlagCastsAShadow() {
        tile.castsShadow = false;
        assertNull(ground.OA(0, 0, null));
        assertNull(tile.buildOn(ground).OA(1, 1, null));
        assertNotNull(tile.coloured(NONE).buildOn(ground).OA(1, 1, null));
    }

    @Test
    void aShadowIsClearedAndReusedIfItIsLargeEnough() {
        pa shadow = ground.OA(1, 1, null);
        fa half = new Tile(0, 0, T, 0, 0, T).buildOn(newGround(0));
        int before = toolkit.pa();
        assertSame(shadow, half.OA(1, 1, shadow));
        assertEquals(before, toolkit.pa());

        toolkit.ya(4);
        pa finer = ground.OA(1, 1, shadow);
        assertNotNull(finer);
        assertNotSame(shadow, finer);
        toolkit.ya(8);
        assertSame(finer, ground.OA(1, 1, finer));

        int[] frame = shadedBy(shadow);
        assertEquals(COVERED, at(frame, 32, 32));
        assertEquals(CLEAR, at(frame, 96, 96));
    }

    @Test
    void withoutAPeerTheNewShadowIsFreed() {
        int before = toolkit.pa();
        for (Object answer : new Object[] {null, "no shadow", ground}) {
            toolkit.onNewPeer = () -> answer;
            assertNull(ground.OA(1, 1, null));
        }
        toolkit.onNewPeer = () -> {
            throw new ArithmeticException("from Java");
        };
        assertRaises(ArithmeticException.class, "from Java", () -> ground.OA(1, 1, null));
        assertEquals(before, toolkit.pa());
        assertFrame(tileOf(TEXTURED_GREEN), draw(ground));
    }

    /** Whatever is darkened, the green stays between full cover and no map at all. */
    @ParameterizedTest
    @ValueSource(ints = {1, 16, 128, 256, 512})
    void anyCellSizeMayMeetAnyTileSizeAndChangeLater(int tileSize) {
        int[] cellSizes = {1, 8, 128, 1024, MAX};
        for (int atCreation : cellSizes) {
            toolkit.ya(atCreation);
            fa odd = tile.buildOn(newGround(level(), level(), tileSize, fa.GROUND_SHADOWMAP), 0, 0);
            lookAt(0, 0);
            for (int later : cellSizes) {
                toolkit.ya(later);
                pa shadow = odd.OA(0, 0, null);
                odd.H(shadow, 0, 0, 0, 0, 0);
                odd.H(shadow, TILES * tileSize - 1, 0, TILES * tileSize - 1, 0, 0);
                assertEquals(112, green(at(draw(odd, 0, 0), 32, 32)), 12);
            }
            odd.p();
        }
    }

    private int[] shadedBy(pa shadow) {
        ground.H(shadow, T, 0, T, 0, 0);
        return draw(ground);
    }
}
