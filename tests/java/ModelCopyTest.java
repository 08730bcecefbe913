import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.params.provider.Arguments.arguments;

import java.util.Arrays;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;

/** Copies of one model, and several models drawn as one. */
class ModelCopyTest extends ModelFixture {
    private static final int ALL = ModelParts.ALL_FUNCTIONS;

    private final ModelParts everything = ModelParts.everything(GREY);
    private final xa target = newEmptyModel();
    private final xa cache = newEmptyModel();

    ModelCopyTest() {
        toolkit.B(RGB, 0.5f, 0.5f, 1, 2, -2);
        toolkit.JA(0.5f);
    }

    static Stream<Arguments> edits() {
        int[] labels = {0, 1};
        return Stream.of(
                edit(xa.FM_TRANSFORM_X, model -> model.a(3, 0, 0)),
                edit(xa.FM_TRANSFORM_Y, model -> model.n(128, 64, 128)),
                edit(xa.FM_TRANSFORM_Z, model -> model.a(0, 0, 200)),
                edit(xa.FM_TRANSFORM_X | xa.FM_TRANSFORM_Y | xa.FM_TRANSFORM_NORMALS, model -> model.i(1000)),
                edit(xa.FM_MIRROR, xa::L),
                edit(xa.FM_ANIMATE_VERTICES, model -> model.va(xa.ANIM_TRANSLATE, labels, 3, 0, 0, 0, false)),
                edit(xa.FM_ANIMATE_VERTICES | xa.FM_ANIMATE_NORMALS,
                        model -> model.va(xa.ANIM_ROTATE, labels, 0, 1000, 0, 0, true)),
                edit(xa.FM_ANIMATE_COLOURS, model -> model.va(xa.ANIM_COLOUR, labels, 9, 0, 0, 0, false)),
                edit(xa.FM_ANIMATE_ALPHA, model -> model.va(xa.ANIM_ALPHA, labels, 9, 0, 0, 0, false)),
                edit(xa.FM_ANIMATE_BILLBOARDS, model -> model.za(xa.ANIM_BILLBOARD_TRANSLATE, 3, 0, 0)),
                edit(xa.FM_RECOLOUR, model -> model.q(MID_RED, MID_BLUE)),
                edit(xa.FM_RETEXTURE, model -> model.u(GREY, UNKNOWN)),
                edit(xa.FM_SHARELIGHT, model -> model.D(0)));
    }

    @ParameterizedTest(name = "mask {0}")
    @MethodSource("edits")
    void anEditedCopyLeavesItsSourceAlone(int needed, Consumer<xa> edit) {
        int[] expected = draw(everything);
        for (int mask : new int[] {needed, needed | xa.FM_RELIGHT_A, ALL}) {
            for (boolean prelight : new boolean[] {false, true}) {
                xa source = build(everything);
                source.SA(target, cache, mask, false, prelight);
                assertEquals(mask, target.RA());
                assertFrame(expected, draw(target));
                edit.accept(target);
                target.KA();
                assertFalse(Arrays.equals(expected, draw(target)));
                assertFrame(expected, draw(source));
                source.q(0, 0);
                assertFrame(expected, draw(source));
            }
        }
    }

    /** The light changes between the copy and its first draw. */
    @ParameterizedTest
    @CsvSource({"0, true, 0x15f91c", "0x80, true, 0x15f91c", "0, false, 0x0a7c0e", "0x1000, true, 0x0a7c0e",
        "0x2000, true, 0x0a7c0e"})
    void aPrelitCopyKeepsItsColoursUnlessItsMaskRelights(int mask, boolean prelight, int colour) {
        toolkit.B(RGB, 0, 0, 0, -1, 0);
        toolkit.JA(1);
        xa source = build(card(MID_GREEN));
        source.SA(target, cache, mask, false, prelight);
        source.p();
        toolkit.JA(0.5f);
        assertFrame(cardOf(colour), draw(target));
    }

    /** The draw in the middle of the step is the model's first, after which its mask lets it keep no HSL colours. */
    @Test
    void aModelThatCannotBeRelitKeepsItsLitColours() {
        xa model = build(card(MID_GREEN).allowing(0));
        model.za(xa.ANIM_COLOUR, 9, 0, 0);
        int[] lit = draw(model);
        model.KA();
        assertFrame(lit, draw(model));
    }

    @ParameterizedTest
    @CsvSource({"true, 102, false", "true, 103, true", "false, 2, false", "false, 3, true"})
    void theCacheGrowsOnlyWhenItMust(boolean spareTypes, int faces, boolean grows) {
        xa small = build(withTypes(card(MID_GREEN)));
        xa large = build(withTypes(card(MID_GREEN).faces(faces - 2, 0, 1, 2, MID_RED)));
        int mask = xa.FM_SHARELIGHT | xa.FM_TRANSFORM_X;
        small.SA(target, cache, mask, spareTypes, false);
        int before = toolkit.pa();
        large.SA(target, cache, mask, false, false);
        assertEquals(grows, toolkit.pa() != before);
    }

    /** The source gave up its unlit colours when it was lit, so the copy has none to be lit from again. */
    @Test
    void aStepLeftOpenInTheTargetDoesNotCostTheCopyItsColours() {
        xa source = build(card(MID_GREEN).allowing(0));
        int[] expected = draw(source);
        xa reused = build(everything);
        reused.za(xa.ANIM_COLOUR, 1, 0, 0);
        source.SA(reused, cache, 0, false, false);
        reused.KA();
        assertFrame(expected, draw(reused));
    }

