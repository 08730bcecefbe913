import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.fail;

import java.util.concurrent.FutureTask;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.EnumSource;

/** A processor fault in the library ends one native method, and the JVM keeps the faults that it causes itself. */
class FaultTest extends ProbeFixture {
    private static final String UNNAMED = "System exception occured";
    private static final int REPEATS = 100;

    enum Failure {
        WILD_READ(Probe.WILD_READ, "EXCEPTION_ACCESS_VIOLATION"),
        WILD_MEMCPY(Probe.WILD_MEMCPY, "EXCEPTION_ACCESS_VIOLATION"),
        DIVISION_BY_ZERO(Probe.DIVISION_BY_ZERO, "EXCEPTION_INT_DIVIDE_BY_ZERO"),
        ILLEGAL_INSTRUCTION(Probe.ILLEGAL_INSTRUCTION, "EXCEPTION_ILLEGAL_INSTRUCTION"),
        BAD_ALLOC(Probe.BAD_ALLOC, UNNAMED);

        final int how;
        final String message;

        Failure(int how, String message) {
            this.how = how;
            this.message = message;
        }

        void assertEnds(Executable call) {
            assertRaises(RuntimeException.class, message, call);
        }
    }

    @ParameterizedTest
    @EnumSource
    void isNamedEveryTime(Failure failure) {
        for (int i = 0; i < REPEATS; i++) {
            failure.assertEnds(() -> Probe.fail(failure.how));
        }
    }

    @ParameterizedTest
    @EnumSource
    void isNamedOnlyOnAThreadThatMadeAToolkit(Failure failure) throws Exception {
        FutureTask<Void> task = new FutureTask<>(() -> {
            assertRaises(RuntimeException.class, UNNAMED, () -> Probe.fail(failure.how));
            newToolkit(null);
            failure.assertEnds(() -> Probe.fail(failure.how));
        }, null);
        new Thread(task).start();
        task.get();
    }

    // Under -Xcheck:jni even a pinned array is a copy, so a change shows only if the array was released.
    @ParameterizedTest
    @EnumSource
    void releasesArrays(Failure failure) {
        int[] copied = {10};
        int[] pinned = {20};
        failure.assertEnds(() -> Probe.failWithArrays(copied, pinned, failure.how));
        assertArrayEquals(new int[] {11, 21}, new int[] {copied[0], pinned[0]});
    }

    @ParameterizedTest
    @EnumSource
    void releasesTheHandlesOnItsStack(Failure failure) {
        int[] half = new int[POOL_BYTES / 2 / Integer.BYTES];
        int[] values = noise(50);
        Probe below = newArray(half);
        Probe array = newArray(values);
        int inUse = toolkit.pa();
        for (int i = 0; i < REPEATS; i++) {
            failure.assertEnds(() -> array.failWithHandles(pool, failure.how));
            assertEquals(inUse, toolkit.pa());
        }

        // The second half fits only when the array has moved down, which writes to each of its handles.
        toolkit.onRelease = () -> fail("compacting should have made room");
        below.free();
        newArray(half);
        assertHolds(values, array);
        array.free();
        assertEquals(inUse - values.length * Integer.BYTES, toolkit.pa());
    }

    @ParameterizedTest
    @EnumSource
    void insideACallbackEndsOnlyTheNestedCall(Failure failure) {
        Probe array = newArray(noise(1));
        int inUse = toolkit.pa();
        duringCallback(() -> {
            int withOuterBlock = toolkit.pa();
            failure.assertEnds(() -> array.failWithHandles(pool, failure.how));
            assertEquals(withOuterBlock, toolkit.pa());
        });
        int[] steps = {0};
        Probe.askForEverything(toolkit, pool, 1, steps);
        assertEquals(4, steps[0]);
        assertEquals(inUse, toolkit.pa());

        // The outer call is guarded again once the callback has returned.
        Failure.DIVISION_BY_ZERO.assertEnds(() -> Probe.failAfterCallback(toolkit, Probe.DIVISION_BY_ZERO));
    }

    @Test
    void theJvmKeepsItsOwnFaults() {
        Failure.WILD_READ.assertEnds(() -> Probe.fail(Probe.WILD_READ));
        provokeTheJvm();
        duringCallback(FaultTest::provokeTheJvm);
        assertEquals(Probe.MISSING, Probe.texel(toolkit, 1));
    }

    @Test
    void endlessCallbacksOverflowTheJavaStack() {
        duringCallback(() -> Probe.texel(toolkit, 1));
        assertThrowsExactly(StackOverflowError.class, () -> Probe.texel(toolkit, 1));
        Failure.WILD_READ.assertEnds(() -> Probe.fail(Probe.WILD_READ));
    }

    /** The JVM finds each of these by letting the processor fault. */
    private static void provokeTheJvm() {
        assertThrowsExactly(NullPointerException.class, () -> share(null, 1));
        assertThrowsExactly(ArithmeticException.class, () -> share(new int[1], 0));
        assertThrowsExactly(StackOverflowError.class, FaultTest::descend);
    }

    private static int share(int[] items, int takers) {
        return items.length / takers;
    }

    private static int descend() {
        return descend() + 1;
    }
}
