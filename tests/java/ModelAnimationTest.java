import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.params.provider.Arguments.arguments;

import java.util.Arrays;
import java.util.function.Consumer;
import java.util.stream.IntStream;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

/** Animation by label groups. */
class ModelAnimationTest extends ModelFixture {
    private static final int[] MESH = {0};
    private static final int[] POINT = {255};
    private static final int[] BOTH = {0, 255};
    private static final String MESH_AT_REST = "100 200 300  190 380 570  ";
    private static final String AT_REST = MESH_AT_REST + "10 20 30";

    /** Takes (x, y, z) out as (y, z, x) + (1000, 2000, 3000); going in, the point becomes (70, 60, 20). */
    private static final int[] FRAME =
            IntStream.of(0, 1, 0, 0, 0, 1, 1, 0, 0, 1000, 2000, 3000, 40, 50).map(entry -> entry << 15).toArray();

    /** Two vertices with label 0, and an extra point with label 255. */
    private final ModelParts parts =
            new ModelParts().vertex(100, 200, 300).vertex(190, 380, 570).point(10, 20, 30).exported();

    ModelAnimationTest() {
        parts.vertexLabels = new int[] {0, 0, 255};
        parts.vertexMasks = ModelParts.shorts(1, 0x8000, 0x8002);
    }

