import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Building a tile and drawing it in perspective. */
class TileTest extends GroundFixture {
    private final fa ground = newGround(0);
    private final Tile tile = new Tile();

    /** The palette's (22, 250, 29), times the sun's colour, times the strength, limited to 4..252, less 1. */
    @ParameterizedTest
    @CsvSource({
        "0xffffff, 1, 0, 0, 0, -1, 0, 0x14f81b", "0x80ff00, 1, 0, 0, 0, -1, 0, 0x0af803",
        "0xffffff, 2, 0, 0, 0, -1, 0, 0x29fb37", "0xffffff, 0, 0, 0, 0, -1, 0, 0x030303",
        "0xffffff, 0.25, 0.25, 9, 0, -1, 0, 0x097b0d", "0xffffff, 0.625, 9, 0.125, 0, 1, 0, 0x097b0d",
        // A slope of 45 degrees lit from the side: 181/256.
        "0xffffff, 0, 1, 0, 1, 0, 128, 0x0daf12",
    })
    void theSunIsBakedIn(int sun, float ambient, float front, float back, int dx, int dy, int rise, int colour) {
        toolkit.B(sun, front, back, dx, dy, 0);
        toolkit.JA(ambient);
        fa lit = tile.buildOn(newGround(level(), grid((x, z) -> rise * x), T, 0));
        setUp(toolkit);
        assertFrame(tileOf(colour), draw(lit));
    }

    /** 111 * (74 - shade) and lightness * 74 are the same in 128ths. */
    @ParameterizedTest
    @CsvSource({"37, 10, 56", "10, 37, 56", "300, 10, 45", "-1, 0, 111", "74, 0, 0"})
    void aShadeOnlyRisesAndScalesTheLightness(int first, int second, int lightness) {
        for (int corner = 0; corner < 4; corner++) {
            ground.qa(1 + corner / 2, 1 + corner % 2, first);
            ground.qa(1 + corner / 2, 1 + corner % 2, second);
        }
        assertFrame(draw(new Tile().coloured(hsl(21, lightness)).buildOn(newGround(0))), draw(tile.buildOn(ground)));
    }

    @ParameterizedTest
    @CsvSource({"128, 255, 0x4a9b1d", "999, 255, 0x7f3f1f", "0, 255, 0x1bec1c", "128, 0, 0x14f81b"})
    void depthBlendsTowardTheDepthColour(int depth, int depthScale, int colour) {
        tile.depth = tile.all(depth);
        tile.depthScale = depthScale;
        tile.depthColour = 0x804020;
        assertFrame(tileOf(colour), draw(tile.buildOn(ground)));
    }

    @ParameterizedTest
    @CsvSource({
        "0, 0, false, 0, 0, 0x0a7c0e", "0, 128, false, 0, 0, 0x107e15",
        "128, 0, false, 0, 0, 0x2a632b", "128, 0, false, 4, 0, 0x0a7c0e",
        "0, 0, false, 4, 0x8, 0x064b08", "0, 0, false, 8, 0x8, 0x064b08", "0, 0, false, 5, 0x8, 0x0a7c0e",
        "0, 0, true, 0, 0x20, 0x14f81b", "0, 0, false, 0, 0x20, 0x0a7c0e",
    })
    void theDescriptorAndTheFlagsShapeATexturedFace(
            int tint, int brightness, boolean texelAlpha, int kind, int flags, int colour) {
        deliverGrey(GREY + 1, tint, brightness, texelAlpha, kind);
        assertFrame(tileOf(colour), draw(tile.textured(GREY + 1).buildOn(newGround(flags))));
    }

    @Test
    void aTextureThatCannotBeHadLeavesTheLitColour() {
        int[] expected = tileOf(0x15f91c);
        assertFrame(expected, draw(tile.textured(GREY + 1).buildOn(ground)));

        w cacheless = newToolkit(null);
        cacheless.e(canvas);
        setUp(cacheless);
        ground.i(cacheless, pool, TILES, TILES, level(), level(), T, 0, fa.GROUND_TRANSLUCENT | fa.GROUND_NOSHADOWMAP);
        toolkit.t(0);
        newContext(cacheless, 1, 4).W(tile.buildOn(ground), 1, 1);
        assertFrame(expected, colours());
    }

    /** The tile lies at depth 512. */
    @ParameterizedTest
    @CsvSource({"50, 800, 0x14f81b", "50, 520, 0x804020", "513, 800, 0"})
    void fogAndTheNearPlaneHideATile(int near, int far, int colour) {
        toolkit.d(near, far);
        toolkit.Q(0x804020, 0, 0);
        assertFrame(tileOf(colour), draw(tile.buildOn(ground)));
    }

    @Test
    void inHeightFogATileWithoutDepthIsAllFog() {
        toolkit.s(0, 0x804020, 0, 0);
        assertFrame(tileOf(0x804020), draw(tile.textured(GREY).buildOn(ground)));
    }

    @Test
    void facesTurnedAwayOrWithoutColourAreNotDrawn() {
        assertEquals(0, trianglesOf(new Tile(0, 0, 0, T, T, 0).buildOn(ground)));
        Arrays.fill(tile.colour, 0, 3, NONE);
        assertEquals(1, trianglesOf(tile.buildOn(ground)));
        assertEquals(0, at(colours(), 32, 32));
        assertEquals(PLAIN_GREEN, at(colours(), 96, 96));
    }

    /** Half way up to the camera, a tile is twice as wide: it fills the target from its corner on. */
    @Test
    void aTileOnTheFarEdgeStandsAsHighAsALiftedOne() {
        fa plateau = tile.buildOn(newGround(grid((x, z) -> -256), level(), T, 0), 2, 2);
        tile.lift = tile.all(-256);
        int[] lifted = draw(tile.buildOn(ground));
        assertEquals(PLAIN_GREEN, at(lifted, 200, 160));
        lookAt(2, 2);
        assertFrame(lifted, draw(plateau, 2, 2));
        assertEquals(0, plateau.ca(TILES * T, TILES * T));
    }

    @Test
    void aRefusedOrEmptyBuildLeavesTheOldTile() {
        tile.buildOn(ground);
        int before = toolkit.pa();
        int[] tooShort = new int[5];
        List<Consumer<Tile>> faults = List.of(bad -> bad.z = tooShort, bad -> bad.colour = tooShort,
                bad -> bad.texture = tooShort, bad -> bad.lift = tooShort, bad -> bad.mapColour = tooShort,
                bad -> bad.textured(GREY).scale = tooShort, bad -> bad.depth = tooShort);
        for (Consumer<Tile> fault : faults) {
            Tile bad = new Tile();
            bad.depthScale = 1;
            fault.accept(bad);
            assertRefused(() -> bad.buildOn(ground));
        }
        assertRefused(() -> new Tile(new int[86 * 6]).buildOn(ground));
        assertRefused(() -> Tile.crowded(84, 0, 0, T, 0, 64, 64).buildOn(ground));
        tile.z = null;
        assertMissing(() -> tile.buildOn(ground));
        tile.x = null;
        tile.buildOn(ground);
        new Tile(new int[0]).buildOn(ground);
        assertFrame(tileOf(PLAIN_GREEN), draw(ground));
        assertEquals(before, toolkit.pa());
    }

    @Test
    void theContextMustHoldEveryVertex() {
        Tile.crowded(2).buildOn(ground);
        newContext(toolkit, 1, 10).W(ground, 1, 1);
        assertRaises(RuntimeException.class, "nump invalid", () -> newContext(toolkit, 1, 9).W(ground, 1, 1));
    }
}
