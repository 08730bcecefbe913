import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.EnumSource;

/** Particles and billboards: what always faces the camera. */
class ParticleTest extends ModelFixture {
    private static final int INK = 0x80c04020;
    private static final int[] FIRST = {0};

    enum Route { ALONE, WITH_A_MODEL, WITH_MODELS }

    /** As made, a disc 9 pixels across at (10, -5), and a textured particle of size 5 at (-20, 3). */
    private static final class Batch {
        int[] positions = {10 << 12, -5 << 12, DEPTH << 12, -10 << 12, 3 << 12, DEPTH / 2 << 12};
        int[] colours = {INK, 0xff80ff40};
        int[] sizes = {4 * 9 * DEPTH, 4 * 5 * DEPTH / 2};
        short[] textures = ModelParts.shorts(NONE, GREY);
        byte[] priorities = {0, 0};
        int count = 2;
    }

    private final Batch batch = new Batch();
    private final int[] pick = new int[6];

    /** The texels of 128 times the colour are (64, 127, 32), of which 254 / 256 is kept. */
    @ParameterizedTest
    @EnumSource
    void aParticleIsADiscOrATintedSquare(Route route) {
        int[] expected = frameOf(() -> toolkit.ZA(CENTRE_X + 10, CENTRE_Y - 5, 4, INK, TRANSPARENT));
        paint(expected, -24, 2, -14, 12, 0x3f7e1f);
        if (route != Route.ALONE) {
            paint(expected, -2, -2, 2, 2, LIT_GREEN);
        }
        toolkit.t(0);
        toolkit.ba(3, 1, WIDTH, HEIGHT);
        batch.textures[1] = GREY + 1;
        toolkit.onTexels = id -> {
            deliverGrey(id, 0, 0, false, 0);
            return true;
        };
        draw(route, batch);
        assertFrame(expected, colours());
        assertArrayEquals(route == Route.ALONE ? new int[6] : new int[] {32, 20, 32, 24, 2, 1}, pick);
    }

    /** Near is 50 and far 3,500; the clip ends 35 right of the centre. */
    @ParameterizedTest
    @CsvSource({"0, 50, 8, true", "0, 49, 8, false", "0, 3500, 8, true", "0, 3501, 8, false", "35, 512, 8, true",
        "36, 512, 8, false", "0, 512, 1, true", "0, 512, 0, false"})
    void aParticleOnItsOwnNeedsItsCentreInView(int x, int z, int pixels, boolean drawn) {
        context.J(toolkit, new int[] {x << 12, 0, z << 12}, new int[] {INK}, new int[] {4 * pixels * z + 4 * z - 1},
                ModelParts.shorts(NONE), 1);
        assertEquals(drawn, !Arrays.equals(black(), colours()));
    }

    @ParameterizedTest
    @EnumSource
    void aBadBatchIsRefusedBeforeAnythingIsDrawn(Route route) {
        List<Consumer<Batch>> tooShort = List.of(bad -> bad.positions = new int[5], bad -> bad.colours = new int[1],
                bad -> bad.sizes = new int[1], bad -> bad.textures = new short[1], bad -> {
                    bad.count = 8192;
                    bad.positions = bad.colours = bad.sizes = new int[3 * bad.count];
                    bad.textures = new short[bad.count];
                    bad.priorities = new byte[bad.count];
                });
        List<Consumer<Batch>> missing = List.of(bad -> bad.positions = null, bad -> bad.colours = null,
                bad -> bad.sizes = null, bad -> bad.textures = null);
        tooShort.forEach(fault -> assertRefused(() -> draw(route, spoilt(fault))));
        missing.forEach(fault -> assertMissing(() -> draw(route, spoilt(fault))));
        if (route != Route.ALONE) {
            assertRefused(() -> draw(route, spoilt(bad -> bad.priorities = new byte[1])));
            assertMissing(() -> draw(route, spoilt(bad -> bad.priorities = null)));
        }
        assertFrame(black(), colours());

        batch.count = MIN;
        missing.forEach(fault -> fault.accept(batch));
        draw(route, batch);
        assertFrame(paint(black(), -2, -2, 2, 2, route == Route.ALONE ? 0 : LIT_GREEN), colours());
    }

