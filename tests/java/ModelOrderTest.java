import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import java.util.Arrays;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Which faces are drawn, and in what order. */
class ModelOrderTest extends ModelFixture {
    private static final int MOST_PARTICLES = 8191;
    private static final int FIRST_TEXTURE = 10;
    private static final int SHADE_STEP = 20;

    @ParameterizedTest
    @CsvSource({
        "100,  0 30 -20 30 10,             ,                     1 3 4 0 2",
        "100,  0 30 -20 30 10,             0 0 0 0 0,            1 3 4 0 2",
        // A depth range above 2,198 puts two depths into each bucket.
        "1099, 0 1 2 3,                    ,                     3 2 1 0",
        "1100, 0 1 2 3,                    ,                     2 3 0 1",
        "100,  30 20 10 0 5,               9 5 2 0 2,            3 2 4 1 0",
        // 10 goes before the groups from 0, 3 and 5 if it is farther than the mean of 1 and 2, 3 and 4, or 6 and 8.
        "100,  40 20 0 -30 31 30 0 -30,    1 2 4 6 10 10 10 10,  4 0 1 5 2 6 3 7",
        "100,  90 90 50 -20 0 0,           1 3 7 8 10 5,         0 1 4 5 2 3",
        "100,  50 0,                       0 10,                 1 0",
        // 11 waits for 10, and anything above it is 11.
        "100,  0 -10 50,                   1 10 11,              0 1 2",
        "100,  90 20 30 10 0,              1 200 11 12 10,       0 4 2 1 3",
    })
    void facesGoFarToNearWithinTheirPriorities(int radius, String depths, String priorities, String order) {
        ModelParts parts = new ModelParts().vertex(radius, 0, 0);
        IntStream.of(numbers(depths)).forEach(z -> cover(parts, z).face(WHITE));
        parts.priorities = priorities == null ? null : ModelParts.bytes(numbers(priorities));
        assertArrayEquals(numbers(order), drawingOrder(parts));
    }

    /** The card has priority 1 when the particle has any. */
    @ParameterizedTest
    @CsvSource({"1, , false", "0, , true", "-300, , true", "300, 2, true", "-1, 0, false", "1, 10, false",
        "0, 10, true", "1, 200, false", "0, 200, true"})
    void aParticleIsSortedAmongTheFaces(int z, Integer priority, boolean onTop) {
        ModelParts parts = card(MID_GREEN);
        parts.priorities = priority == null ? null : ModelParts.bytes(1, 1);
        xa model = build(parts);
        context.FA(toolkit, model, place, null, 0, new int[] {0, 0, DEPTH + z << 12}, new int[] {0xffffffff},
                new int[] {96 * (DEPTH + z)}, ModelParts.shorts(NONE),
                priority == null ? null : ModelParts.bytes(priority), 1, null);
        assertNotEquals(0, seen(colours(), 10, 0));
        assertEquals(onTop, seen(colours(), 0, 0) != LIT_GREEN);
    }

    /** Forty buckets of 700 faces, the nearest last; the billboard is on the last face of all. */
    @ParameterizedTest
    @CsvSource({"false", "true"})
    void crowdedBucketsLoseNothing(boolean withPriorities) {
        ModelParts parts = new ModelParts();
        for (int bucket = 0; bucket < 40; bucket++) {
            cover(parts, 39 - bucket).faces(699, 3 * bucket, 3 * bucket + 1, 3 * bucket + 2, MID_RED).face(MID_GREEN);
        }
        parts.billboards = new int[] {parts.faceCount - 1, 2, 2, GREY, w.PREBLEND_NONE, OPAQUE, 0, NONE};
        parts.priorities = withPriorities ? new byte[parts.faceCount] : null;
        int[] asked = {0};
        toolkit.onTexels = id -> ++asked[0] < 0;
        int[] positions = IntStream.range(0, 3 * MOST_PARTICLES).map(i -> i % 3 == 2 ? DEPTH << 12 : 0).toArray();
        int[] sizes = new int[MOST_PARTICLES];
        Arrays.fill(sizes, 8 * DEPTH);

        toolkit.OA();
        newContext(toolkit, parts.faceCount, parts.vertexCount).FA(toolkit, build(parts), place, null, 0, positions,
                new int[MOST_PARTICLES], sizes, new short[MOST_PARTICLES], new byte[MOST_PARTICLES], MOST_PARTICLES,
                null);
        assertEquals(parts.faceCount, toolkit.OA());
        assertEquals(MOST_PARTICLES, asked[0]);
        assertEquals(LIT_GREEN, seen(colours(), -4, -4));
        assertEquals(0x808080, seen(colours(), 0, 0));
    }

