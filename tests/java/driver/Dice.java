import java.util.List;
import java.util.SplittableRandom;
import java.util.function.IntSupplier;

/** The source of every choice in a round, so that its seed replays it. */
final class Dice {
    private final SplittableRandom random;

    Dice(long seed) {
        random = new SplittableRandom(seed);
    }

    int any() {
        return random.nextInt();
    }

    /** Both ends are included. */
    int between(int low, int high) {
        return random.nextInt(low, high + 1);
    }

    float real(float low, float high) {
        return random.nextFloat(low, high);
    }

    /** An index into this many things, or 0 if there are none. */
    int below(int count) {
        return count > 0 ? random.nextInt(count) : 0;
    }

    boolean oneIn(int times) {
        return below(times) == 0;
    }

    int of(int... values) {
        return values[below(values.length)];
    }

    <T> T of(List<T> values) {
        return values.get(below(values.size()));
    }

    static int[] ints(int count, IntSupplier each) {
        int[] values = new int[count];
        for (int i = 0; i < count; i++) {
            values[i] = each.getAsInt();
        }
        return values;
    }
}
