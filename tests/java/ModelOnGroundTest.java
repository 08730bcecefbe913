import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertSame;

import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.ValueSource;

/** Fitting a model to the ground, and the shadow that it casts there. */
class ModelOnGroundTest extends ModelFixture {
    private static final int CLEAR = 0x097b0d;
    private static final int CELL = 8;
    private static final int TILT = 3;

    /** Under the three vertices at (128, 64), the slope is at 36, 60 and 48, and the roof at -228, -180 and -204. */
    private final fa slope = newGround(grid((x, z) -> 16 * x + 64 * z), level(), T, 0);
    private final fa roof = newGround(grid((x, z) -> 32 * x + 128 * z - 300), level(), T, 0);
    private final ModelParts post = new ModelParts().vertex(-32, 0, -16).vertex(32, -100, 16).vertex(0, -50, 0);

    ModelOnGroundTest() {
        toolkit.onNewPeer = () -> own(new pa(), pa::p);
        setUp(toolkit);
        lookAt(1, 1);
    }

    /** The model stands at height 10. Of its extra points, one is on the third vertex and one off the ground. */
    @ParameterizedTest
    @CsvSource({
        "1, 0, 128,      26 -50 -12 -12 -50",
        "2, 49152, 128,  26 -100 -38 -38 -50",
        "4, 0, 128,      -138 -190 -164 -164 -50",
        "5, 0, 128,      26 -190 -88 -88 -50",
        "6, 0, 128,      0 -100 -50 -50 -50",
        // The box must start on the ground and end before the last tile.
        "1, 0, 32,       14 -62 -24 -24 -50",
        "1, 0, 31,       0 -100 -50 -50 -50",
        "1, 0, 224,      0 -100 -50 -50 -50",
    })
    void eachModeSetsTheHeightsItsOwnWay(int mode, int b, int x, String heights) {
        xa model = build(post.point(0, -50, 0).point(-500, -50, 0).exported().allowing(xa.FM_TRANSFORM_Y));
        model.da(mode, b, slope, roof, x, 10, 64);
        assertArrayEquals(numbers(heights), heights(model, 5));
        assertEquals(numbers(heights)[1], model.B());
    }

    /** Over 64 by 32 units the slope pitches by -26.6 degrees and rolls by -7.1; the limits are 1.4 and 2.8. */
    @ParameterizedTest
    @CsvSource({"0x00000810, -30 26 -14  41 -39 59  5 -6 22", "0x02010810, -31 36 -15  36 -59 18  2 -11 1"})
    void tiltingTurnsAndLiftsTheWholeModel(int b, String result) {
        xa model = build(post.exported());
        model.da(TILT, b, slope, null, 128, 10, 64);
        assertWithin(1, numbers(result), vertices(model, 3));
    }

    @Test
    void aFitNeedsItsBitsAndGroundsOfOneSize() {
        xa model = build(post.exported().allowing(xa.FM_TRANSFORM_X | xa.FM_TRANSFORM_Y));
        fa finer = newGround(level(), level(), 2 * T, 0);
        fa larger = own(new fa(), fa::p);
        larger.i(toolkit, pool, TILES + 1, TILES + 1, new int[5][5], new int[5][5], T, 0, 0);
        assertForbidden(() -> model.da(TILT, 0x810, slope, null, 128, 10, 64));
        for (int mode = 4; mode <= 5; mode++) {
            int twoGrounds = mode;
            assertRefused(() -> model.da(twoGrounds, 0, slope, finer, 128, 10, 64));
            assertRefused(() -> model.da(twoGrounds, 0, slope, larger, 128, 10, 64));
            model.da(twoGrounds, 0, slope, null, 128, 10, 64);
        }
        model.D(xa.FM_TRANSFORM_X);
        assertForbidden(() -> model.da(1, 0, slope, null, 128, 10, 64));
        model.da(1, 0, null, null, 128, 10, 64);
        assertArrayEquals(new int[] {0, -100, -50}, heights(model, 3));
    }

    /** Mode 2 divides by the top's height and by b, mode 5 by the model's height. */
    @ParameterizedTest
    @CsvSource({"2, 65536, 0, 20", "2, 0, -20, 20", "5, 0, -20, -20"})
    void aFitThatWouldDivideByZeroChangesNothing(int mode, int b, int top, int bottom) {
        xa model = build(new ModelParts().vertex(0, top, 0).vertex(8, bottom, 8).exported());
        model.da(mode, b, slope, roof, 128, 10, 64);
        assertArrayEquals(new int[] {top, bottom}, heights(model, 2));
    }

