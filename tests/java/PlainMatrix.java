/** An affine transform in plain floats. The order of every sum is part of what the library promises. */
final class PlainMatrix {
    static final int X = 0;
    static final int Y = 1;
    static final int Z = 2;
    static final int TURN = 16384;

    private static final int T = 3;
    private static final float RADIANS_PER_STEP = (float) (2 * Math.PI) / TURN;

    /** One row for each output axis: the coefficients of x, y and z, then the translation. */
    private final float[][] rows;

    private PlainMatrix(float[]... rows) {
        this.rows = rows;
    }

    static PlainMatrix identity() {
        return new PlainMatrix(new float[] {1, 0, 0, 0}, new float[] {0, 1, 0, 0}, new float[] {0, 0, 1, 0});
    }

    static PlainMatrix placement(int x, int y, int z, int pitch, int yaw, int roll) {
        float sp = sin(pitch), cp = cos(pitch), sq = sin(yaw), cq = cos(yaw), sr = sin(roll), cr = cos(roll);
        float[][] rows = {
            {sr * sp * sq + cr * cq, sr * cp, sr * sp * cq - cr * sq, 0},
            {cr * sp * sq - sr * cq, cr * cp, sr * sq + cr * sp * cq, 0},
            {sq * cp, -sp, cq * cp, 0},
        };
        for (float[] row : rows) {
            row[T] = -x * row[X] - y * row[Y] - z * row[Z];
        }
        return new PlainMatrix(rows);
    }

    static PlainMatrix lookAt(int[] eye, int[] target, int[] up) {
        float[] from = floats(eye);
        float[] view = {target[X] - from[X], target[Y] - from[Y], target[Z] - from[Z]};
        float[] right = normalised(cross(floats(up), view));
        float[] ahead = normalised(view);
        float[][] rows = {right, cross(ahead, right), ahead};
        for (int axis = X; axis <= Z; axis++) {
            float[] row = rows[axis];
            rows[axis] = new float[] {row[X], row[Y], row[Z], -dot(row, from)};
        }
        return new PlainMatrix(rows);
    }

    PlainMatrix rotated(int axis, int angle) {
        int first = (axis + 1) % 3;
        int second = (axis + 2) % 3;
        PlainMatrix result = copy();
        for (int column = X; column <= T; column++) {
            result.rows[first][column] = rows[first][column] * cos(angle) - rows[second][column] * sin(angle);
            result.rows[second][column] = rows[first][column] * sin(angle) + rows[second][column] * cos(angle);
        }
        return result;
    }

    PlainMatrix moved(int... by) {
        PlainMatrix result = copy();
        for (int axis = X; axis <= Z; axis++) {
            result.rows[axis][T] += by[axis];
        }
        return result;
    }

    /** The transform that applies inner first and then this. */
    PlainMatrix after(PlainMatrix inner) {
        float[][] product = new float[3][4];
        for (int axis = X; axis <= Z; axis++) {
            float[] row = rows[axis];
            for (int column = X; column <= T; column++) {
                float[] other = inner.column(column);
                product[axis][column] = row[X] * other[X] + row[Y] * other[Y] + row[Z] * other[Z];
            }
            product[axis][T] += row[T];
        }
        return new PlainMatrix(product);
    }

    float[] direction(int... point) {
        float[] p = floats(point);
        return new float[] {dot(rows[X], p), dot(rows[Y], p), dot(rows[Z], p)};
    }

    float[] transform(int... point) {
        float[] p = direction(point);
        return new float[] {p[X] + rows[X][T], p[Y] + rows[Y][T], p[Z] + rows[Z][T]};
    }

    float[] inverse(int... point) {
        float[] p = {point[X] - rows[X][T], point[Y] - rows[Y][T], point[Z] - rows[Z][T]};
        return new float[] {dot(column(X), p), dot(column(Y), p), dot(column(Z), p)};
    }

    /** Unlike Java's cast, the library's gives the least int for whatever does not fit. */
    static int[] truncated(float... values) {
        int[] result = new int[values.length];
        for (int i = 0; i < values.length; i++) {
            result[i] = Math.abs(values[i]) < 0x1p31f ? (int) values[i] : Integer.MIN_VALUE;
        }
        return result;
    }

    private PlainMatrix copy() {
        return new PlainMatrix(rows[X].clone(), rows[Y].clone(), rows[Z].clone());
    }

    private float[] column(int column) {
        return new float[] {rows[X][column], rows[Y][column], rows[Z][column]};
    }

    private static float sin(int angle) {
        return (float) StrictMath.sin(radians(angle));
    }

    private static float cos(int angle) {
        return (float) StrictMath.cos(radians(angle));
    }

    private static double radians(int angle) {
        return Math.floorMod(angle, TURN) * (double) RADIANS_PER_STEP;
    }

    private static float[] floats(int[] point) {
        return new float[] {point[X], point[Y], point[Z]};
    }

    private static float dot(float[] u, float[] v) {
        return u[Z] * v[Z] + u[Y] * v[Y] + u[X] * v[X];
    }

    private static float[] cross(float[] u, float[] v) {
        return new float[] {u[Y] * v[Z] - u[Z] * v[Y], u[Z] * v[X] - u[X] * v[Z], u[X] * v[Y] - u[Y] * v[X]};
    }

    private static float[] normalised(float[] v) {
        float scale = (float) (1 / Math.sqrt(dot(v, v)));
        return new float[] {v[X] * scale, v[Y] * scale, v[Z] * scale};
    }
}
