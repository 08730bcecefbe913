import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.lang.reflect.InvocationTargetException;
import java.nio.ByteOrder;
import java.nio.LongBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Set;
import java.util.concurrent.locks.LockSupport;

/** Makes the calls and judges them. At the first failure the process ends. */
final class Referee {
    private static final long PATIENCE_NANOS = 15_000_000_000L;
    private static final Set<Class<?>> REFUSALS = Set.of(NullPointerException.class, IllegalArgumentException.class,
            IllegalStateException.class, OutOfMemoryError.class);
    /** The fault translator raises RuntimeException too, so only these messages pass. */
    private static final Set<String> RUNTIME_REFUSALS =
            Set.of("numf invalid", "nump invalid", "awt.getdrawingsurface", "ds.lock 1");

    /** The seed and the number of the running call, in a file, where they outlast a crash. */
    private final LongBuffer place;
    /** Standard output is a file to which only the JVM writes, with what its JNI checks find. */
    private final FileChannel jvmOutput = new FileOutputStream(FileDescriptor.out).getChannel();
    private final boolean tracing = System.getenv("VELK_TRACE") != null;

    private volatile long calls;
    private long callsBeforeRound;
    private RuntimeException callbackFailure;

    Referee(Path placeFile) throws IOException {
        try (FileChannel file = FileChannel.open(placeFile, StandardOpenOption.READ, StandardOpenOption.WRITE)) {
            place = file.map(FileChannel.MapMode.READ_WRITE, 0, 2 * Long.BYTES).order(ByteOrder.nativeOrder())
                    .asLongBuffer();
        }
        Thread watchdog = new Thread(this::watchForHangs);
        watchdog.setDaemon(true);
        watchdog.start();
    }

    void beginRound(long seed) {
        callsBeforeRound = calls;
        place.put(0, seed);
    }

    long calls() {
        return calls;
    }

    /** An exception for a callback to throw. It must come out of the waiting call, and end that call's callbacks. */
    RuntimeException newCallbackFailure() {
        callbackFailure = new UnsupportedOperationException("thrown by a callback");
        return callbackFailure;
    }

    /** Returns the exception with which the library refused the call, or null. */
    Throwable invoke(Call call) {
        require(callbackFailure == null, "A callback was made after one had thrown");
        long outer = place.get(1);
        long number = ++calls - callsBeforeRound;
        place.put(1, number);
        if (tracing) {
            System.err.println(number + ": " + call);
        }
        Throwable thrown = attempt(call);
        if (!(callbackFailure != null ? thrown == callbackFailure : thrown == null || isRefusal(thrown))) {
            fail(call + " ended with " + thrown);
        }
        callbackFailure = null;
        require(!jvmHasComplained(), "The JVM has warned");
        place.put(1, outer);
        call.target.calls++;
        call.target.returned += thrown == null ? 1 : 0;
        return thrown;
    }

    void require(boolean condition, String otherwise) {
        if (!condition) {
            fail(otherwise);
        }
    }

    /** Not by an exception, which in a callback would pass for the client's. */
    private static void fail(String why) {
        System.err.println(why);
        Runtime.getRuntime().halt(1);
    }

    private static Throwable attempt(Call call) {
        try {
            call.target.method.invoke(call.receiver, call.arguments);
            return null;
        } catch (InvocationTargetException e) {
            return e.getCause();
        } catch (IllegalAccessException | IllegalArgumentException e) {
            return new AssertionError(e);
        }
    }

    /** An exception of the right class that comes from the driver's own code is none. */
    private static boolean isRefusal(Throwable thrown) {
        StackTraceElement[] trace = thrown.getStackTrace();
        return (trace.length == 0 || trace[0].isNativeMethod()) && (REFUSALS.contains(thrown.getClass())
                || thrown.getClass() == RuntimeException.class && RUNTIME_REFUSALS.contains(thrown.getMessage()));
    }

    private boolean jvmHasComplained() {
        try {
            return jvmOutput.size() > 0;
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    private void watchForHangs() {
        for (long seen = -1; seen != calls; LockSupport.parkNanos(PATIENCE_NANOS)) {
            seen = calls;
        }
        fail("A call has taken seconds");
    }
}