    /** The stray vertex is hidden from the box test, by stale bounds or by ones that wrap to 0. */
    @ParameterizedTest
    @CsvSource({"1, 26", "2, 26", "4, -138", "5, 26"})
    void aVertexFarOutsideTheBoundsDoesNotUpsetAFit(int mode, int firstHeight) {
        post.vertex(0, -50, 0).exported().vertexLabels = new int[] {NONE, NONE, NONE, 0};
        xa stale = build(post);
        stale.k();
        stale.va(xa.ANIM_TRANSLATE, new int[] {0}, 1 << 30, 0, -1 << 30, 0, false);
        post.x[3] = post.z[3] = 1 << 30;
        for (xa model : new xa[] {stale, build(post)}) {
            model.da(mode, 49152, slope, roof, 128, 10, 64);
            assertEquals(firstHeight, heights(model, 4)[0]);
        }
    }

    /** The awning hangs two cells above the ground, and its shadow's soft edge adds a cell on every side. */
    @ParameterizedTest
    @CsvSource({"0, 0, 3 5 12 10", "1, 0, 1 5 10 10", "0, -1, 3 7 12 12"})
    void aShadowFallsAlongTheLight(int sunX, int sunZ, String cells) {
        toolkit.B(RGB, 0, 0, sunX, -1, sunZ);
        assertArrayEquals(numbers(cells), darkened(build(awning(new ModelParts(), 96)).EA(null)));
    }

    @Test
    void onlyVisibleFacesTurnedToTheSunCastAShadow() {
        ModelParts parts = awning(awning(new ModelParts().paddedTo(20000), 48), 96);
        parts.vertex(0, 0, 0).vertex(0, 0, T).vertex(T, 0, 0).face(MID_RED);
        parts.alphas = ModelParts.bytes(0, 254, 255, 255, 0);
        assertArrayEquals(numbers("3 5 6 10"), darkened(build(parts).EA(null)));

        xa unable = build(parts.allowing(ModelParts.ALL_FUNCTIONS & ~xa.FM_GETSHADOW));
        assertRaises(IllegalStateException.class, "Can't getshadow if functionmask does not contain FM_GETSHADOW",
                () -> unable.EA(null));
    }

    @Test
    void aShadowIsReusedIfItIsLargeEnough() {
        xa wide = build(awning(new ModelParts(), 96));
        pa shadow = wide.EA(null);
        assertSame(shadow, wide.EA(shadow));
        assertSame(shadow, build(awning(new ModelParts(), 48)).EA(shadow));
        assertNotSame(shadow, build(awning(new ModelParts(), 104)).EA(shadow));
        assertArrayEquals(numbers("3 5 6 10"), darkened(shadow));
    }

    @ParameterizedTest
    @ValueSource(ints = {256, 12800})
    void aShadowIsCutToStaleBounds(int scale) {
        xa model = build(awning(new ModelParts(), 96));
        model.k();
        model.za(xa.ANIM_ORIGIN, 0, 0, 0);
        model.za(xa.ANIM_SCALE, scale, 128, scale);
        assertArrayEquals(numbers("3 5 12 10"), darkened(model.EA(null)));
    }

    /** The greatest x wraps to below the least. */
    @Test
    void boundsThatOverflowCastNoShadow() {
        assertArrayEquals(new int[0], darkened(build(awning(new ModelParts(), 40000)).EA(null)));
    }

    /** Adds a level quad that faces up, from x = 32 to its right edge and from z = 48 to 80. */
    private static ModelParts awning(ModelParts parts, int right) {
        return parts.vertex(32, -16, 80).vertex(32, -16, 48).vertex(right, -16, 80).vertex(right, -16, 48)
                .quad(MID_RED);
    }

    private int[] heights(xa model, int count) {
        int[] coordinates = vertices(model, count);
        return IntStream.range(0, count).map(vertex -> coordinates[3 * vertex + 1]).toArray();
    }

    /** The first and the last column and row of the cells that the shadow darkens, laid at the tile's corner. */
    private int[] darkened(pa shadow) {
        fa ground = new Tile().textured(GREY).buildOn(newGround(fa.GROUND_SHADOWMAP));
        ground.H(shadow, T, 0, T, 0, 0);
        int[] frame = draw(ground);
        int side = T / CELL;
        int[] dark = IntStream.range(0, side * side)
                .filter(cell -> at(frame, cell % side * CELL + CELL / 2, cell / side * CELL + CELL / 2) < CLEAR)
                .toArray();
        int[] columns = IntStream.of(dark).map(cell -> cell % side).sorted().toArray();
        int last = dark.length - 1;
        return last < 0 ? dark : new int[] {columns[0], dark[0] / side, columns[last], dark[last] / side};
    }
}
