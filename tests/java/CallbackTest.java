import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;

/** What a callback may do while the native method that made it is half done. */
class CallbackTest extends ProbeFixture {
    /** The callbacks of {@link Probe#askForEverything} when the pool is too small, one for each step. */
    private static final String EVERY_CALLBACK = "mXRm";

    private final StringBuilder calls = new StringBuilder();
    private final int[] steps = {0};

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2})
    void anExceptionReachesTheCallerAndEndsTheCallbacks(int step) {
        Error thrown = new Error("from the client");
        int inUse = toolkit.pa();
        assertSame(thrown, assertThrows(Error.class, () -> askForEverything(step, () -> {
            throw thrown;
        })));
        assertEquals(EVERY_CALLBACK.substring(0, step + 1), calls.toString());
        assertEquals(step, steps[0]);
        assertEquals(inUse, toolkit.pa());

        askForEverything(step, () -> {});
        assertCompleted();
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2})
    void aFinalizedToolkitServesTheRunningCallToItsEnd(int step) {
        askForEverything(step, () -> {
            toolkit.p();
            assertMissing(toolkit::AA);
        });
        assertCompleted();
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 1, 2})
    void aFinalizedPoolLastsUntilTheRunningCallEnds(int step) {
        int inUse = toolkit.pa();
        newArray(noise(50));
        askForEverything(step, () -> {
            int before = toolkit.pa();
            pool.p();
            assertMissing(() -> newArray(noise(1)));
            assertEquals(before, toolkit.pa());
        });
        assertCompleted();
        assertEquals(inUse, toolkit.pa());
    }

    @Test
    void aReleaseRequestMayFreeAndAllocate() {
        int[] values = noise(50);
        Probe doomed = newArray(noise(50));
        Probe kept = newArray(values);
        askForEverything(EVERY_CALLBACK.indexOf('R'), () -> {
            doomed.free();
            newArray(new int[POOL_BYTES]);
        });
        assertCompleted();
        assertHolds(values, kept);
    }

    @ParameterizedTest
    @ValueSource(ints = {0, 0x7FFF, 0x8000, 0xFFFE})
    void texturesAreAskedForBySignedIdAndDeliveredAtOnce(int id) {
        int colour = 0xFF336699;
        int tint = 77;
        int[] texels = new int[128 * 128];
        Arrays.fill(texels, colour);
        List<Integer> asked = new ArrayList<>();
        toolkit.onDescriptor = wanted -> {
            toolkit.l(wanted, tint, 0, true, false, false, 0, 0, 0, 0, 0, true, true);
            return asked.add((int) wanted);
        };
        toolkit.onTexels = wanted -> {
            toolkit.J(wanted, tint + 1, 0, true, false, false, 0, 0, 0, 0, 0, true, true, texels);
            return asked.add((int) wanted);
        };

        assertEquals(tint, Probe.tint(toolkit, id));
        assertEquals(colour, Probe.texel(toolkit, id));
        assertEquals(colour, Probe.texel(toolkit, id));
        assertEquals(tint + 1, Probe.tint(toolkit, id));
        int signed = id < 0x8000 ? id : id - 0x10000;
        assertEquals(List.of(signed, signed), asked);
    }

    /** Records the callbacks, delivers nothing, and runs the action inside the callback of one step. */
    private void askForEverything(int step, Runnable action) {
        Consumer<Character> called = name -> {
            if (calls.append(name).length() == step + 1) {
                action.run();
            }
        };
        duringCallback(() -> called.accept('m'));
        toolkit.onRelease = () -> called.accept('R');
        toolkit.onDescriptor = id -> {
            called.accept('X');
            return false;
        };
        calls.setLength(0);
        steps[0] = 0;
        Probe.askForEverything(toolkit, pool, 2 * POOL_BYTES, steps);
    }

    private void assertCompleted() {
        assertEquals(EVERY_CALLBACK, calls.toString());
        assertEquals(EVERY_CALLBACK.length(), steps[0]);
    }
}