    /** A multiplied billboard takes its face's unlit colour, (22, 250, 29). */
    @ParameterizedTest
    @CsvSource({"1, 0, 0x808080", "0, 0, 0x0b7d0e", "1, 2, 0x909090"})
    void aBillboardStandsInForItsFace(int preblend, int blend, int colour) {
        toolkit.t(0x101010);
        int[] expected = paint(colours(), -6, -4, 6, 4, colour);
        toolkit.ba(3, 1, WIDTH, HEIGHT);
        context.MA(build(billboard(preblend, blend, 1)), place, null, 0);
        assertFrame(expected, colours());
    }

    @Test
    void aBillboardMayLieOverItsFaceAndIsSeenFromBehind() {
        xa model = build(billboard(w.PREBLEND_NONE, OPAQUE, 0));
        ModelParts bare = billboard(0, 0, 0);
        bare.billboards = null;
        assertFrame(paint(draw(bare), -6, -4, 6, 4, 0x808080), draw(model));

        xa turned = build(billboard(w.PREBLEND_NONE, OPAQUE, 1));
        turned.ma(2 * QUARTER);
        assertFrame(paint(black(), -3, -2, 3, 2, 0x808080), frameOf(() -> context.LA(turned, place, null, 1024, 0)));
    }

    @Test
    void aBillboardsModesAreCheckedWhenItIsDrawn() {
        assertRaises(IllegalArgumentException.class, "Invalid blend mode", () -> draw(billboard(0, 3, 1)));
        assertRaises(IllegalArgumentException.class, "Invalid preblend mode", () -> draw(billboard(3, 0, 1)));
    }

    @Test
    void aBillboardIsAnimatedByItsLabelAndFollowsItsFace() {
        xa model = build(billboard(w.PREBLEND_MULTIPLY, TRANSPARENT, 1));
        int[] label = {2};
        model.va(xa.ANIM_BILLBOARD_TRANSLATE, FIRST, 99, 99, 0, 0, false);
        model.va(xa.ANIM_BILLBOARD_TRANSLATE, label, 3, 5, 99, 0, false);
        model.aa(xa.ANIM_BILLBOARD_SCALE, label, 256, 64, 99, false, 0, null);
        model.za(xa.ANIM_BILLBOARD_ROTATE, QUARTER, 0, 0);
        model.za(xa.ANIM_BILLBOARD_TRANSLATE, 1, -2, 0);
        model.va(xa.ANIM_COLOUR, FIRST, 21, 0, 0, 0, false);
        model.va(xa.ANIM_ALPHA, FIRST, 16, 0, 0, 0, false);
        model.KA();
        // (11, 14, 125), of which 126 / 256 is kept.
        assertFrame(paint(black(), -8, 1, 16, 5, 0x05063d), draw(model));
    }

    /** One face around the origin, with a billboard of 12 by 8 that has label 2. */
    private static ModelParts billboard(int preblend, int blend, int alone) {
        ModelParts parts = new ModelParts().vertex(-9, -9, 0).vertex(-9, 18, 0).vertex(18, -9, 0).face(MID_GREEN);
        parts.billboards = new int[] {0, 6, 4, GREY, preblend, blend, alone, 99, 2};
        parts.faceLabels = FIRST;
        parts.alphas = new byte[1];
        return parts;
    }

    private static Batch spoilt(Consumer<Batch> fault) {
        Batch bad = new Batch();
        fault.accept(bad);
        return bad;
    }

    private void draw(Route route, Batch of) {
        ModelParts parts = new ModelParts().rectangle(-2, -2, 2, 2, 0, MID_GREEN);
        parts.priorities = new byte[2];
        switch (route) {
            case ALONE -> context.J(toolkit, of.positions, of.colours, of.sizes, of.textures, of.count);
            case WITH_A_MODEL -> context.FA(toolkit, build(parts), place, pick, 77, of.positions, of.colours, of.sizes,
                    of.textures, of.priorities, of.count, null);
            case WITH_MODELS -> context.D(toolkit, new xa[] {build(parts), build(parts)}, place, pick, 77, of.positions,
                    of.colours, of.sizes, of.textures, of.priorities, of.count, null);
        }
    }
}
