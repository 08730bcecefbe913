import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTimeout;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.time.Duration;
import java.util.Arrays;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Point lights, and the cuts that they make. A light of weight w adds 255 * w * 123 >> 16 to the green of 123. */
class GroundLightTest extends GroundFixture {
    private static final int UNLIT = 0x097b0d;
    private static final int HALF_LIT = UNLIT + (17 << 8);
    private static final int LIT = UNLIT + (34 << 8);
    private static final int WHOLE = 1;

    private final fa ground = newGround(0);

    @BeforeEach
    void buildInHalfLight() {
        toolkit.JA(0.5f);
        new Tile().buildOn(ground);
    }

    @Test
    void intensitiesGoToTheOldestLightFirstAndRemovalRestoresTheFrame() {
        int before = toolkit.pa();
        placeLight(ground, 7, WHOLE);
        placeLight(ground, 8, WHOLE);
        ground.G(new float[] {2, 0.5f});
        ground.N(9);
        assertFrame(tileOf(LIT + HALF_LIT - UNLIT), draw(ground));
        ground.N(7);
        assertFrame(tileOf(HALF_LIT), draw(ground));
        ground.N(8);
        assertFrame(tileOf(UNLIT), draw(ground));
        assertEquals(before, toolkit.pa());
    }

    @Test
    void aTileTakesFourLightsAndAGround255() {
        for (int key = 0; key < 256; key++) {
            placeLight(ground, key, WHOLE);
        }
        float[] halves = new float[255];
        Arrays.fill(halves, 0.5f);
        ground.G(halves);
        assertFrame(tileOf(UNLIT + 4 * (HALF_LIT - UNLIT)), draw(ground));
    }

    @Test
    void aNewLightIsDarkWhateverBurnedBeforeIt() {
        for (int key = 0; key < 256; key++) {
            placeLight(ground, key, WHOLE);
            assertEquals(UNLIT, at(draw(ground), 32, 32));
            ground.G(new float[] {1});
            ground.N(key);
        }
    }

    @ParameterizedTest
    @CsvSource({"0, ''", "1, SENW", "2, SE", "3, SW", "4, NW", "5, EN"})
    void aLightFallsOnItsSideOnly(int side, String quarters) {
        placeLight(ground, 1, side);
        assertLit(quarters);
    }

    @ParameterizedTest
    @CsvSource({"2, 4", "3, 2", "4, 4", "5, 2"})
    void aCutTileCoversWhatItsSourceCovered(int side, int triangles) {
        placeLight(ground, 1, side);
        ground.N(1);
        assertEquals(triangles, trianglesOf(ground));
        assertFrame(tileOf(UNLIT), colours());
    }

    @Test
    void aFaceWithNoVertexOnTheCutBecomesThree() {
        int[] whole = draw(new Tile(32, 0, T, 96, 32, 96).textured(GREY).buildOn(ground));
        placeHalfLight(ground);
        assertEquals(3, trianglesOf(ground));
        assertFrame(whole, colours());
    }

    @Test
    void aTileIsCutOnlyOnceButSidedAgain() {
        new Tile(0, 0, T, 0, 0, T, 96, 0, T, 0, T, 96).buildOn(ground);
        placeHalfLight(ground);
        ground.N(1);
        int triangles = trianglesOf(ground);
        placeLight(ground, 1, 3);
        assertEquals(triangles, trianglesOf(ground));
        assertLit("SW", "SW");
    }

    @Test
    void aTileTooFullToCutIsStillSided() {
        Tile.crowded(84, 0, 0, T, 0, T, T).buildOn(ground);
        placeHalfLight(ground);
        assertEquals(85, trianglesOf(ground));
        assertLit("SE");
    }

    /** Over tile (0, 0), the row before the ground skips two entries and the column before it none. */
    @Test
    void sidesAreConsumedShortAtTheEdge() {
        assertRefused(() -> ground.a(1, 64, -64, 64, 192, RGB, new int[] {1, 1, 1, 1, 1}));
        assertMissing(() -> ground.a(1, 64, -64, 64, 192, RGB, null));
        ground.G(new float[0]);
        ground.a(1, 64, -64, 64, 192, RGB, new int[] {0, 0, 0, 0, 0, 1});
        ground.G(new float[] {1});
        assertTrue(green(at(draw(ground), 8, 8)) > green(HALF_LIT));
        assertEquals(UNLIT, at(colours(), 96, 96));
    }

    @Test
    void tooFewIntensitiesChangeNone() {
        placeLight(ground, 1, WHOLE);
        placeLight(ground, 2, WHOLE);
        assertRefused(() -> ground.G(new float[] {1}));
        assertMissing(() -> ground.G(null));
        assertFrame(tileOf(UNLIT), draw(ground));
    }

    @Test
    void aHugeRadiusCostsNoMoreThanTheGround() {
        int far = 1 << 29;
        assertTimeout(Duration.ofSeconds(5), () -> {
            for (int round = 0; round < 2000; round++) {
                ground.a(1, 0, -64, far, far + T / 2, RGB, new int[TILES * TILES]);
                ground.N(1);
            }
            assertRefused(() -> ground.a(1, 0, -64, 0, MAX, RGB, new int[TILES * TILES]));
        });
    }

    private void assertLit(String quarters) {
        assertLit(quarters, "SENW");
    }

    /** Turns the one light on and looks at the quarters between the diagonals, named as on a map. */
    private void assertLit(String quarters, String lookedAt) {
        ground.G(new float[] {1});
        int[] frame = draw(ground);
        int[] seen = {at(frame, 64, 16), at(frame, 112, 64), at(frame, 64, 112), at(frame, 16, 64)};
        for (String quarter : lookedAt.split("")) {
            assertEquals(quarters.contains(quarter) ? LIT : UNLIT, seen["SENW".indexOf(quarter)], quarter);
        }
    }
}
