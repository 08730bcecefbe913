import java.util.Arrays;
import java.util.function.IntBinaryOperator;
import java.util.function.IntUnaryOperator;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.EnumSource;

/**
 * Each draw method of a sprite from each constructor, called with arguments that all differ. The mix shows which class
 * a constructor made: the plain ones, made from the target, write no alpha.
 */
class SpriteDrawTest extends Fixture {
    enum Origin { RGB_BLANK, RGB_ARRAY, RGB_TARGET, ARGB_BLANK, ARGB_ARRAY, ARGB_TARGET, INDEXED }

    private static final int COLUMNS = 8;
    private static final int ROWS = 4;
    private static final int X = 19;
    private static final int Y = 7;
    private static final int MASK_X = 11;
    private static final int MASK_Y = 8;
    private static final int CLIP_LEFT = 3;
    private static final int TINT = 0x60E0A0C0;

    private final PlainMask spans = new PlainMask(new int[] {9, 6, 7, 4, 8, 2, 9}, new int[] {3, 7, 5, 9, 0, 8, 20});
    private final va mask = spans.bind(this);
    private final int[] words = noise(COLUMNS * ROWS);

    private AnySprite sprite;
    private PlainTarget target;
    private boolean plain;

    @ParameterizedTest
    @EnumSource
    void drawsWithModes(Origin origin) {
        create(origin);
        IntBinaryOperator mix = mix(origin == Origin.ARGB_TARGET ? 256 : 255);

        sprite.call("W", X, Y, AnySprite.MIX, TINT, OPAQUE);
        target.assertDrawn((x, y, under) -> put(x - X, y - Y, under, mix), "unscaled");

        sprite.call("la", X, Y, 21, 10, AnySprite.MIX, TINT, OPAQUE);
        PlainTarget.Shader tiles = (x, y, under) -> put((x - X) % COLUMNS, (y - Y) % ROWS, under, mix);
        target.assertDrawn(tiles.within(PlainPainter.rectangle(X, Y, 21, 10)), "tiled");

        sprite.call("ya", X, Y, 4 * COLUMNS, 2 * ROWS, AnySprite.MIX, TINT, OPAQUE);
        target.assertDrawn((x, y, under) -> put(x - X >> 2, y - Y >> 1, under, mix), "scaled");

        sprite.call("H", X, Y, X + 12, Y + 4, X - 8, Y + 8, AnySprite.MIX, TINT, OPAQUE);
        target.assertDrawn(slanted(mix(255)), "affine");

        sprite.call("ha", 1, 20, 3, 4);
        sprite.call("W", X, Y, AnySprite.MIX, TINT, OPAQUE);
        target.assertDrawn((x, y, under) -> put(x - X - 1, y - Y - 20, under, mix), "trimmed");
    }

    @ParameterizedTest
    @EnumSource
    void drawsThroughAMask(Origin origin) {
        create(origin);
        boolean blending = sprite.peer() instanceof v;
        boolean indexed = origin == Origin.INDEXED;
        String unscaled = indexed ? "XA" : blending ? "c" : "pa";
        String affine = indexed ? "Z" : blending ? "HA" : "LA";
        IntBinaryOperator operation = blending ? this::blend : (word, under) -> word == 0 ? under : word;

        sprite.call(unscaled, X, Y, mask, MASK_X, MASK_Y);
        PlainTarget.Shader upright = (x, y, under) -> put(x - X, y - Y, under, operation);
        target.assertDrawn(upright.within(spans.at(indexed ? MASK_X : CLIP_LEFT + MASK_X, MASK_Y)), "unscaled");

        sprite.call(affine, X, Y, X + 12, Y + 4, X - 8, Y + 8, mask, MASK_X, MASK_Y);
        target.assertDrawn(slanted(operation).within(spans.at(MASK_X, MASK_Y)), "affine");

        assertMissing(() -> sprite.call(unscaled, X, Y, null, 0, 0));
        assertMissing(() -> sprite.call(affine, 0, 0, 9, 0, 0, 9, null, 0, 0));
        toolkit.p();
        assertMissing(() -> sprite.call(unscaled, X, Y, mask, 0, 0));
    }

    private void create(Origin origin) {
        AnySprite.Depth depth = origin.name().startsWith("RGB") ? AnySprite.Depth.RGB : AnySprite.Depth.ARGB;
        int[] argb = words.clone();
        if (depth == AnySprite.Depth.RGB) {
            Arrays.setAll(argb, at -> words[at] | 0xFF000000);
            Arrays.setAll(words, at -> words[at] & 0xFFFFFF);
        }
        int transparent = 2 * COLUMNS + 3;
        argb[transparent] = 0;
        words[transparent] = 0;

        plain = origin == Origin.RGB_TARGET || origin == Origin.ARGB_TARGET;
        sprite = origin == Origin.INDEXED ? AnySprite.owned(this, new q()) : depth.unbound(this);
        switch (origin) {
            case RGB_BLANK, ARGB_BLANK -> sprite = depth.holding(this, pool, words, COLUMNS);
            case RGB_ARRAY, ARGB_ARRAY -> sprite.call(depth.fromArray, toolkit, pool, argb, 0, COLUMNS, COLUMNS, ROWS);
            case RGB_TARGET, ARGB_TARGET -> {
                toolkit.f(0, 0, COLUMNS, ROWS, words, 0, COLUMNS);
                sprite.call(depth.fromTarget, toolkit, pool, 0, 0, COLUMNS, ROWS);
            }
            case INDEXED -> {
                byte[] indices = new byte[words.length];
                int[] palette = new int[words.length];
                for (int at = 0; at < words.length; at++) {
                    indices[at] = (byte) (at ^ transparent);
                    palette[indices[at]] = words[at];
                }
                sprite.call("DA", toolkit, pool, palette, indices, 0, COLUMNS, COLUMNS, ROWS);
            }
        }
        target = new PlainTarget(this);
        toolkit.ba(CLIP_LEFT, 1, WIDTH, HEIGHT);
    }

    private int put(int column, int row, int under, IntBinaryOperator operation) {
        boolean inside = column >= 0 && column < COLUMNS && row >= 0 && row < ROWS;
        return inside ? operation.applyAsInt(words[row * COLUMNS + column], under) : under;
    }

    /** The sprite on the edges (12, 4) and (-8, 8). Their area is a power of two, so that no step is rounded. */
    private PlainTarget.Shader slanted(IntBinaryOperator operation) {
        return (x, y, under) -> {
            double across = x + 0.5 - X;
            double down = y + 0.5 - Y;
            int column = (int) Math.floor(COLUMNS * (8 * across + 8 * down) / 128);
            int row = (int) Math.floor(ROWS * (12 * down - 4 * across) / 128);
            return put(column, row, under, operation);
        };
    }

    private IntBinaryOperator mix(int fullWeight) {
        int alpha = TINT >>> 24;
        return (word, under) ->
                lanes(at -> (word >> at & 255) * alpha / 256 + (TINT >> at & 255) * (fullWeight - alpha) / 256);
    }

    private int blend(int word, int under) {
        int alpha = word >>> 24;
        return lanes(at -> ((word >> at & 255) * alpha + (under >> at & 255) * (256 - alpha)) / 256);
    }

    private int lanes(IntUnaryOperator laneAtShift) {
        return PlainPainter.lanes(laneAtShift) & (plain ? 0xFFFFFF : -1);
    }
}
