import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.params.provider.Arguments.arguments;

import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;

/** The colours of a model's faces: the sun, the texture's tint, point lights and fog. */
class ModelLightTest extends ModelFixture {
    private static final int HALF_LIT = 0x0a7c0e;
    private static final int FOG = 0x804020;

    private final ModelParts card = card(MID_GREEN);

    /** The palette's (22, 250, 29), times the sun's colour, times the strength, limited to 4..252. */
    @ParameterizedTest
    @CsvSource({
        "0x80ff00, 1, 0, 0, 0, -1, 0, 768, 0x0bf904",
        "0xffffff, 2, 0, 0, 0, -1, 0, 768, 0x2afc38",
        "0xffffff, 0.25, 0.25, 9, 0, -1, 0, 768, 0x0a7c0e",
        "0xffffff, 0.25, 0.25, 9, 0, -1, 0, 384, 0x0fba15",
        "0xffffff, 0.625, 9, 0.125, 0, 1, 0, 768, 0x0a7c0e",
        "0xffffff, 0, 1, 0, 1, -1, 0, 768, 0x0eb013",
        // A flat face takes 512 / contrast of the sun, not 768 / contrast.
        "0xffffff, 0.25, 0.25, 9, 0, -1, 1, 1024, 0x075d0a",
    })
    void theSunIsBakedIn(int sun, float ambient, float front, float back, int dx, int dz, int type, int contrast,
            int colour) {
        toolkit.B(sun, front, back, dx, 0, dz);
        toolkit.JA(ambient);
        card.faceTypes = ModelParts.bytes(type, type);
        card.contrast = contrast;
        xa model = build(card);
        assertFrame(cardOf(colour), draw(model));
        toolkit.JA(0);
        assertFrame(cardOf(colour), draw(model));
    }

    @ParameterizedTest
    @CsvSource({"74, 111, 64", "256, 32, 64", "999, 64, 126", "-1, 1, 126", "0, 64, 2"})
    void theAmbientScalesTheLightness(int ambient, int lightness, int scaled) {
        ModelParts dimmed = card(hsl(21, lightness));
        dimmed.ambient = ambient;
        assertFrame(draw(card(hsl(21, scaled))), draw(dimmed));
    }

    @Test
    void aNewAmbientAndContrastWaitForTheNextLighting() {
        sunInFront();
        xa model = build(card(hsl(21, 32)));
        int[] before = draw(model);
        model.X(256);
        model.A(1536);
        assertFrame(before, draw(model));
        model.q(MID_RED, MID_BLUE);
        assertFrame(cardOf(0x0fba15), draw(model));
    }

    /** Without texels a face shows its lit colour. The mask allows nothing else that would keep the unlit one. */
    @ParameterizedTest
    @CsvSource({"128, 0, 0x89fb8d", "0, 128, 0x20fc2a"})
    void retexturingRelightsWithTheNewTintAndBrightness(int tint, int brightness, int colour) {
        toolkit.l(GREY + 1, tint, brightness, true, false, false, 0, 0, 0, 0, 0, true, true);
        xa model = build(card.textured(UNKNOWN).allowing(xa.FM_RETEXTURE));
        assertFrame(cardOf(LIT_GREEN), draw(model));
        model.u(UNKNOWN, GREY + 1);
        assertFrame(cardOf(colour), draw(model));
        model.u(GREY + 1, UNKNOWN);
        assertFrame(cardOf(LIT_GREEN), draw(model));

        // GREY has neither tint nor brightness, so the darkness goes unnoticed.
        toolkit.JA(0);
        model.u(UNKNOWN, GREY);
        assertFrame(cardOf(TEXTURED_GREEN), draw(model));
    }

    /** The copy has lit colours of its own, but shares the face types, in which the source uncovers the faces. */
    @Test
    void aHiddenFaceIsLitBlack() {
        ModelParts litter = new ModelParts();
        litter.exportIndices = noise(4096);
        build(litter).p();

        card.faceTypes = ModelParts.bytes(xa.FACE_HIDDEN, xa.FACE_SMOOTH);
        card.billboards = new int[] {0, 0, 0, GREY, 0, 0, 0, NONE};
        xa source = build(card);
        xa copy = newEmptyModel();
        source.SA(copy, newEmptyModel(), xa.FM_ANIMATE_COLOURS, false, true);
        source.D(0);
        toolkit.t(RGB);
        context.MA(copy, place, null, 0);
        assertEquals(0, pixel(CENTRE_X - 4, CENTRE_Y - 4));
    }

    /** The face's normal is (2, 3, -6) / 7, the sun stands at (1, 2, -2) / 3, and green is 249 * (1 + cosine) / 2. */
    static Stream<Arguments> turns() {
        int[] all = {0};
        Consumer<xa> backY = model -> model.ma(-QUARTER);
        return Stream.of(
                turn(model -> model.C(QUARTER), backY, 147),
                turn(model -> model.C(5 * QUARTER), backY, 147),
                turn(model -> model.o(QUARTER), model -> model.W(-QUARTER), 171),
                turn(model -> model.i(QUARTER), model -> model.K(-QUARTER), 189),
                turn(xa::L, model -> model.ma(2 * QUARTER), 100),
                turn(model -> model.ma(QUARTER), backY, 242),
                turn(relit(model -> model.ma(QUARTER)), backY, 147),
                turn(relit(model -> model.va(xa.ANIM_ROTATE, all, 0, QUARTER, 0, 0, false)), backY, 242),
                turn(relit(model -> model.va(xa.ANIM_ROTATE, all, 0, QUARTER, 0, 0, true)), backY, 147),
                turn(relit(model -> model.aa(xa.ANIM_ROTATE, all, 0, QUARTER, 0, true, 1, null)), backY, 147));
    }

