import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Where a model lands on the screen, and what a client can learn about that. */
class ModelViewTest extends ModelFixture {
    private final xa offCentre = build(new ModelParts().rectangle(-4, -10, 12, 6, 0, MID_GREEN));

    /** At depth 256 a unit is two pixels. The pick is in target pixels; the screen bounds count from the clip. */
    @ParameterizedTest
    @CsvSource({
        "-1,   -8 -20 24 12,  40 2 40 34 24 1,  21 53 1 33 256 256",
        "1024, -2 -5 6 3,     34 17 34 25 6 1,  27 35 16 24 256 256",
    })
    void theDepthOrTheDivisorSetsTheSize(int divisor, String edges, String pick, String bounds) {
        toolkit.ba(3, 1, WIDTH, HEIGHT);
        place.U(0, 0, 256);
        int[] at = numbers(edges);
        List<Consumer<int[]>> draws = List.of(out -> context.LA(offCentre, place, out, divisor, 77),
                out -> context.va(toolkit, new xa[] {null, offCentre}, place, out, divisor, 77));
        for (Consumer<int[]> draw : draws) {
            int[] picked = new int[6];
            assertFrame(paint(black(), at[0], at[1], at[2], at[3], LIT_GREEN), frameOf(() -> draw.accept(picked)));
            assertArrayEquals(numbers(pick), picked);
        }
        assertArrayEquals(numbers(bounds), offCentre.sa(place, divisor));
    }

    @Test
    void theMatrixAppliesBeforeTheCamera() {
        place.U(10, 0, 0);
        camera.A(2 * QUARTER);
        camera.W(0, 0, DEPTH);
        assertFrame(paint(black(), -22, -6, -6, 10, LIT_GREEN), draw(offCentre));
    }

    /** The card's cylinder has a radius of 8 and reaches 16 up and down; at 504, its far side is at 512. */
    @ParameterizedTest
    @CsvSource({
        "0, 0, 3507, 1", "0, 0, 3508, 0", "0, 0, 43, 1", "0, 0, 42, 0",
        "42, 0, 504, 1", "43, 0, 504, 0", "-39, 0, 504, 1", "-40, 0, 504, 0",
        "0, 38, 504, 1", "0, 39, 504, 0", "0, -37, 504, 1", "0, -38, 504, 0",
    })
    void onlyAModelInViewIsCountedAndPicked(int x, int y, int z, int count) {
        place.U(x, y, z);
        int[] pick = new int[6];
        toolkit.Y();
        context.MA(build(card(MID_GREEN)), place, pick, 77);
        assertEquals(count, toolkit.Y());
        assertEquals(0, toolkit.Y());
        assertEquals(z < toolkit.AA() ? 0 : count, pick[5]);
    }

    /** Laid down toward the camera, the axis runs from depth 128 to 1,024 at (4, 8), and is cut at 256. */
    @Test
    void aPickedAxisEndsAtTheNearPlane() {
        toolkit.d(256, 3500);
        place.g(QUARTER);
        place.W(4, 8, DEPTH);
        int[] pick = new int[6];
        context.MA(build(new ModelParts().rectangle(-20, -384, 20, 512, 0, MID_GREEN)), place, pick, 0);
        assertWithin(1, new int[] {40, 38, 34, 26, 10, 1}, pick);
    }

    @Test
    void screenBoundsLeaveOutWhatIsBeforeTheNearPlane() {
        assertArrayEquals(new int[] {MAX, MIN, MAX, MIN, MAX, MIN}, offCentre.sa(identity, 0));
        xa model = build(new ModelParts().vertex(99, 99, -500).vertex(2, 4, DEPTH).vertex(-3, 5, 0).point(99, 99, 0));
        assertArrayEquals(new int[] {29, 33, 24, 27, DEPTH, 2 * DEPTH}, model.sa(place, 0));
    }

    /** The edge of the box is no hit, but the edge of a face is. */
    @ParameterizedTest
    @CsvSource({"-16, 0, false, false", "-15, 0, true, true", "-8, 0, true, true", "-7, 0, true, false",
        "12, 7, true, true", "12, 8, false, false"})
    void aPointHitsTheBoxOrTheRectangleOfAFace(int x, int y, boolean box, boolean face) {
        toolkit.ba(3, 1, WIDTH, HEIGHT);
        xa pair = build(new ModelParts().rectangle(-16, -8, -8, 8, 0, MID_RED).rectangle(8, -8, 16, 8, 0, MID_RED));
        assertEquals(box, context.ia(pair, CENTRE_X + x, CENTRE_Y + y, place, true));
        assertEquals(face, context.ia(pair, CENTRE_X + x, CENTRE_Y + y, place, false));
    }

    @Test
    void aPickNeedsRoomForTheBoxAndThenForTheMesh() {
        xa model = build(card(MID_GREEN).paddedTo(9));
        assertRaises(RuntimeException.class, "nump invalid", () -> hitWith(7, model, true));
        assertTrue(hitWith(8, model, true));
        assertRaises(RuntimeException.class, "nump invalid", () -> hitWith(8, model, false));
        assertTrue(hitWith(9, model, false));
    }

    @Test
    void exportsAreInTheWorldAndFollowOneAnother() {
        xa first = build(ModelParts.everything(GREY));
        xa second = build(new ModelParts().vertex(1, 2, 3).exported());
        place.U(100, 200, 300);
        camera.U(7, 7, 7);
        String ofFirst = "100 200 280  80 200 300  100 220 300  105 170 307";

        int[] out = new int[13];
        context.U(first, out, place);
        assertArrayEquals(numbers(ofFirst + " 0"), out);
        out = new int[12];
        context.FA(toolkit, first, place, null, 0, null, null, null, null, null, 0, out);
        assertArrayEquals(numbers(ofFirst), out);
        out = new int[18];
        xa[] models = {second, null, first, second};
        context.D(toolkit, models, place, null, 0, null, null, null, null, null, 0, out);
        assertArrayEquals(numbers("101 202 303 " + ofFirst + " 101 202 303"), out);
    }

    @Test
    void shortPickAndExportArraysAreRefusedBeforeAnythingIsDrawn() {
        xa model = build(card(MID_GREEN).exported());
        xa[] both = {model, model};
        assertRefused(() -> context.MA(model, place, new int[5], 0));
        assertRefused(() -> context.LA(model, place, new int[5], DEPTH, 0));
        assertRefused(() -> context.va(toolkit, both, place, new int[5], DEPTH, 0));
        assertRefused(() -> context.U(model, new int[11], place));
        assertMissing(() -> context.U(model, null, place));
        assertRefused(() -> context.FA(toolkit, model, place, null, 0, null, null, null, null, null, 0, new int[11]));
        assertMissing(() -> context.FA(toolkit, model, place, null, 0, null, null, null, null, null, 0, null));
        assertRefused(() -> context.D(toolkit, both, place, null, 0, null, null, null, null, null, 0, new int[23]));
        assertFrame(black(), colours());
    }

    private boolean hitWith(int points, xa model, boolean boundsOnly) {
        return newContext(toolkit, 0, points).ia(model, CENTRE_X, CENTRE_Y, place, boundsOnly);
    }
}