    static Stream<Arguments> steps() {
        return Stream.of(
                step("a group moves", "105 210 315  195 390 585  10 20 30",
                        model -> model.va(xa.ANIM_TRANSLATE, MESH, 5, 10, 15, 0, false)),
                step("once for each mention", MESH_AT_REST + "20 40 60",
                        model -> model.va(xa.ANIM_TRANSLATE, new int[] {255, -1, 7, 256, 255}, 5, 10, 15, 0, false)),
                step("an unknown type or no labels", AT_REST, model -> {
                    model.va(4, BOTH, 5, 10, 15, 0, false);
                    model.va(xa.ANIM_TRANSLATE, null, 5, 10, 15, 0, false);
                }),
                step("the pivot is the mean and an offset", "50 200 450  230 380 450  10 20 30", model -> {
                    model.va(xa.ANIM_ORIGIN, MESH, 5, 10, 15, 0, false);
                    model.va(xa.ANIM_SCALE, MESH, 256, 128, 0, 0, false);
                }),
                step("or the offset alone", MESH_AT_REST + "25 10 5", model -> {
                    model.va(xa.ANIM_ORIGIN, new int[] {7}, 5, 10, 10, 0, false);
                    model.va(xa.ANIM_ROTATE, POINT, 0, QUARTER, 0, 0, false);
                    model.va(xa.ANIM_TRANSLATE, POINT, 0, -10, 0, 0, false);
                }),
                step("a new step resets it", MESH_AT_REST + "20 40 60", model -> {
                    model.va(xa.ANIM_ORIGIN, MESH, 0, 0, 0, 0, false);
                    assertTrue(model.h());
                    model.va(xa.ANIM_SCALE, POINT, 256, 256, 256, 0, false);
                }),
                step("z, x, y", MESH_AT_REST + "-10 -30 -20",
                        model -> model.va(xa.ANIM_ROTATE, POINT, QUARTER, QUARTER, QUARTER, 2, false)),
                step("x, z, y", MESH_AT_REST + "30 -10 -20",
                        model -> model.va(xa.ANIM_ROTATE, POINT, QUARTER, 2 * QUARTER, QUARTER, 3, false)),
                step("a mask picks vertices", "100 200 300  195 390 585  15 30 45",
                        model -> model.aa(xa.ANIM_TRANSLATE, BOTH, 5, 10, 15, false, 0x8000, null)),
                step("for the pivot too", "100 200 300  190 380 570  100 200 300", model -> {
                    model.aa(xa.ANIM_ORIGIN, BOTH, 0, 0, 0, false, 1, null);
                    model.aa(xa.ANIM_SCALE, BOTH, 0, 0, 0, false, 2, null);
                }),
                step("a frame turns a move", MESH_AT_REST + "20 35 35",
                        model -> model.aa(xa.ANIM_TRANSLATE, POINT, 5, 10, 15, false, 2, Arrays.copyOf(FRAME, 9))),
                step("its scale is not in 128ths", MESH_AT_REST + "1180 2080 3140",
                        model -> model.aa(xa.ANIM_SCALE, POINT, 2, 3, 4, false, 2, FRAME)),
                step("its roll goes the other way", MESH_AT_REST + "1070 2020 2940",
                        model -> model.aa(xa.ANIM_ROTATE, POINT, 0, 0, QUARTER, false, 2, FRAME)),
                step("and it takes in a masked pivot", MESH_AT_REST + "1060 2020 3070", model -> {
                    model.aa(xa.ANIM_ORIGIN, POINT, 0, 0, 0, false, 2, null);
                    model.aa(xa.ANIM_SCALE, POINT, 2, 3, 4, false, 2, FRAME);
                }),
                step("everything moves and turns", "210 -315 -105  390 -585 -195  30 -45 -15", model -> {
                    model.za(xa.ANIM_TRANSLATE, 5, 10, 15);
                    model.za(xa.ANIM_ROTATE, QUARTER, 0, QUARTER);
                }),
                step("everything scales", "90 200 300  270 290 570  -90 110 30", model -> {
                    model.za(xa.ANIM_ORIGIN, 10, 0, 0);
                    model.za(xa.ANIM_SCALE, 256, 64, 128);
                }));
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("steps")
    void verticesMoveByLabel(String name, String result, Consumer<xa> step) {
        xa model = build(parts);
        step.accept(model);
        assertWithin(1, numbers(result), vertices(model, 3));
    }

    @Test
    void boundsCatchUpWhenTheStepEnds() {
        xa model = build(parts);
        assertEquals(100, model.ta());
        model.va(xa.ANIM_TRANSLATE, MESH, 5, 0, 0, 0, false);
        assertEquals(100, model.ta());
        model.KA();
        assertEquals(105, model.ta());
    }

    @Test
    void labelsAndNormalsNeedTheirBits() {
        xa still = build(parts.allowing(ModelParts.ALL_FUNCTIONS & ~xa.FM_ANIMATE_VERTICES));
        assertFalse(still.h());
        still.va(xa.ANIM_TRANSLATE, BOTH, 5, 10, 15, 0, false);
        assertArrayEquals(numbers(AT_REST), vertices(still, 3));

        xa model = build(parts.allowing(xa.FM_ANIMATE_VERTICES));
        String message = "Attempted to animate normals when function mask doesn't contain FM_ANIMATE_NORMALS: ";
        assertRaises(IllegalStateException.class, message,
                () -> model.va(xa.ANIM_ROTATE, POINT, 0, QUARTER, 0, 0, true));
        assertRaises(IllegalStateException.class, message,
                () -> model.aa(xa.ANIM_ROTATE, POINT, 0, QUARTER, 0, true, 2, null));
        assertWithin(1, numbers(MESH_AT_REST + "-10 20 -30"), vertices(model, 3));
        model.aa(xa.ANIM_ROTATE, POINT, 0, QUARTER, 0, true, 2, FRAME);
    }

    @Test
    void aShortFrameIsRefused() {
        xa model = build(parts);
        assertRefused(() -> model.aa(xa.ANIM_TRANSLATE, BOTH, 1, 2, 3, false, -1, Arrays.copyOf(FRAME, 8)));
        assertRefused(() -> model.aa(xa.ANIM_ROTATE, BOTH, 1, 2, 3, false, -1, Arrays.copyOf(FRAME, 13)));
        assertRefused(() -> model.aa(xa.ANIM_SCALE, BOTH, 1, 2, 3, false, -1, Arrays.copyOf(FRAME, 13)));
        assertArrayEquals(numbers(AT_REST), vertices(model, 3));
    }

    @Test
    void coloursChangeByLabelAndShowWhenTheStepEnds() {
        xa model = build(halves());
        int[] before = draw(model);
        model.va(xa.ANIM_COLOUR, new int[] {1}, 64 + 21, 3, 0, 0, false);
        assertFrame(before, draw(model));
        model.KA();
        assertHalves(LIT_GREEN, LIT_BLUE, model);

        model.aa(xa.ANIM_COLOUR, new int[] {0, 1}, -21, 0, 0, false, 1, null);
        model.za(xa.ANIM_COLOUR, 0, -99, 99);
        model.za(xa.ANIM_COLOUR, 0, 7, -63);
        model.KA();
        assertHalves(LIT_RED, LIT_BLUE, model);
    }

    /** At alpha 128, 127 / 256 of the colour is drawn. */
    @Test
    void alphaChangesInStepsOfEightAndStopsAtItsEnds() {
        xa model = build(halves());
        model.va(xa.ANIM_ALPHA, new int[] {1}, 16, 0, 0, 0, false);
        assertHalves(LIT_GREEN, 0x0a7b0d, model);
        model.aa(xa.ANIM_ALPHA, new int[] {0, 1}, 40, 0, 0, false, 1, null);
        assertHalves(0, 0x0a7b0d, model);
        model.za(xa.ANIM_ALPHA, -40, 0, 0);
        assertHalves(LIT_GREEN, LIT_GREEN, model);
    }

    /** The right half has a texture that never arrives, so that its slots come before those of the left. */
    private static ModelParts halves() {
        ModelParts made = new ModelParts().rectangle(-8, -8, 0, 8, 0, MID_GREEN).rectangle(0, -8, 8, 8, 0, MID_GREEN);
        made.textureIds = ModelParts.shorts(NONE, NONE, UNKNOWN, UNKNOWN);
        made.faceLabels = new int[] {0, 0, 1, 1};
        made.faceMasks = ModelParts.shorts(1, 1, 2, 2);
        made.alphas = new byte[4];
        return made;
    }

    private void assertHalves(int left, int right, xa model) {
        assertFrame(paint(cardOf(left), 0, -8, 8, 8, right), draw(model));
    }

    private static Arguments step(String name, String result, Consumer<xa> step) {
        return arguments(name, result, step);
    }
}
