import java.awt.Color;
import java.util.Random;

/** A big wheel by a lake at dusk, made of 2D primitives and triangles. A frame depends only on its time and size. */
final class Scene {
    private static final int STARS = 140;
    private static final int HALO_RINGS = 24;
    private static final int CABINS = 16;
    private static final int HALO = 0x060301;
    private static final int SUN = 0xFFFFF0C0;
    private static final int FAR_HILLS = 0xFF6C3868;
    private static final int NEAR_HILLS = 0xFF281C40;
    private static final int STEEL = 0xFFD8D0F0;
    private static final int WATER = 0x70102048;

    private final w toolkit;
    private final k context = new k();
    private final g pool = new g();
    private final Panel panel;
    private int width;
    private int height;
    private int horizon;

    Scene(w toolkit) {
        this.toolkit = toolkit;
        context.ya(toolkit, 0, 0);
        pool.TA(toolkit, 1 << 20);
        panel = new Panel(toolkit, pool);
    }

    /** Draws the frame at this time into the toolkit's target, whose size is width by height. */
    void draw(double seconds, int width, int height) {
        this.width = width;
        this.height = height;
        horizon = height * 7 / 10;

        toolkit.ba(0, 0, width, horizon);
        drawSky(seconds);
        drawSun(width * 7 / 10, horizon * 7 / 10, height / 14);
        drawHills(horizon / 5, 1, FAR_HILLS);
        drawHills(horizon / 12, 4, NEAR_HILLS);
        drawWheel(seconds, width * 3 / 10, horizon * 11 / 20, horizon / 3);
        toolkit.va();
        drawLake(seconds);
        panel.draw(seconds, "velk", "a software renderer", width + " x " + height);
    }

    private void drawSky(double seconds) {
        for (int y = 0; y < horizon; y++) {
            float low = (float) y / horizon;
            int colour = Color.HSBtoRGB(0.65f + 0.42f * low * low, 0.75f - 0.15f * low, 0.2f + 0.8f * low);
            toolkit.ma(0, y, width, colour, w.BLEND_OPAQUE);
        }
        Random places = new Random(1);
        for (int star = 0; star < STARS; star++) {
            int x = (int) (places.nextDouble() * width);
            int y = (int) (places.nextDouble() * places.nextDouble() * horizon * 0.6);
            int grey = (int) (90 + 70 * Math.sin(2 * seconds + star));
            toolkit.P(x, y, 2, 2, grey * 0x010101, w.BLEND_ADDITIVE);
        }
    }

    private void drawSun(int x, int y, int radius) {
        for (int ring = 1; ring <= HALO_RINGS; ring++) {
            toolkit.ZA(x, y, radius + radius * ring * ring / 160, HALO, w.BLEND_ADDITIVE);
        }
        toolkit.ZA(x, y, radius, SUN, w.BLEND_OPAQUE);
    }

    private void drawHills(int meanHeight, double phase, int colour) {
        for (int x = 0; x < width; x++) {
            double along = phase + 9.0 * x / width;
            double shape = 1 + 0.4 * Math.sin(along) + 0.2 * Math.sin(2.7 * along) + 0.05 * Math.sin(9 * along);
            int rise = (int) (meanHeight * shape);
            toolkit.IA(x, horizon - rise, rise, colour, w.BLEND_OPAQUE);
        }
    }

    private void drawWheel(double seconds, int hubX, int hubY, int radius) {
        int cabinSize = radius / 14;
        double step = 2 * Math.PI / CABINS;
        context.q(toolkit, hubX, hubY, hubX - radius / 2, horizon, STEEL, cabinSize / 2, 0);
        context.q(toolkit, hubX, hubY, hubX + radius / 2, horizon, STEEL, cabinSize / 2, 0);
        for (int cabin = 0; cabin < CABINS; cabin++) {
            double angle = 0.1 + seconds / 5 + cabin * step;
            int x = hubX + (int) (radius * Math.cos(angle));
            int y = hubY + (int) (radius * Math.sin(angle));
            int nextX = hubX + (int) (radius * Math.cos(angle + step));
            int nextY = hubY + (int) (radius * Math.sin(angle + step));
            int colour = Color.HSBtoRGB((float) cabin / CABINS, 0.6f, 1);
            if (cabin % 2 == 0) {
                context.YA(hubX, hubY, x, y, nextX, nextY, NEAR_HILLS, colour, colour);
            }
            toolkit.A(hubX, hubY, x, y, withAlpha(STEEL, 0x80), w.BLEND_TRANSPARENT);
            toolkit.A(x, y, nextX, nextY, STEEL, w.BLEND_OPAQUE);
            toolkit.ZA(x, y + cabinSize, 2 * cabinSize, withAlpha(colour, 0x38), w.BLEND_TRANSPARENT);
            toolkit.P(x - cabinSize, y, 2 * cabinSize, 2 * cabinSize, colour, w.BLEND_OPAQUE);
        }
        toolkit.ZA(hubX, hubY, cabinSize, STEEL, w.BLEND_OPAQUE);
    }

    /** Mirrors the rows above the horizon, each shifted by a ripple, and tints them. */
    private void drawLake(double seconds) {
        int depth = height - horizon;
        for (int row = 0; row < depth; row++) {
            int[] mirrored = toolkit.sa(0, horizon - 1 - 2 * row, width, 1);
            int ripple = (int) (row * 0.05 * Math.sin(14 * Math.sqrt(row) - 3 * seconds));
            // The unshifted copy fills the gap that the ripple leaves at one edge.
            toolkit.f(0, horizon + row, width, 1, mirrored, 0, width);
            toolkit.f(ripple, horizon + row, width, 1, mirrored, 0, width);
        }
        toolkit.P(0, horizon, width, depth, WATER, w.BLEND_TRANSPARENT);
    }

    private static int withAlpha(int colour, int alpha) {
        return alpha << 24 | colour & 0xFFFFFF;
    }
}