    @Test
    void facesTurnedAwayInvisibleOrBesideTheClipAreNotDrawn() {
        ModelParts parts = card(MID_GREEN).rectangle(8, -8, -8, 8, 0, MID_RED).rectangle(-8, -8, 8, 8, 0, MID_RED)
                .rectangle(-50, -8, -33, 8, 0, MID_RED).rectangle(36, -8, 50, 8, 0, MID_RED);
        parts.alphas = ModelParts.bytes(0, 0, 0, 0, 255, 255, 0, 0, 0, 0);
        toolkit.OA();
        assertFrame(cardOf(LIT_GREEN), draw(parts));
        assertEquals(2, toolkit.OA());
    }

    /** Until the step ends, the bounds do not cover the far card. */
    @Test
    void aFaceBeyondTheBucketsEndsTheDraw() {
        ModelParts parts = card(MID_GREEN).rectangle(-8, -8, 8, 8, 0, MID_RED);
        parts.vertexLabels = new int[] {0, 0, 0, 0, 1, 1, 1, 1};
        xa model = build(parts);
        assertFrame(cardOf(LIT_RED), draw(model));
        model.va(xa.ANIM_TRANSLATE, new int[] {1}, 0, 0, 10, 0, false);
        assertFrame(black(), draw(model));
        model.KA();
        assertFrame(cardOf(LIT_GREEN), draw(model));
    }

    /** A floor 8 below the camera and 16 wide runs from depth 1,024, at row 4, to the near plane, at row 16. */
    @Test
    void aFaceIsCutAtTheNearPlaneUnlessItIsFoggedOrPointLit() {
        toolkit.d(256, 3500);
        ModelParts parts = new ModelParts().vertex(-8, 8, DEPTH).vertex(-8, 8, -DEPTH).vertex(8, 8, DEPTH)
                .vertex(8, 8, -DEPTH).quad(MID_GREEN);
        parts.buildFlags = xa.MODELBUILD_POINTLIGHTS;
        int[] expected = black();
        IntStream.range(4, 16).forEach(row -> paint(expected, -row, row, row, row + 1, LIT_GREEN));
        toolkit.OA();
        assertFrame(expected, draw(parts));
        assertEquals(3, toolkit.OA());

        toolkit.s(0, RGB, 0, 0);
        assertFrame(black(), draw(parts));
        toolkit.n();
        toolkit.WA(1, new int[5], new float[1]);
        assertFrame(black(), draw(parts));
    }

    /** The one corner that can be projected is left of the clip, as were the other two in the draw before. */
    @Test
    void aCutFaceIsNotJudgedByAnEarlierDraw() {
        toolkit.d(256, 3500);
        draw(new ModelParts().rectangle(-100, -8, -90, 8, 0, MID_RED));
        ModelParts parts = new ModelParts().vertex(-80, 8, DEPTH).vertex(0, 8, -DEPTH).vertex(80, 8, -DEPTH);
        assertEquals(LIT_GREEN, seen(draw(parts.face(MID_GREEN)), 0, 14));
    }

    @Test
    void theContextMustHoldEveryFaceAndVertex() {
        xa model = build(card(MID_GREEN).point(0, 0, 0));
        assertRaises(RuntimeException.class, "numf invalid", () -> newContext(toolkit, 1, 4).MA(model, place, null, 0));
        assertRaises(RuntimeException.class, "nump invalid", () -> newContext(toolkit, 2, 4).MA(model, place, null, 0));
        assertFrame(black(), colours());
        newContext(toolkit, 2, 5).MA(model, place, null, 0);
        assertFrame(cardOf(LIT_GREEN), colours());
    }

    /** Adds the corners of a triangle whose middle is on the z axis. */
    private static ModelParts cover(ModelParts parts, int z) {
        return parts.vertex(-9, -9, z).vertex(-9, 18, z).vertex(18, -9, z);
    }

    /** Gives each face a shade of its own and peels off the top one, by barring its texture, until none is left. */
    private int[] drawingOrder(ModelParts parts) {
        int count = parts.faceCount;
        parts.textureIds = ModelParts.shorts(IntStream.range(FIRST_TEXTURE, FIRST_TEXTURE + count).toArray());
        toolkit.onTexels = id -> {
            deliver(id, true, false, (column, row) -> SHADE_STEP * (id - FIRST_TEXTURE + 1));
            return true;
        };
        xa model = build(parts);
        int[] order = new int[count];
        for (int i = count - 1; i >= 0; i--) {
            order[i] = Math.round((float) seen(draw(model), 0, 0) / SHADE_STEP) - 1;
            deliver(FIRST_TEXTURE + order[i], true, true, (column, row) -> 0);
        }
        return order;
    }
}