    @ParameterizedTest(name = "{index}")
    @MethodSource("turns")
    void turnedNormalsCatchTheSunDifferently(Consumer<xa> turn, Consumer<xa> faceTheCamera, int green) {
        toolkit.B(RGB, 0.5f, 0.5f, 1, 2, -2);
        toolkit.JA(0.5f);
        ModelParts parts = new ModelParts().vertex(-12, -12, -10).vertex(-12, 24, 8).vertex(24, -12, 2).face(MID_GREEN);
        parts.vertexLabels = new int[3];
        xa model = build(parts);
        assertEquals(242, green(seen(draw(model), 0, 0)));
        turn.accept(model);
        draw(model);
        faceTheCamera.accept(model);
        assertEquals(green, green(seen(draw(model), 0, 0)));
    }

    /** Back to back, the two normals cancel and leave the ambient half of the light. */
    @ParameterizedTest
    @CsvSource({"3, 5, 7, 0x0a7c0e", "3, 5, 8, 0x15f91c", "-3, -5, -7, 0x15f91c"})
    void modelsShareTheirNormalsWhereTheyTouch(int dx, int dy, int dz, int colour) {
        sunInFront();
        ModelParts back = new ModelParts().rectangle(5, -13, -11, 3, -7, MID_RED);
        xa first = build(card);
        xa second = build(card);
        context.s(first, build(back), dx, dy, dz, 0);
        context.s(build(back), second, -dx, -dy, -dz, 0);
        assertFrame(cardOf(colour), draw(first));
        assertFrame(cardOf(colour), draw(second));
    }

    @Test
    void bothModelsMustAllowSharing() {
        xa willing = build(card);
        xa unwilling = build(card.allowing(ModelParts.ALL_FUNCTIONS & ~xa.FM_SHARELIGHT));
        String message = "Can't sharelight if functionmask does not contain FM_SHARELIGHT";
        assertRaises(IllegalStateException.class, message, () -> context.s(willing, unwilling, 0, 0, 0, 0));
        assertRaises(IllegalStateException.class, message, () -> context.s(unwilling, willing, 0, 0, 0, 0));
    }

    /** At twice its radius a light has just under a quarter of its strength: it adds 63 * 123 >> 8 to the green. */
    @ParameterizedTest
    @CsvSource({"0x10, -10000, 0, 0x0a9a0e", "0x10, 10000, 0, 0x0a7c0e", "0, -10000, 0, 0x0a7c0e",
        "0x10, -10000, 4096, 0x0a9a0e"})
    void aPointLightShinesOnTheSideThatFacesIt(int flags, int lightZ, int yaw, int colour) {
        toolkit.JA(0.5f);
        toolkit.WA(1, new int[] {0, 0, DEPTH + lightZ, 5000, 0x00ff00}, new float[] {1});
        card.buildFlags = flags;
        xa model = build(card);
        model.ma(-yaw);
        place.ca(yaw);
        place.W(0, 0, DEPTH);
        assertFrame(cardOf(colour), draw(model));
        toolkit.WA(0, null, null);
        assertFrame(cardOf(HALF_LIT), draw(model));
    }

    /** The card lies at depth 512 and its bounds reach 520; fog weighs 271 less the distance to far, in 16..255. */
    @ParameterizedTest
    @CsvSource({"775, -1, 0x15f91c", "774, -1, 0x1bec1c", "640, -1, 0x508f1d", "520, -1, 0x7f3f1f",
        "774, 5, 0x0a7c0e", "528, 5, 0"})
    void fogThickensTowardTheFarDistance(int far, int texture, int colour) {
        toolkit.d(50, far);
        toolkit.Q(FOG, 0, 0);
        assertFrame(cardOf(colour), draw(card.textured(texture)));
    }

    @ParameterizedTest
    @CsvSource({"0, 300, 0x7f3f1f", "300, 0, 0x7f3f1f", "300, -400, 0x1bec1c"})
    void heightFogGoesByTheHeightInTheWorld(int y, int offset, int colour) {
        toolkit.s(offset, FOG, 0, 0);
        place.W(0, y, 0);
        camera.U(0, -y, 0);
        assertFrame(cardOf(colour), draw(card));
    }

    /** Half of the light comes from the camera's side, and half is ambient. */
    private void sunInFront() {
        toolkit.B(RGB, 0.5f, 0.5f, 0, 0, -1);
        toolkit.JA(0.5f);
    }

    private static Arguments turn(Consumer<xa> turn, Consumer<xa> faceTheCamera, int green) {
        return arguments(turn, faceTheCamera, green);
    }

    private static Consumer<xa> relit(Consumer<xa> change) {
        return change.andThen(xa::KA).andThen(model -> model.q(0, 0));
    }
}
