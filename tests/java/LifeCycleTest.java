import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Collections;
import java.util.EnumSet;
import java.util.List;
import java.util.Set;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;

class LifeCycleTest extends Fixture {
    /** A buffer this wide and high goes back to the system when freed, so that a late use of it faults. */
    private static final int UNMAPPED_WHEN_FREED = 4096;

    private enum Ending { TOOLKIT, CANVAS, CAMERA, POOL, POOL_CONTENTS }

    @Test
    void finalizersRunInAnyOrderAndTheSurvivorsGoOn() {
        List<Ending> order = new ArrayList<>(List.of(Ending.values()));
        for (int round = 0; round < 200; round++) {
            Collections.shuffle(order, random);
            endInOrder(order);
            // Every finalizer runs a second time here.
            finalizePeers();
        }
    }

    private void endInOrder(List<Ending> order) {
        w owner = newToolkit(null);
        b target = newCanvas(owner, 4, 4);
        g memory = newPool(owner, 0);
        qa camera = newMatrix();
        owner.e(target);
        owner.QA(memory);
        owner.SA(camera);

        Set<Ending> ended = EnumSet.noneOf(Ending.class);
        for (Ending ending : order) {
            switch (ending) {
                case TOOLKIT -> owner.p();
                case CANVAS -> target.p();
                case CAMERA -> camera.p();
                case POOL -> memory.p();
                case POOL_CONTENTS -> memory.IA();
            }
            ended.add(ending);
            if (ended.contains(Ending.TOOLKIT)) {
                assertMissing(() -> owner.t(7));
                continue;
            }
            owner.t(7);
            assertEquals(ended.contains(Ending.CANVAS) ? 0 : 7, owner.sa(1, 1, 1, 1)[0], order.toString());
            if (ended.contains(Ending.CAMERA)) {
                assertMissing(() -> owner.F(0, 0, 100));
            } else if (!ended.contains(Ending.CANVAS)) {
                assertTrue(owner.F(0, 0, 100), order.toString());
            }
        }
    }

    @Test
    void endingAFormerTargetOrCameraLeavesTheCurrentOnes() {
        qa former = newMatrix();
        toolkit.SA(former);
        toolkit.SA(newMatrix());
        toolkit.e(newCanvas(toolkit, WIDTH, HEIGHT));
        int[] image = fillWithNoise();
        former.p();
        canvas.U(null, 1, 1);
        canvas.p();
        assertPixels(image, "current target");
        assertTrue(toolkit.F(0, 0, 100));
    }

    @ParameterizedTest
    @ValueSource(booleans = {false, true})
    void everyToolkitLetsGoOfAFreedTarget(boolean afterNullTarget) {
        b shared = newCanvas(toolkit, UNMAPPED_WHEN_FREED, UNMAPPED_WHEN_FREED);
        List<w> users = List.of(toolkit, newToolkit(null));
        for (w user : users) {
            user.e(shared);
            if (afterNullTarget) {
                user.e(null);
            }
        }
        shared.p();
        for (w user : users) {
            drawEverything(user);
            assertArrayEquals(new int[4], user.sa(0, 0, 2, 2));
        }
    }

    @Test
    void nothingIsDrawnIntoAReplacedBuffer() {
        canvas.U(null, UNMAPPED_WHEN_FREED, UNMAPPED_WHEN_FREED);
        toolkit.e(canvas);
        canvas.U(null, 2, 1);
        drawEverything(toolkit);

        toolkit.e(canvas);
        toolkit.t(7);
        assertArrayEquals(new int[] {7, 7, 0, 0, 0, 0}, toolkit.sa(0, 0, 3, 2));
    }

    @Test
    void aFailedResizeKeepsTheBufferAndTheTarget() {
        int[] image = fillWithNoise();
        assertRefused(() -> canvas.U(null, -1, 10));
        assertRefused(() -> canvas.U(null, 10, -1));
        assertThrowsExactly(OutOfMemoryError.class, () -> canvas.U(null, MAX, MAX));
        assertPixels(image, "still the target");
        toolkit.e(canvas);
        assertArrayEquals(new int[] {0, 0, WIDTH, HEIGHT}, clip());
        assertPixels(image, "the target again");
    }

    @Test
    void anEmptyCanvasIsATargetThatShowsNothing() {
        toolkit.e(newCanvas(toolkit, 0, 10));
        drawEverything(toolkit);
        assertEquals(0, pixel(0, 0));
    }

    @Test
    void aFailedConstructorLeavesItsPeerUnbound() {
        b noCanvas = new b();
        g noPool = new g();
        for (w absent : new w[] {null, new w()}) {
            assertMissing(() -> noCanvas.FA(absent, null, 1, 1));
            assertMissing(() -> noPool.TA(absent, 1));
        }
        assertRefused(() -> noCanvas.FA(toolkit, null, -2, -2));
        assertThrowsExactly(OutOfMemoryError.class, () -> noCanvas.FA(toolkit, null, 1 << 30, 1 << 30));
        // The capacity is unsigned, and with the pool's reserve this one passes 32 bits.
        assertRaises(OutOfMemoryError.class, "native(MPA)", () -> noPool.TA(toolkit, -1));

        assertMissing(() -> noCanvas.U(null, 1, 1));
        assertMissing(() -> toolkit.QA(noPool));
    }

    @Test
    void aReleasedPoolCannotBeUsedAgain() {
        pool.IA();
        assertMissing(() -> toolkit.QA(pool));
    }

    private static void drawEverything(w user) {
        user.t(-1);
        user.va();
        user.P(0, 0, MAX, MAX, -1, ADDITIVE);
        user.ba(0, 0, MAX, MAX);
        user.A(0, 0, 900, 700, -1, OPAQUE);
        user.ZA(0, 0, 900, -1, OPAQUE);
        user.f(0, 0, 2, 2, new int[] {-1, -1}, 0, 0);
    }
}
