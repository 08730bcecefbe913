/** An evening sky, with the sun that lights the world and the haze in which the world ends. */
final class Sky {
    private static final int HAZE = 0xFFE0B0A0;
    /** From the top of the target down to the horizon. */
    private static final int[] BANDS = {0xFF4864A8, 0xFF8888BC, 0xFFDCA8A8, 0xFFFCD0A0};
    private static final int SUNLIGHT = 0xFFF4E8;
    private static final int SUN = 0xFFFFF8E0;
    private static final int HALO = 0x030201;
    private static final int HALO_RINGS = 32;
    private static final int SUN_X = 300;
    private static final int SUN_Y = -100;
    private static final int SUN_Z = 1000;
    /** The light comes from higher than the sun is drawn, or shadows would stretch across the valley. */
    private static final int LIGHT_Y = -700;

    private final w toolkit;
    private final int[] direction = new int[3];

    Sky(w toolkit) {
        this.toolkit = toolkit;
        toolkit.JA(0.88f);
        toolkit.B(SUNLIGHT, 0.75f, 0.1f, SUN_X, LIGHT_Y, SUN_Z);
        toolkit.Q(HAZE, 0, 0);
    }

    /** Fills the whole target. */
    void draw(k context, Camera camera, int width, int height) {
        int count = BANDS.length - 1;
        toolkit.t(BANDS[count]);
        for (int band = 0; band < count; band++) {
            int top = camera.horizon * band / count;
            int bottom = camera.horizon * (band + 1) / count;
            context.YA(0, top, 0, bottom, width, top, BANDS[band], BANDS[band + 1], BANDS[band]);
            context.YA(width, top, 0, bottom, width, bottom, BANDS[band], BANDS[band + 1], BANDS[band + 1]);
        }
        drawSun(camera, width / 2, height / 2);
    }

    private void drawSun(Camera camera, int centreX, int centreY) {
        camera.matrix.K(SUN_X, SUN_Y, SUN_Z, direction);
        if (direction[2] <= 0) {
            return;
        }
        int x = centreX + direction[0] * camera.scale / direction[2];
        int y = centreY + direction[1] * camera.scale / direction[2];
        int radius = camera.scale / 36;
        for (int ring = 1; ring <= HALO_RINGS; ring++) {
            toolkit.ZA(x, y, radius + radius * ring * ring / 200, HALO, w.BLEND_ADDITIVE);
        }
        toolkit.ZA(x, y, radius, SUN, w.BLEND_OPAQUE);
    }
}
