import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.params.provider.Arguments.arguments;

import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

/** The lasting changes to a model, and the function mask that guards them. */
class ModelEditTest extends ModelFixture {
    private static final int X = xa.FM_TRANSFORM_X;
    private static final int Y = xa.FM_TRANSFORM_Y;
    private static final int Z = xa.FM_TRANSFORM_Z;
    private static final int NORMALS = xa.FM_TRANSFORM_NORMALS;

    /** What each edit needs, and where it takes (100, 200, 300). */
    static Stream<Arguments> edits() {
        return Stream.of(
                edit("ma, a quarter", model -> model.ma(QUARTER), X | Z, 0, "300 200 -100"),
                edit("ma, a half", model -> model.ma(2 * QUARTER), X | Z, 0, "-100 200 -300"),
                edit("ma, an eighth", model -> model.ma(QUARTER / 2), X | Z, 0, "282 200 141"),
                edit("C, three quarters", model -> model.C(3 * QUARTER), X | Z | NORMALS, 0, "-300 200 100"),
                edit("C, back an eighth", model -> model.C(-QUARTER / 2), X | Z | NORMALS, 0, "-141 200 282"),
                edit("W", model -> model.W(QUARTER / 2), Y | Z, 0, "100 -70 353"),
                edit("o", model -> model.o(QUARTER), Y | Z | NORMALS, 1, "100 -300 200"),
                edit("K", model -> model.K(QUARTER / 2), X | Y, 0, "212 70 300"),
                edit("i", model -> model.i(QUARTER), X | Y | NORMALS, 1, "200 -100 300"),
                edit("a", model -> model.a(1, -2, 3), X | Y | Z, 0, "101 198 303"),
                edit("a along y", model -> model.a(0, 5, 0), Y, 0, "100 205 300"),
                edit("L", xa::L, xa.FM_MIRROR, 0, "100 200 -300"),
                edit("n", model -> model.n(64, 256, -128), X | Y | Z, 0, "50 400 -300"),
                edit("n rounds down", model -> model.n(1, 128, -1), X | Z, 0, "0 200 -3"),
                edit("q", model -> model.q(0, 1), xa.FM_RECOLOUR, 0, "100 200 300"),
                edit("u", model -> model.u(0, 1), xa.FM_RETEXTURE, 0, "100 200 300"));
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("edits")
    void anEditNeedsItsBitsAndMovesVerticesPointsAndBounds(
            String name, Consumer<xa> edit, int bits, int slack, String result) {
        ModelParts parts = new ModelParts().vertex(100, 200, 300).faces(1, 0, 0, 0, MID_GREEN).point(100, 200, 300)
                .exported();
        for (int rest = bits; rest != 0; rest &= rest - 1) {
            xa lacking = build(parts.allowing(ModelParts.ALL_FUNCTIONS & ~Integer.lowestOneBit(rest)));
            assertForbidden(() -> edit.accept(lacking));
            assertArrayEquals(numbers("100 200 300 100 200 300"), vertices(lacking, 2));
        }
        xa fresh = build(parts.allowing(bits));
        xa drawn = build(parts);
        draw(drawn);
        for (xa model : new xa[] {fresh, drawn}) {
            edit.accept(model);
            assertWithin(slack, numbers(result + " " + result), vertices(model, 2));
            assertWithin(slack, numbers(result), new int[] {model.ta(), model.B(), model.Z()});
        }
    }

    @Test
    void recolouringAndRetexturingMatchSixteenBits() {
        ModelParts parts = card(MID_BLUE).rectangle(-8, -8, 0, 8, 0, MID_RED);
        parts.textureIds = ModelParts.shorts(UNKNOWN, UNKNOWN, UNKNOWN + 1, UNKNOWN + 1);
        xa model = build(parts);
        draw(model);
        model.q((short) MID_BLUE, 0x10000 + MID_GREEN);
        assertFrame(paint(cardOf(LIT_GREEN), -8, -8, 0, 8, LIT_RED), draw(model));
        model.u((short) UNKNOWN, 0x10000 + GREY);
        assertFrame(paint(cardOf(TEXTURED_GREEN), -8, -8, 0, 8, LIT_RED), draw(model));
    }

    private static Arguments edit(String name, Consumer<xa> edit, int bits, int slack, String result) {
        return arguments(name, edit, bits, slack, result);
    }
}
