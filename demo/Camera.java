/** An eye that circles the middle of the landscape, looking inward and a little down. */
final class Camera {
    private static final int STEPS_PER_TURN = 16384;
    private static final double SECONDS_PER_TURN = 60;
    private static final double PITCH = -0.17;
    private static final int ORBIT_RADIUS = 1250;
    private static final int ALTITUDE = 520;
    private static final int NEAR = 50;
    private static final int FAR = 3300;

    final qa matrix = new qa();
    int x;
    int z;
    /** Radians from +z toward +x. */
    double yaw;
    /** The row of the target that is level with the eye. */
    int horizon;
    /** The pixels that one unit covers at a depth of 1. */
    int scale;

    private final w toolkit;

    Camera(w toolkit) {
        this.toolkit = toolkit;
        matrix.pa();
        toolkit.SA(matrix);
        toolkit.d(NEAR, FAR);
    }

    /** Moves to where the eye is at this time, and fits the projection to a target of this size. */
    void place(double seconds, int width, int height) {
        yaw = 2 * Math.PI * (seconds / SECONDS_PER_TURN % 1);
        x = Landscape.CENTRE - (int) Math.round(ORBIT_RADIUS * Math.sin(yaw));
        z = Landscape.CENTRE - (int) Math.round(ORBIT_RADIUS * Math.cos(yaw));
        matrix.YA(x, -ALTITUDE, z, steps(PITCH), steps(yaw), 0);

        scale = Math.max(width * 3 / 4, height * 4 / 3);
        toolkit.GA(width / 2, height / 2, scale, scale);
        horizon = height / 2 + (int) (scale * Math.tan(PITCH));
    }

    void free() {
        matrix.p();
    }

    /** Converts an angle to the library's unit. */
    static int steps(double radians) {
        return (int) Math.round(radians / (2 * Math.PI) * STEPS_PER_TURN);
    }
}
