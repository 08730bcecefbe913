import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.EnumSource;

class GlyphTest extends Fixture {
    enum Draw { UPRIGHT, MASKED, ROTATED }

    enum Ink { MASK_SET, ONE_COLOUR, PALETTE }

    private static final int GLYPHS = 40;

    private final byte[][] bitmaps = new byte[GLYPHS][];
    /** The widths, the heights, the x offsets and the y offsets. */
    private final int[][] metrics = {seeded(1, 36), seeded(1, 24), seeded(-9, 9), seeded(-9, 9)};
    /** Too short for some of the bytes. */
    private final int[] palette = noise(200);
    private final ra maskSet = own(new ra(), ra::p);
    private final ga paletteSet = own(new ga(), ga::p);
    private final PlainTarget target = new PlainTarget(this);

    private PlainMask spans = new PlainMask(new int[9], seeded(5, 30));
    private va mask = spans.bind(this);

    GlyphTest() {
        for (int glyph = 0; glyph < GLYPHS; glyph++) {
            bitmaps[glyph] = new byte[metrics[0][glyph] * metrics[1][glyph] + glyph % 2];
            for (int at = 0; at < bitmaps[glyph].length; at++) {
                bitmaps[glyph][at] = (byte) Math.max(0, between(-150, 255));
            }
        }
    }

    @ParameterizedTest
    @EnumSource
    void seededDrawsMatchAPlainModel(Draw draw) {
        bind(metrics);
        for (int round = 0; round < 1000; round++) {
            target.clipAtRandom();
            spans = PlainMask.seeded(this);
            mask = spans.bind(this);
            for (Ink ink : Ink.values()) {
                check(draw, ink, between(0, GLYPHS - 1), between(-20, WIDTH), between(-15, HEIGHT));
            }
            mask.p();
        }
    }

    @ParameterizedTest
    @EnumSource
    void extremePositionsAndOffsetsDoNotWrap(Draw draw) {
        int[] extremes = {MIN, MIN + 9, 5, MAX - 9, MAX};
        System.arraycopy(extremes, 0, metrics[2], 0, extremes.length);
        System.arraycopy(extremes, 0, metrics[3], extremes.length, extremes.length);
        bind(metrics);
        for (int round = 0; round < 2000; round++) {
            int x = extremes[random.nextInt(extremes.length)];
            int y = extremes[random.nextInt(extremes.length)];
            check(draw, Ink.values()[round % 3], random.nextInt(2 * extremes.length), x, y);
        }
    }

    @Test
    void aGlyphThatIsOutOfRangeOrMalformedDrawsNothing() {
        bitmaps[0] = null;
        bitmaps[2] = Arrays.copyOf(bitmaps[2], bitmaps[2].length - 1);
        int[][] sizes = {{-2, -3}, {0, 5}, {1 << 16, 1 << 16}, {MAX, MAX}};
        for (int i = 0; i < sizes.length; i++) {
            metrics[0][3 + i] = sizes[i][0];
            metrics[1][3 + i] = sizes[i][1];
        }
        bind(metrics);
        assertBlank(0, 2, 3, 4, 5, 6, -1, GLYPHS, 0x8001);
        check(Draw.UPRIGHT, Ink.PALETTE, 1, 10, 10);
    }

    @Test
    void aGlyphWithoutOneOfItsMetricsDrawsNothing() {
        for (int which = 0; which < metrics.length; which++) {
            int[][] cut = metrics.clone();
            cut[which] = Arrays.copyOf(metrics[which], 7);
            bind(cut);
            check(Draw.UPRIGHT, Ink.PALETTE, 6, 10, 10);
            assertBlank(7, GLYPHS - 1);
            cut[which] = null;
            bind(cut);
            assertBlank(0);
        }
    }

    @ParameterizedTest
    @EnumSource
    void anUnboundMaskAdmitsEverythingButANullOneRaises(Ink ink) {
        bind(metrics);
        mask = new va();
        draw(Draw.MASKED, ink, 1, 12, 10, 7, 40, 40);
        target.assertDrawn(model(Draw.UPRIGHT, ink, 1, 12, 10, 7), "unbound mask");
        mask = null;
        assertMissing(() -> draw(Draw.MASKED, ink, 1, 12, 10, 8, 0, 0));
    }

