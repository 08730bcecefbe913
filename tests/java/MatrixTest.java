import static org.junit.jupiter.api.Assertions.assertArrayEquals;

import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.IntConsumer;
import org.junit.jupiter.api.Test;

class MatrixTest extends Fixture {
    private static final int QUARTER = PlainMatrix.TURN / 4;
    /** Large enough that a coefficient's last bit survives the truncation to an int. */
    private static final int MAGNIFIER = 1 << 30;

    private enum Edit { RESET, SET_ROTATION, SET_TRANSLATION, ROTATE, MOVE, PLACE, AIM }

    private final qa matrix = newMatrix();

    @Test
    void quarterTurnsGoTheRightWayRound() {
        matrix.g(QUARTER);
        assertArrayEquals(new int[] {0, 0, 1}, transformed(0, 1, 0));
        matrix.ca(QUARTER);
        assertArrayEquals(new int[] {1, 0, 0}, transformed(0, 0, 1));
        matrix.A(QUARTER);
        assertArrayEquals(new int[] {0, 1, 0}, transformed(1, 0, 0));

        qa inner = newMatrix();
        inner.U(5, 0, 0);
        matrix.k(matrix, inner);
        assertArrayEquals(new int[] {0, 5, 0}, transformed(0, 0, 0));
    }

    @Test
    void everyAngleHasItsSineAndCosine() {
        for (int angle = -1; angle <= PlainMatrix.TURN; angle++) {
            matrix.A(angle);
            float[] expected = PlainMatrix.identity().rotated(PlainMatrix.Z, angle).transform(MAGNIFIER, 0, 0);
            assertArrayEquals(PlainMatrix.truncated(expected), transformed(MAGNIFIER, 0, 0), "angle " + angle);
        }
    }

    @Test
    void seededEditsMatchThePlainMatrix() {
        PlainMatrix expected = PlainMatrix.identity();
        assertMatches(expected, "new matrix");
        for (int step = 0; step < 3000; step++) {
            Edit kind = Edit.values()[random.nextInt(Edit.values().length)];
            expected = edit(kind, expected);
            assertMatches(expected, "step " + step + ", " + kind);
        }
    }

    @Test
    void aProductMayReplaceEitherOperand() {
        qa outer = newMatrix();
        qa inner = newMatrix();
        for (int round = 0; round < 50; round++) {
            PlainMatrix first = place(inner);
            PlainMatrix second = place(outer);
            matrix.k(outer, inner);
            assertMatches(second.after(first), "separate");
            matrix.ha(outer);
            matrix.k(matrix, inner);
            assertMatches(second.after(first), "into the outer");
            matrix.ha(inner);
            matrix.k(outer, matrix);
            assertMatches(second.after(first), "into the inner");
            matrix.ha(inner);
            matrix.k(matrix, matrix);
            assertMatches(first.after(first), "squared");
        }
    }

    @Test
    void resultsThatNoIntHoldsBecomeTheLeastInt() {
        matrix.U(MAX, MIN, 0);
        assertArrayEquals(new int[] {MIN, MIN, 7}, transformed(1000, -1000, 7));
    }

    @Test
    void badArgumentsChangeNothing() {
        PlainMatrix expected = place(matrix);
        for (qa absent : new qa[] {null, new qa()}) {
            assertMissing(() -> matrix.ha(absent));
            assertMissing(() -> matrix.k(absent, newMatrix()));
            assertMissing(() -> matrix.k(newMatrix(), absent));
        }
        assertMatches(expected, "after the refusals");
    }

    /** Makes the same seeded edit to the matrix and to its model. */
    private PlainMatrix edit(Edit kind, PlainMatrix model) {
        int axis = between(PlainMatrix.X, PlainMatrix.Z);
        int angle = random.nextInt();
        int[] p = point();
        return switch (kind) {
            case RESET -> {
                matrix.v();
                yield PlainMatrix.identity();
            }
            case SET_ROTATION -> {
                List.<IntConsumer>of(matrix::g, matrix::ca, matrix::A).get(axis).accept(angle);
                yield PlainMatrix.identity().rotated(axis, angle);
            }
            case SET_TRANSLATION -> {
                matrix.U(p[0], p[1], p[2]);
                yield PlainMatrix.identity().moved(p);
            }
            case ROTATE -> {
                List.<IntConsumer>of(matrix::ea, matrix::EA, matrix::d).get(axis).accept(angle);
                yield model.rotated(axis, angle);
            }
            case MOVE -> {
                matrix.W(p[0], p[1], p[2]);
                yield model.moved(p);
            }
            case PLACE -> place(matrix);
            case AIM -> aim();
        };
    }

    private PlainMatrix place(qa placed) {
        int[] at = point();
        int[] angles = noise(3);
        placed.YA(at[0], at[1], at[2], angles[0], angles[1], angles[2]);
        return PlainMatrix.placement(at[0], at[1], at[2], angles[0], angles[1], angles[2]);
    }

    private PlainMatrix aim() {
        int[] eye = point();
        int[] target = point();
        int[] up = point();
        matrix.P(eye[0], eye[1], eye[2], target[0], target[1], target[2], up[0], up[1], up[2]);
        return PlainMatrix.lookAt(eye, target, up);
    }

    /** A point of any magnitude from tens to hundreds of millions. */
    private int[] point() {
        int reach = 1 << between(5, 29);
        return random.ints(3, -reach, reach).toArray();
    }

    private int[] transformed(int... point) {
        matrix.KA(point);
        return point;
    }

    private void assertMatches(PlainMatrix expected, String what) {
        int[][] probes = {{MAGNIFIER, 0, 0}, {0, MAGNIFIER, 0}, {0, 0, MAGNIFIER}, {0, 0, 0}, point(), point()};
        for (int[] p : probes) {
            assertWrites(expected.transform(p), p, matrix::KA, what + ": KA");
            assertWrites(expected.inverse(p), p, matrix::wa, what + ": wa");
            assertWrites(expected.transform(p), noise(3), out -> matrix.oa(p[0], p[1], p[2], out), what + ": oa");
            assertWrites(expected.direction(p), noise(3), out -> matrix.K(p[0], p[1], p[2], out), what + ": K");
        }
    }

    /** The array is one longer than needed, and its last element must stay 0. */
    private static void assertWrites(float[] expected, int[] before, Consumer<int[]> method, String what) {
        int[] array = Arrays.copyOf(before, 4);
        method.accept(array);
        assertArrayEquals(Arrays.copyOf(PlainMatrix.truncated(expected), 4), array, what);
    }
}