    @Test
    void aCopyCannotWidenTheMask() {
        xa source = build(everything.allowing(xa.FM_MIRROR));
        assertRaises(IllegalArgumentException.class, "Can't re-enable previously disabled functions",
                () -> source.SA(target, cache, xa.FM_MIRROR | xa.FM_RECOLOUR, false, false));
        assertMissing(() -> source.SA(null, cache, 0, false, false));
        assertMissing(() -> source.SA(target, new xa(), 0, false, false));
        assertFrame(black(), draw(target));
    }

    /** Model 0 is the source; the other is smaller, so that a mixture of the two would read out of bounds. */
    @ParameterizedTest
    @CsvSource({"0, 0", "0, 1", "1, 0", "1, 1"})
    void sourceTargetAndCacheNeedNotBeDistinct(int into, int through) {
        for (int mask : new int[] {0, ALL}) {
            xa[] models = {build(everything), build(card(MID_GREEN))};
            int[] expected = draw(models[0]);
            draw(models[1]);
            models[0].SA(models[into], models[through], mask, true, true);
            assertFrame(expected, draw(models[0]));
            assertFrame(expected, draw(models[into]));
            draw(models[through]);
        }
    }

    @Test
    void aCacheThatIsDrawnTakesNoArrayTooShortForIt() {
        ModelParts invisible = card(MID_RED);
        invisible.alphas = ModelParts.bytes(255, 255);
        xa larger = build(card(MID_GREEN).faces(20, 0, 1, 2, MID_GREEN));
        int[] expected = draw(larger);
        build(invisible).SA(target, larger, xa.FM_ANIMATE_ALPHA, false, false);
        assertFrame(expected, draw(larger));
    }

    /** The pool is always nearly full, and the client fails at a later request for room each time. */
    @Test
    void aCopyThatFailsLeavesItsTargetAsItWasAndItsCacheSafeToDraw() {
        int[] ofSource = draw(everything);
        int[] ofTarget = draw(card(MID_GREEN));
        for (int granted = 0; ; granted++) {
            toolkit.onRelease = () -> {};
            g tight = newPool(toolkit, 1);
            xa[] models = {build(everything, tight), build(card(MID_GREEN), tight), build(card(MID_GREEN), tight)};
            int[] left = {granted};
            toolkit.onRelease = () -> {
                if (left[0]-- == 0) {
                    throw new ArithmeticException();
                }
            };
            try {
                models[0].SA(models[1], models[2], ALL, true, true);
                assertTrue(granted > 1);
                return;
            } catch (ArithmeticException halfWay) {
                assertFrame(ofSource, draw(models[0]));
                assertFrame(ofTarget, draw(models[1]));
                draw(models[2]);
            }
        }
    }

    @Test
    void mergedModelsKeepTheirLookAndCountAsOne() {
        ModelParts beside = new ModelParts().rectangle(22, -8, 30, 0, 0, MID_RED).rectangle(22, 0, 30, 8, 0, MID_BLUE);
        beside.point(0, 0, 0).textureIds = ModelParts.shorts(NONE, NONE, GREY, GREY);
        xa[] models = {build(beside), null, newEmptyModel(), build(everything)};
        draw(models[0]);
        context.MA(models[3], place, null, 0);
        int[] expected = colours();
        int before = toolkit.pa();
        toolkit.Y();
        assertFrame(expected, drawAsOne(context, models));
        assertFrame(black(), drawAsOne(context, null, null));
        assertEquals(1, toolkit.Y());
        assertEquals(before, toolkit.pa());
    }

    /** The green card lies between the red ones. It gets 10 for having no priority only after a model that has one. */
    @ParameterizedTest
    @CsvSource({"-1, -1, 0xf92815, 0x15f91c", "3, 4, 0x15f91c, 0x15f91c", "4, 3, 0xf92815, 0xf92815",
        "-1, 3, 0xf92815, 0x15f91c", "3, -1, 0xf92815, 0xf92815"})
    void mergedFacesAreSortedTogether(byte redPriority, byte greenPriority, int middle, int rim) {
        toolkit.B(RGB, 0, 0, 0, -1, 0);
        toolkit.JA(1);
        ModelParts red = new ModelParts().rectangle(-2, -2, 2, 2, -9, MID_RED).rectangle(-9, -9, 9, 9, 9, MID_RED);
        ModelParts green = card(MID_GREEN);
        red.defaultPriority = redPriority;
        green.defaultPriority = greenPriority;
        int[] frame = drawAsOne(context, build(red), build(green));
        assertEquals(middle, seen(frame, 0, 0));
        assertEquals(rim, seen(frame, 5, 5));
    }

    @Test
    void aMergeIsLimitedToSixteenBitCounts() {
        k roomy = newContext(toolkit, 50000, 100000);
        xa manyFaces = build(card(MID_GREEN).faces(32766, 0, 1, 2, MID_GREEN));
        xa manyVertices = build(card(MID_GREEN).paddedTo(32768));
        assertRaises(RuntimeException.class, "numf invalid", () -> drawAsOne(roomy, manyFaces, manyFaces));
        assertRaises(RuntimeException.class, "nump invalid", () -> drawAsOne(roomy, manyVertices, manyVertices));
        xa fitting = build(card(MID_RED).paddedTo(32767));
        assertFrame(draw(card(MID_RED)), drawAsOne(roomy, manyVertices, fitting));
    }

    private int[] drawAsOne(k through, xa... models) {
        return frameOf(() -> through.va(toolkit, models, place, null, PERSPECTIVE, 0));
    }

    private static ModelParts withTypes(ModelParts parts) {
        parts.faceTypes = new byte[parts.faceCount];
        return parts;
    }

    private static Arguments edit(int needed, Consumer<xa> edit) {
        return arguments(needed, edit);
    }
}
