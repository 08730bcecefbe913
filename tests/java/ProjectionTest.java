import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class ProjectionTest extends Fixture {
    private final qa camera = newMatrix();

    @BeforeEach
    void lookAlongZ() {
        toolkit.e(newCanvas(toolkit, 640, 480));
        toolkit.SA(camera);
    }

    @ParameterizedTest
    @CsvSource({
        "0, 0, 50, 320, 240", "0, 0, 49, -1, -1", "0, 0, 3500, 320, 240", "0, 0, 3501, -1, -1",
        "-320, -240, 512, 0, 0", "-321, 0, 512, -1, -1", "0, -241, 512, -1, -1",
        "320, 240, 512, 640, 480", "321, 0, 512, -1, -1", "0, 241, 512, -1, -1",
        "-1, 1, 1024, 319, 240", "2147483647, -2147483648, 512, -1, -1",
    })
    void theViewIncludesItsEdges(int x, int y, int z, int column, int row) {
        assertArrayEquals(new int[] {column, row}, projected(x, y, z));
        assertEquals(column >= 0, toolkit.F(x, y, z));
    }

    @ParameterizedTest
    @CsvSource({
        "0, 0, 10, 0, 0, 49, false", "0, 0, 10, 0, 0, 50, true",
        "0, 0, 3501, 0, 0, 9000, false", "0, 0, 3500, 0, 0, 9000, true", "0, 0, 10, 0, 0, 9000, true",
        "-321, 0, 512, -900, 0, 512, false", "-320, 0, 512, -900, 0, 512, true",
        "321, 0, 512, 900, 0, 512, false", "320, 0, 512, 900, 0, 512, true",
        "0, -241, 512, 0, -900, 512, false", "0, -240, 512, 0, -900, 512, true",
        "0, 241, 512, 0, 900, 512, false", "0, 240, 512, 0, 900, 512, true",
        // Past a corner without entering the view.
        "-900, 0, 512, 0, -900, 512, true",
        // An end behind the camera counts as at depth 1, so it is not mirrored to the other side.
        "10, 0, -512, 900, 0, 512, false", "-900, 0, -512, 900, 0, 512, true",
    })
    void aSegmentIsHiddenOnlyWhenBothEndsAreBeyondOneSide(
            int x0, int y0, int z0, int x1, int y1, int z1, boolean visible) {
        assertEquals(visible, toolkit.VA(x0, y0, z0, x1, y1, z1));
        assertEquals(visible, toolkit.VA(x1, y1, z1, x0, y0, z0));
    }

    @Test
    void aDivisorStandsInForTheDepthOnlyInTheProjection() {
        assertArrayEquals(new int[] {576, 240, 1000}, divided(2, 1, 0, 1000));
        assertArrayEquals(new int[] {-1, -1, -1}, divided(512, 1, 0, 40));
        assertArrayEquals(new int[] {-1, -1, -1}, divided(0, 1, 1, 1000));
    }

    @Test
    void theCameraIsReadAtEveryUseAndSurvivesABadReplacement() {
        assertMissing(() -> toolkit.SA(null));
        assertMissing(() -> toolkit.SA(new qa()));
        camera.W(10, 20, 512);
        assertArrayEquals(new int[] {330, 260}, projected(0, 0, 0));
    }

    @Test
    void seededViewsMatchThePlainProjection() {
        int seen = 0;
        for (int round = 0; round < 200; round++) {
            int[] at = random.ints(6, -1000, 1000).toArray();
            camera.YA(at[0], at[1], at[2], at[3], at[4], at[5]);
            PlainMatrix model = PlainMatrix.placement(at[0], at[1], at[2], at[3], at[4], at[5]);
            View view = seededView();
            for (int probe = 0; probe < 200; probe++) {
                int[] p = {between(-1500, 1500), between(-1500, 1500), between(-1000, 4000)};
                float[] c = model.transform(p);
                int[] expected = view.locate(c[0] * view.scaleX * (1 / c[2]), c[1] * view.scaleY * (1 / c[2]), c[2]);
                assertArrayEquals(Arrays.copyOf(expected, 2), projected(p));
                assertEquals(expected[0] >= 0, toolkit.F(p[0], p[1], p[2]));
                int by = between(500, 4000);
                assertArrayEquals(view.locate(c[0] * view.scaleX / by, c[1] * view.scaleY / by, c[2]), divided(by, p));
                seen += expected[0] >= 0 ? 1 : 0;
            }
        }
        assertTrue(seen > 1000, "too few points were in view to prove anything");
    }

    /** The edges are those of the clip, relative to the projection centre. */
    private record View(int near, int far, int left, int top, int right, int bottom, int scaleX, int scaleY) {
        int[] locate(float x, float y, float depth) {
            boolean inside = near <= depth && depth <= far && left <= x && x <= right && top <= y && y <= bottom;
            return inside ? PlainMatrix.truncated(x - left, y - top, depth) : new int[] {-1, -1, -1};
        }
    }

    /** Sets the clip before or after the centre: either must bring the other's edges up to date. */
    private View seededView() {
        int cx = between(200, 400);
        int cy = between(150, 300);
        View view = new View(between(1, 500), between(2000, 4000), between(-200, 20), between(-150, 20),
                between(50, 240), between(50, 180), between(100, 900), between(100, 900));
        Runnable[] steps = {
            () -> toolkit.ba(cx + view.left, cy + view.top, cx + view.right, cy + view.bottom),
            () -> toolkit.GA(cx, cy, view.scaleX, view.scaleY),
        };
        int first = between(0, 1);
        steps[first].run();
        steps[1 - first].run();
        toolkit.d(view.near, view.far);
        return view;
    }

    private int[] projected(int... point) {
        int[] out = noise(2);
        toolkit.v(point[0], point[1], point[2], out);
        return out;
    }

    private int[] divided(int divisor, int... point) {
        int[] out = noise(3);
        toolkit.H(point[0], point[1], point[2], divisor, out);
        return out;
    }
}
