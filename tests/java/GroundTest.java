import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** The grid, and a ground's life from creation to finalizer. */
class GroundTest extends GroundFixture {
    private static final byte[][] ONE_TILE = {{1}};

    private final fa ground = new Tile().buildOn(newGround(fa.GROUND_SHADOWMAP));

    @ParameterizedTest
    @CsvSource({
        "128, 128, 256, -121", "128, 64, 0, -51", "128, 0, 64, -5", "128, 383, 383, -333",
        // Rounded down along x and again along z: the exact height is -0.87.
        "128, 1, 1, -2",
        "128, 384, 0, 0", "128, 128, 384, 0", "128, -1, 128, 0", "128, 2147483647, -2147483648, 0",
        "100, 64, 128, -121", "3, 2, 4, -121", "1, 1, 2, -121", "-7, 1, 2, -121",
    })
    void heightsAreInterpolatedInsideTheGridAndZeroOutside(int tileSize, int x, int z, int height) {
        fa slope = newGround(grid((i, j) -> -101 * i - 10 * j), level(), tileSize, 0);
        assertEquals(height, slope.ca(x, z));
        assertEquals(-323, slope.ua(TILES, 2));
    }

    @Test
    void aMalformedGridIsRefused() {
        int before = toolkit.pa();
        fa made = new fa();
        assertRefused(() -> made.i(toolkit, pool, TILES, 2, level(), level(), T, 0, 0));
        assertRefused(() -> made.i(toolkit, pool, -1, -1, level(), level(), T, 0, 0));
        int[] row = new int[TILES + 1];
        for (int[][] bad : new int[][][] {{row, row, row}, {row, row, row, null}, {row, row, row, new int[TILES]}}) {
            assertRefused(() -> made.i(toolkit, pool, TILES, TILES, bad, level(), T, 0, 0));
            assertRefused(() -> made.i(toolkit, pool, TILES, TILES, level(), bad, T, 0, 0));
        }
        assertMissing(() -> made.i(toolkit, new g(), TILES, TILES, level(), level(), T, 0, 0));
        assertMissing(() -> made.ca(0, 0));
        assertEquals(before, toolkit.pa());
    }

    /** Row by row, (0, 4) is where tile (1, 1) is kept. */
    @ParameterizedTest
    @CsvSource({"-1, 0", "2, -2", "4, 0", "0, 4", "2147483647, 2147483647", "-2147483648, 1"})
    void outsideTheGridNothingIsBuiltAndNothingFound(int x, int z) {
        assertRefused(() -> ground.ua(x, z));
        assertRefused(() -> ground.qa(x, z, 1));
        assertRefused(() -> new Tile().buildOn(ground, x, z));
        assertNull(ground.OA(x, z, null));
        assertFrame(black(), draw(ground, x, z));
    }

    @Test
    void theFarEdgeHasVerticesButNoTiles() {
        ground.qa(TILES, TILES, 1);
        assertRefused(() -> new Tile().buildOn(ground, 0, TILES));
        assertRefused(() -> new Tile().buildOn(ground, TILES, 0));
    }

    @Test
    void withoutItsBuildDataAGroundIsOnlyDrawn() {
        ground.aa();
        ground.aa();
        assertThrowsExactly(IllegalStateException.class, () -> new Tile().coloured(BLUE).buildOn(ground));
        assertThrowsExactly(IllegalStateException.class, () -> placeHalfLight(ground));
        assertThrowsExactly(IllegalStateException.class, () -> ground.qa(1, 1, 1));
        assertFrame(tileOf(PLAIN_GREEN), draw(ground));
    }

    @Test
    void drawingNeedsAContextAGroundAndACamera() {
        for (fa missing : new fa[] {null, new fa()}) {
            assertMissing(() -> context.W(missing, 1, 1));
            assertMissing(() -> context.aa(missing, 0, 0, 256, 1, 1, 2, 2, ONE_TILE));
        }
        assertMissing(() -> new k().W(ground, 1, 1));
        assertMissing(() -> new k().aa(ground, 0, 0, 256, 1, 1, 2, 2, ONE_TILE));
        camera.p();
        assertMissing(() -> draw(ground));
    }

    @Test
    void aGroundOutlivesItsPoolOnlyToRaise() {
        pool.IA();
        assertMissing(() -> ground.ca(1, 1));
        assertMissing(() -> new Tile().buildOn(ground));
        assertMissing(() -> draw(ground));
    }

    @Test
    void aCallbackMayNeitherChangeNorDrawTheGroundInUse() {
        k other = newContext(toolkit, 1, 4);
        List<Executable> nested = List.of(() -> new Tile().buildOn(ground), ground::aa, () -> placeHalfLight(ground),
                () -> ground.N(1), () -> other.W(ground, 1, 1),
                () -> other.aa(ground, 0, 0, 256, 1, 1, 2, 2, ONE_TILE));
        new Tile().textured(GREY + 1).buildOn(ground);
        toolkit.onTexels = id -> {
            nested.forEach(call -> assertThrowsExactly(IllegalStateException.class, call));
            deliverGrey(id, 0, 0, false, 0);
            return true;
        };
        assertFrame(tileOf(TEXTURED_GREEN), draw(ground));
    }

    @Test
    void aGroundFinalizedInACallbackGoesWhenTheDrawEnds() {
        int before = toolkit.pa();
        fa doomed = new Tile().textured(GREY + 1).buildOn(newGround(0));
        toolkit.onTexels = id -> {
            doomed.p();
            return false;
        };
        assertEquals(2, trianglesOf(doomed));
        assertEquals(before, toolkit.pa());
    }

    @Test
    void everyByteReturnsToThePool() {
        int before = toolkit.pa();
        fa used = new Tile().textured(GREY).buildOn(newGround(fa.GROUND_SHADOWMAP));
        pa shadow = used.OA(1, 1, null);
        for (int round = 0; round < 2; round++) {
            new Tile().textured(GREY).buildOn(used);
            used.H(shadow, T, 0, T, 0, 0);
            placeHalfLight(used);
            draw(used);
        }
        assertTrue(toolkit.pa() > before);
        used.i(toolkit, pool, TILES, TILES, level(), level(), T, 0, 0);
        used.p();
        shadow.p();
        shadow.p();
        assertEquals(before, toolkit.pa());
    }
}