    @Test
    void aFailedConstructorBindsAndKeepsNothing() {
        int inUse = toolkit.pa();
        int[] any = metrics[0];
        assertMissing(() -> maskSet.va(toolkit, pool, null, any, any, any, any));
        assertMissing(() -> maskSet.va(toolkit, null, bitmaps, any, any, any, any));
        assertMissing(() -> paletteSet.X(toolkit, pool, null, palette, any, any, any, any));
        assertMissing(() -> paletteSet.X(null, pool, bitmaps, palette, any, any, any, any));
        assertMissing(() -> maskSet.B(0, 0, 0, 0, 0));
        assertMissing(() -> paletteSet.B(0, 0, 0, 0, true));
        assertEquals(inUse, toolkit.pa());
    }

    private int[] seeded(int low, int high) {
        return random.ints(GLYPHS, low, high + 1).toArray();
    }

    private void bind(int[][] with) {
        maskSet.va(toolkit, pool, bitmaps, with[0], with[1], with[2], with[3]);
        paletteSet.X(toolkit, pool, bitmaps, palette, with[0], with[1], with[2], with[3]);
    }

    private void assertBlank(int... glyphs) {
        for (int glyph : glyphs) {
            for (Draw draw : Draw.values()) {
                for (Ink ink : Ink.values()) {
                    draw(draw, ink, glyph, 10, 10, -1, 5, 10);
                    target.assertUnchanged(draw + " " + ink + " " + glyph);
                }
            }
        }
    }

    private void check(Draw draw, Ink ink, int glyph, int x, int y) {
        int colour = random.nextInt();
        int maskX = between(-15, 25);
        int maskY = between(-15, 20);
        // Only the low half of the index counts.
        draw(draw, ink, random.nextInt() << 16 | glyph, x, y, colour, maskX, maskY);
        PlainTarget.Shader shader = model(draw, ink, glyph, x, y, colour);
        if (draw == Draw.MASKED) {
            shader = shader.within(spans.at(ink == Ink.MASK_SET ? maskX : clip()[0] + maskX, maskY));
        }
        target.assertDrawn(shader, "%s, glyph %d at %d, %d".formatted(ink, glyph, x, y));
    }

    private void draw(Draw draw, Ink ink, int glyph, int x, int y, int colour, int maskX, int maskY) {
        if (ink == Ink.MASK_SET) {
            switch (draw) {
                case UPRIGHT -> maskSet.B(glyph, x, y, colour, random.nextInt());
                case MASKED -> maskSet.OA(glyph, x, y, colour, random.nextInt(), mask, maskX, maskY);
                case ROTATED -> maskSet.QA(glyph, x, y, colour, random.nextInt());
            }
        } else {
            switch (draw) {
                case UPRIGHT -> paletteSet.B(glyph, x, y, colour, ink == Ink.ONE_COLOUR);
                case MASKED -> paletteSet.v(glyph, x, y, colour, ink == Ink.ONE_COLOUR, mask, maskX, maskY);
                case ROTATED -> paletteSet.QA(glyph, x, y, colour, ink == Ink.ONE_COLOUR);
            }
        }
    }

    private PlainTarget.Shader model(Draw draw, Ink ink, int glyph, long left, long top, int colour) {
        int width = metrics[0][glyph];
        return (x, y, under) -> {
            long column = draw == Draw.ROTATED ? width - 1 - (y - top) : x - left - metrics[2][glyph];
            long row = draw == Draw.ROTATED ? x - left : y - top - metrics[3][glyph];
            boolean inside = column >= 0 && column < width && row >= 0 && row < metrics[1][glyph];
            int index = inside ? bitmaps[glyph][(int) (row * width + column)] & 255 : 0;
            if (index == 0) {
                return under;
            }
            return ink != Ink.PALETTE ? colour : index < palette.length ? palette[index] : 0;
        };
    }
}
