import static org.junit.jupiter.api.Assertions.assertArrayEquals;

import org.junit.jupiter.api.Tag;

/** For the tests that need the probe library. */
@Tag("probe")
abstract class ProbeFixture extends Fixture {
    final Probe newArray(int[] values) {
        Probe made = own(new Probe(), Probe::free);
        made.allocate(pool, values);
        return made;
    }

    /** Runs the action whenever texels are asked for, and delivers none. */
    final void duringCallback(Runnable action) {
        toolkit.onTexels = id -> {
            action.run();
            return false;
        };
    }

    static void assertHolds(int[] expected, Probe array) {
        int[] actual = new int[expected.length];
        array.read(actual);
        assertArrayEquals(expected, actual);
    }
}
