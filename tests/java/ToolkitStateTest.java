import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import org.junit.jupiter.api.Test;

class ToolkitStateTest extends Fixture {
    @Test
    void aNewToolkitHasItsDefaultsAndNoTarget() {
        w fresh = newToolkit(null);
        assertEquals(50, fresh.AA());
        assertEquals(3500, fresh.r());
        assertArrayEquals(new int[] {0, 0, 512, 512}, fresh.fa());
        assertEquals(0f, fresh.aa());
        int[] edges = noise(4);
        fresh.MA(edges);
        assertArrayEquals(new int[4], edges);

        fresh.t(-1);
        fresh.ZA(0, 0, 5, -1, OPAQUE);
        assertArrayEquals(new int[4], fresh.sa(0, 0, 2, 2));
        assertPixels(new int[WIDTH * HEIGHT], "another toolkit's target");
    }

    @Test
    void settingsComeBackAsFloatsHoldThem() {
        toolkit.d(-7, (1 << 24) + 1);
        assertEquals(-7, toolkit.AA());
        assertEquals(1 << 24, toolkit.r());
        toolkit.GA(-3, 4, MAX, 6);
        assertArrayEquals(new int[] {-3, 4, MIN, 6}, toolkit.fa());
        toolkit.da(1.5f, 2.5f);
        assertEquals(2.5f, toolkit.aa());
        assertEquals(2.5f, toolkit.T());
    }

    @Test
    void onlyANewTargetMovesTheCentre() {
        toolkit.GA(1, 2, 300, 400);
        toolkit.ba(5, 6, 20, 30);
        toolkit.va();
        assertArrayEquals(new int[] {0, 0, WIDTH, HEIGHT}, clip());
        assertArrayEquals(new int[] {1, 2, 300, 400}, toolkit.fa());

        toolkit.e(newCanvas(toolkit, 321, 200));
        assertArrayEquals(new int[] {0, 0, 321, 200}, clip());
        assertArrayEquals(new int[] {160, 100, 300, 400}, toolkit.fa());
    }

    @Test
    void eachClipEdgeIsLimitedOnItsOwn() {
        int[][][] cases = {
            // asked for, after setting it, after narrowing (10, 10, 30, 30) to it
            {{12, 14, 20, 22}, {12, 14, 20, 22}, {12, 14, 20, 22}},
            {{MIN, MIN, MAX, MAX}, {0, 0, WIDTH, HEIGHT}, {10, 10, 30, 30}},
            {{40, 35, 5, 6}, {40, 35, 5, 6}, {40, 35, 5, 6}},
            {{100, -1, 200, 20}, {100, 0, WIDTH, 20}, {100, 10, 30, 20}},
            {{MAX, MAX, MIN, MIN}, {MAX, MAX, MIN, MIN}, {MAX, MAX, MIN, MIN}},
        };
        for (int[][] row : cases) {
            int[] asked = row[0];
            toolkit.ba(asked[0], asked[1], asked[2], asked[3]);
            assertArrayEquals(row[1], clip());
            toolkit.ba(10, 10, 30, 30);
            toolkit.HA(asked[0], asked[1], asked[2], asked[3]);
            assertArrayEquals(row[2], clip());
        }
    }

    @Test
    void aNullOrUnboundCanvasLeavesTheImageAndClipToThePrimitives() {
        for (b none : new b[] {null, new b()}) {
            int colour = random.nextInt();
            toolkit.e(canvas);
            toolkit.ba(1, 0, 2, 1);
            toolkit.e(none);
            toolkit.t(colour);
            assertArrayEquals(new int[] {0, colour, 0}, toolkit.sa(0, 0, 3, 1));
        }
    }
}
