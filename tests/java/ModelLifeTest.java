import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

/** Models among callbacks, moving blocks and finalizers. */
class ModelLifeTest extends ModelFixture {
    private int ballast = 1 << 12;

    /** No texture is ever delivered, so every face that has one asks again. */
    @Test
    void blocksMayMoveInEveryCallback() {
        ModelParts parts = ModelParts.everything(UNKNOWN);
        int[] expected = copyAndMerge(build(parts));
        g tight = newPool(toolkit, 1);
        toolkit.QA(tight);
        int[] moves = {0};
        toolkit.onDescriptor = toolkit.onTexels = id -> {
            outgrow(tight);
            return ++moves[0] < 0;
        };
        assertFrame(expected, copyAndMerge(build(parts, tight)));
        assertTrue(moves[0] > parts.faceCount);
    }

    @Test
    void aCallbackCannotUseWhatIsBeingDrawnButMayFinalizeIt() {
        xa other = build(card(MID_RED));
        k spare = newContext(toolkit, 2, 4);
        int before = toolkit.pa();
        xa model = build(card(MID_GREEN).textured(UNKNOWN));
        List<Executable> nested = List.of(() -> model.a(1, 0, 0), () -> spare.MA(model, place, null, 0),
                () -> other.SA(model, other, 0, false, false), () -> context.MA(other, place, null, 0));
        toolkit.onTexels = id -> {
            nested.forEach(call -> assertRaises(IllegalStateException.class, "object in use", call));
            model.p();
            context.p();
            deliverGrey(id, 0, 0, false, 0);
            return true;
        };
        assertFrame(cardOf(TEXTURED_GREEN), draw(model));
        assertEquals(before, toolkit.pa());
    }

    @Test
    void anExceptionFromACallbackLeavesNothingBehind() {
        ModelParts parts = card(MID_GREEN).textured(UNKNOWN);
        xa model = build(parts);
        draw(model);
        int before = toolkit.pa();
        toolkit.onDescriptor = toolkit.onTexels = id -> {
            throw new ArithmeticException("from Java");
        };
        assertRaises(ArithmeticException.class, "from Java", () -> build(parts));
        assertRaises(ArithmeticException.class, "from Java",
                () -> context.va(toolkit, new xa[] {model, model}, place, null, PERSPECTIVE, 0));
        assertEquals(before, toolkit.pa());
        toolkit.onTexels = id -> false;
        assertFrame(cardOf(LIT_GREEN), draw(model));
    }

    @Test
    void aModelNeedsEveryPoolThatItsArraysAreIn() {
        g doomed = newPool(toolkit, POOL_BYTES);
        xa orphan = build(ModelParts.everything(GREY), doomed);
        xa healthy = build(card(MID_GREEN).exported());
        xa cache = newEmptyModel();
        xa borrower = newEmptyModel();
        orphan.SA(newEmptyModel(), cache, xa.FM_TRANSFORM_X, false, false);
        healthy.SA(borrower, cache, xa.FM_TRANSFORM_X, false, false);
        doomed.p();
        for (xa model : new xa[] {orphan, borrower}) {
            List<Executable> uses = List.of(() -> draw(model), () -> model.a(1, 0, 0), () -> vertices(model, 4),
                    () -> model.sa(place, 0), () -> model.za(xa.ANIM_TRANSLATE, 1, 0, 0),
                    () -> context.ia(model, CENTRE_X, CENTRE_Y, place, false),
                    () -> model.SA(newEmptyModel(), newEmptyModel(), xa.FM_TRANSFORM_X, false, false),
                    () -> context.va(toolkit, new xa[] {model, healthy}, place, null, PERSPECTIVE, 0));
            uses.forEach(Fixture::assertMissing);
        }
        healthy.SA(borrower, cache, xa.FM_TRANSFORM_X, false, false);
        assertFrame(cardOf(LIT_GREEN), draw(borrower));
    }

    @Test
    void aDrawNeedsItsPeersACameraAndForAListTheToolkitsPool() {
        xa model = build(card(MID_GREEN));
        xa[] list = {model};
        w poolless = newToolkit(null);
        assertMissing(() -> context.MA(null, place, null, 0));
        assertMissing(() -> context.MA(new xa(), place, null, 0));
        assertMissing(() -> context.MA(model, null, null, 0));
        assertMissing(() -> context.va(toolkit, null, place, null, PERSPECTIVE, 0));
        assertMissing(() -> context.va(poolless, list, place, null, PERSPECTIVE, 0));
        assertMissing(() -> context.D(poolless, list, place, null, 0, null, null, null, null, null, 0, null));
        assertMissing(() -> context.FA(null, model, place, null, 0, null, null, null, null, null, 0, null));
        camera.p();
        assertMissing(() -> draw(model));
        assertMissing(() -> model.sa(place, 0));
        assertMissing(() -> context.ia(model, 0, 0, place, true));
        assertMissing(() -> context.J(toolkit, new int[3], new int[1], new int[1], new short[1], 1));
    }

    private int[] copyAndMerge(xa source) {
        xa copy = newEmptyModel();
        source.SA(copy, newEmptyModel(), xa.FM_TRANSFORM_X | xa.FM_RETEXTURE, false, true);
        copy.a(12, 0, 0);
        copy.u(UNKNOWN, UNKNOWN + 1);
        return frameOf(() -> {
            context.LA(source, place, null, DEPTH / 2, 0);
            context.va(toolkit, new xa[] {source, copy}, place, null, PERSPECTIVE, 0);
        });
    }

    /** Asks for more than the pool has ever held, which moves every block to a new arena. */
    private void outgrow(g cramped) {
        ModelParts parts = new ModelParts();
        ballast += ballast / 8;
        parts.exportIndices = new int[ballast];
        parts.build(toolkit, cramped).p();
    }
}
