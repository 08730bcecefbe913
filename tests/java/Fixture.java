import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.fail;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.Random;
import java.util.function.Consumer;
import java.util.function.Predicate;
import java.util.function.Supplier;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.function.Executable;

/** What every test starts with: a toolkit with a texture cache, a pool, and a cleared canvas as its target. */
abstract class Fixture {
    // Both odd, so that rows end in a partial vector and the centre falls between pixels.
    static final int WIDTH = 67;
    static final int HEIGHT = 45;
    static final int POOL_BYTES = 1 << 20;

    static final int MIN = Integer.MIN_VALUE;
    static final int MAX = Integer.MAX_VALUE;

    static final int OPAQUE = 0;
    static final int TRANSPARENT = 1;
    static final int ADDITIVE = 2;

    static {
        System.loadLibrary("velk");
    }

    /** A toolkit whose callbacks a test can replace. */
    static final class Toolkit extends w {
        Predicate<Short> onDescriptor = id -> false;
        Predicate<Short> onTexels = id -> false;
        Runnable onRelease = () -> {};
        Supplier<Object> onNewPeer = pa::new;

        @Override
        protected boolean X(short id) {
            return onDescriptor.test(id);
        }

        @Override
        protected boolean m(short id) {
            return onTexels.test(id);
        }

        @Override
        protected void R() {
            onRelease.run();
        }

        @Override
        protected Object qa() {
            return onNewPeer.get();
        }
    }

    private final Deque<Runnable> finalizers = new ArrayDeque<>();

    final Random random = new Random(1);
    final Toolkit toolkit = newToolkit(new Object());
    final g pool = newPool(toolkit, POOL_BYTES);
    final b canvas = newCanvas(toolkit, WIDTH, HEIGHT);

    Fixture() {
        toolkit.QA(pool);
        toolkit.e(canvas);
        toolkit.t(0);
    }

    @AfterEach
    final void finalizePeers() {
        while (!finalizers.isEmpty()) {
            finalizers.pop().run();
        }
    }

    /** Returns the peer, and finalizes it when the test ends. */
    final <T> T own(T peer, Consumer<T> finalizer) {
        finalizers.push(() -> finalizer.accept(peer));
        return peer;
    }

    final Toolkit newToolkit(Object textureSource) {
        Toolkit made = own(new Toolkit(), w::p);
        made.W(textureSource, 0, 0);
        return made;
    }

    final g newPool(w owner, int capacity) {
        g made = own(new g(), g::p);
        made.TA(owner, capacity);
        return made;
    }

    /** A canvas without a component: it can be drawn into but not shown. */
    final b newCanvas(w owner, int width, int height) {
        b made = own(new b(), b::p);
        made.FA(owner, null, width, height);
        return made;
    }

    final k newContext(w owner, int faces, int points) {
        k made = own(new k(), k::p);
        made.ya(owner, faces, points);
        return made;
    }

    final qa newMatrix() {
        qa made = own(new qa(), qa::p);
        made.pa();
        return made;
    }

    /** A seeded value from low to high, both included. */
    final int between(int low, int high) {
        return (int) random.nextLong(low, high + 1L);
    }

    final int[] noise(int count) {
        return random.ints(count).toArray();
    }

    /** Fills the target with noise and returns a copy of it. */
    final int[] fillWithNoise() {
        int[] noise = noise(WIDTH * HEIGHT);
        toolkit.f(0, 0, WIDTH, HEIGHT, noise, 0, WIDTH);
        return noise;
    }

    final int[] pixels() {
        return toolkit.sa(0, 0, WIDTH, HEIGHT);
    }

    final int pixel(int x, int y) {
        return toolkit.sa(x, y, 1, 1)[0];
    }

    /** The clip's left, top, right and bottom. */
    final int[] clip() {
        int[] edges = new int[4];
        toolkit.MA(edges);
        return edges;
    }

    final void assertPixels(int[] expected, String what) {
        assertImage(expected, pixels(), WIDTH, what);
    }

    static void assertImage(int[] expected, int[] actual, int width, String what) {
        assertEquals(expected.length, actual.length, what);
        int at = Arrays.mismatch(expected, actual);
        if (at >= 0) {
            fail("%s: (%d, %d) is %08x, not %08x".formatted(what, at % width, at / width, actual[at], expected[at]));
        }
    }

    static void assertRaises(Class<? extends Throwable> type, String message, Executable call) {
        assertEquals(message, assertThrowsExactly(type, call).getMessage());
    }

    /** The call needs a peer, an owner or an array that is not there. */
    static void assertMissing(Executable call) {
        assertRaises(NullPointerException.class, "", call);
    }

    /** The call refuses an argument and says which. */
    static void assertRefused(Executable call) {
        assertFalse(assertThrowsExactly(IllegalArgumentException.class, call).getMessage().isEmpty());
    }
}
