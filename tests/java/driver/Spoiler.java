import java.lang.reflect.Array;
import java.util.List;

/** Turns an ordinary call into an extreme or malformed one. */
final class Spoiler {
    private static final List<Float> ODD_FLOATS = List.of(Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY,
            Float.MAX_VALUE, -Float.MAX_VALUE, Float.MIN_VALUE, -0f, 1e-20f, 1e20f);

    private final Dice dice;

    Spoiler(Dice dice) {
        this.dice = dice;
    }

    /** Mostly one argument, so that the checks of the others let the call through; but an overflow may take several. */
    void spoil(Call call) {
        Object[] arguments = call.arguments;
        if (arguments.length == 0) {
            return;
        }
        if (call.target.parameters.containsAll(List.of("width", "height")) && dice.oneIn(8)) {
            // No pixels, and so no memory, but endless rows or columns.
            boolean tall = dice.oneIn(2);
            call.with("width", tall ? 0 : Integer.MAX_VALUE).with("height", tall ? Integer.MAX_VALUE : 0);
            return;
        }
        int times = dice.oneIn(3) ? dice.between(2, 6) : 1;
        for (int n = 0; n < times; n++) {
            int i = dice.below(arguments.length);
            arguments[i] = spoiled(arguments[i]);
        }
    }

    private Object spoiled(Object value) {
        if (value instanceof Integer number) {
            return extreme(number);
        } else if (value instanceof Byte number) {
            return (byte) extreme(number);
        } else if (value instanceof Float number) {
            return dice.oneIn(2) ? dice.of(ODD_FLOATS) : (Float) (float) extreme(number.intValue());
        } else if (value instanceof Boolean flag) {
            return !flag;
        } else if (value == null || dice.oneIn(8)) {
            return null;
        } else if (value.getClass().isArray()) {
            return spoiledArray(value);
        }
        return World.isPeer(value) && dice.oneIn(2) ? World.unbound(World.classOf(value)) : null;
    }

    private int extreme(int usual) {
        return switch (dice.below(7)) {
            case 0 -> dice.of(Integer.MIN_VALUE, Integer.MAX_VALUE);
            case 1 -> dice.of(0, -1, 1, -usual);
            case 2 -> usual + dice.of(-1, 1);
            case 3 -> Integer.MAX_VALUE + dice.between(-70, 70);
            case 4 -> dice.of(-1, 1) * (1 << dice.below(32)) + dice.between(-1, 1);
            case 5 -> dice.of(127, 128, 255, 256, 32767, 32768, -32768, 46341, 65535, 65536);
            default -> dice.any() >> dice.below(32);
        };
    }

    /** A copy of another length, or with one element spoiled, or with many. */
    private Object spoiledArray(Object array) {
        int length = Array.getLength(array);
        if (length == 0 || dice.oneIn(3)) {
            return resized(array, dice.of(0, Math.max(length - 1, 0), dice.below(length), length + dice.between(1, 9)));
        }
        Object copy = resized(array, length);
        for (int n = dice.oneIn(3) ? Math.min(length, 100) : 1; n > 0; n--) {
            int i = dice.below(length);
            if (copy instanceof Object[] || copy instanceof float[]) {
                Array.set(copy, i, spoiled(Array.get(copy, i)));
            } else {
                Call.store(copy, i, extreme(Array.getInt(copy, i)));
            }
        }
        return copy;
    }

    private static Object resized(Object array, int length) {
        Object copy = Array.newInstance(array.getClass().getComponentType(), length);
        System.arraycopy(array, 0, copy, 0, Math.min(length, Array.getLength(array)));
        return copy;
    }
}
