import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Where a texture lands on a face, and how it meets the face's colour. */
class ModelTextureTest extends ModelFixture {
    private static final int CHART = 9;
    private static final String UNMAPPED = "0 1  1 1  0 0";

    /** A triangle of 32 units. The hidden face behind it puts a space's centre 16 from each corner on every axis. */
    private final ModelParts parts = new ModelParts().vertex(-16, -16, 0).vertex(-16, 16, 0).vertex(16, -16, 0)
            .face(WHITE).vertex(0, 0, 32).face(WHITE).textured(CHART);

    ModelTextureTest() {
        parts.faceTypes = ModelParts.bytes(xa.FACE_SMOOTH, xa.FACE_HIDDEN);
    }

    /** A space is its type, direction, scales, angle, quarter turns and offsets. */
    @ParameterizedTest
    @CsvSource({
        "0  0 1 2      0 0 0           0  0  0 0 0,      0 0          1 0          0 1",
        "0  1 2 0      9 9 9           9  1  9 9 9,      0 1          0 0          1 0",
        // The cylinder's seam runs through the face, and corner c is brought to the side of a.
        "1  0 32767 0  0 4096 1024     0  0  0 0 0,      .125 .25     .125 .75     -.125 .25",
        "1  0 32767 0  0 4096 2048     0  0  32 0 0,     .25 .375     .25 .875     -.25 .375",
        "1  0 32767 0  0 4096 1024     0  1  0 0 0,      -.25 .125    -.75 .125    -.25 -.125",
        "1  0 32767 0  0 4096 1024     64 0  0 0 0,      .375 .25     .375 .75     .125 .25",
        "1  0 32767 0  -1774 4096 1024 0  0  0 0 0,      .167 .25     .167 .75     -.167 .25",
        // The face lies on a different side of the cube in each.
        "2  0 32767 0  4096 8192 2048  0  0  32 64 16,   .375 .875    .375 .625    .875 .875",
        "2  0 32767 0  4096 8192 2048  64 2  32 64 16,   -.063 -.875  -.063 -.625  -1.063 -.875",
        "2  0 0 32767  4096 8192 2048  0  0  32 64 16,   .375 1.063   .375 .063    .875 1.063",
        // The corners are 35.3 degrees from the equator, or 54.7 when y counts double.
        "3  0 32767 0  1024 1024 1024  0  0  32 0 0,     .125 .429    .125 .821    -.125 .429",
        "3  0 32767 0  1024 2048 1024  0  3  0 0 0,      .196 -.125   .804 -.125   .196 .125",
    })
    void aSpaceGivesEachCornerItsPlaceInTheTexture(String space, String corners) {
        deliverChart(true);
        parts.space(numbers(space)).faceSpaces = ModelParts.bytes(0, 0);
        assertMapped(corners, draw(parts));
    }

    /** The routines for clamped and for repeating or translucent textures count in different units. */
    @ParameterizedTest
    @CsvSource({"true, 0", "false, 0", "false, 1"})
    void withoutASpaceTheTextureSpansTheFaceOnce(boolean wraps, int alpha) {
        deliverChart(wraps);
        parts.alphas = ModelParts.bytes(alpha, 0);
        assertMapped(UNMAPPED, draw(parts));
        parts.faceSpaces = ModelParts.bytes(NONE, NONE);
        assertMapped(UNMAPPED, draw(parts));
    }

    /** An all-zero descriptor is that of a texture with holes, which repeats. */
    @Test
    void aTextureWithoutADescriptorIsMappedAllTheSame() {
        xa model = build(parts);
        deliverChart(true);
        assertMapped(UNMAPPED, draw(model));
    }

    @Test
    void mirroringKeepsEachCornersPlace() {
        deliverChart(true);
        xa model = build(parts);
        model.L();
        assertFrame(black(), draw(model));
        model.K(QUARTER);
        model.W(2 * QUARTER);
        assertMapped("0 1  0 0  1 1", draw(model));
    }

    /** The face is (21, 249, 28) on a background of 64; modulated by texels of 128 it is (10, 124, 14). */
    @ParameterizedTest
    @CsvSource({
        "0xff808080, true, false, 0, 0, 0, 0x0a7c0e", "0xff808080, true, false, 0, 0, 128, 0x245d26",
        "0xff808080, true, false, 0, 3, 0, 0x95ff9c", "0xff808080, true, false, 0, 4, 0, 0x6b0064",
        "0xff808080, true, false, 0, 5, 0, 0x404040", "0xff808080, true, false, 0, 0, 255, 0x404040",
        "0x40808080, false, true, 0, 0, 0, 0x324e33", "0x40808080, false, false, 0, 0, 0, 0x0a7c0e",
        "0, false, false, 0, 0, 0, 0x404040", "0, false, false, 7, 0, 0, 0",
    })
    void theDescriptorAndTheAlphaChooseTheBlend(
            long texel, boolean opaque, boolean texelAlpha, int kind, int blendType, int alpha, int colour) {
        int[] texels = new int[128 * 128];
        Arrays.fill(texels, (int) texel);
        toolkit.J(CHART, 0, 0, opaque, texelAlpha, false, 0, 0, kind, 0, blendType, false, false, texels);
        ModelParts card = card(MID_GREEN).textured(CHART);
        card.alphas = ModelParts.bytes(alpha, alpha);
        toolkit.t(0x404040);
        context.MA(build(card), place, null, 0);
        assertEquals(colour, seen(colours(), 0, 0));
    }

    private void deliverChart(boolean wraps) {
        deliver(CHART, wraps, false, (column, row) -> 0xff000000 | 2 * column << 16 | 2 * row << 8);
    }

    /** Reads the chart's column and row near each corner; {@code corners} has the u and v of a, b and c. */
    private static void assertMapped(String corners, int[] frame) {
        double[] uv = Stream.of(corners.split(" +")).mapToDouble(Double::parseDouble).toArray();
        for (int[] toward : new int[][] {{3, 3}, {25, 3}, {3, 25}}) {
            int colour = seen(frame, toward[1] - 16, toward[0] - 16);
            String at = Arrays.toString(toward);
            for (int axis = 0; axis < 2; axis++) {
                double a = uv[axis];
                double expected = a + (uv[2 + axis] - a) * toward[0] / 32 + (uv[4 + axis] - a) * toward[1] / 32;
                double actual = (colour >> 16 - 8 * axis & 0xff) / 252.0;
                assertEquals(expected - Math.floor(expected), actual, 0.02, "uv".charAt(axis) + " at " + at);
            }
        }
    }
}
