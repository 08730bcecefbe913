import java.util.function.IntUnaryOperator;

/** The 2D primitives a pixel at a time, in arithmetic wide enough that nothing overflows. */
final class PlainPainter {
    /** Tells which pixels a primitive covers. */
    interface Shape {
        boolean covers(int x, int y);
    }

    private PlainPainter() {}

    /** The clip is left, top, right and bottom. */
    static void paint(int[] image, int width, int[] clip, Shape shape, int colour, int mode) {
        for (int y = clip[1]; y < clip[3]; y++) {
            for (int x = clip[0]; x < clip[2]; x++) {
                if (shape.covers(x, y)) {
                    image[y * width + x] = blend(colour, image[y * width + x], mode);
                }
            }
        }
    }

    static int blend(int colour, int pixel, int mode) {
        int alpha = colour >>> 24;
        if (mode == Fixture.OPAQUE || mode == Fixture.TRANSPARENT && alpha == 255) {
            return colour;
        }
        boolean adding = mode == Fixture.ADDITIVE;
        int result = (adding ? alpha + (pixel >>> 24) : alpha) << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            int over = colour >> shift & 255;
            int under = pixel >> shift & 255;
            int channel = adding ? Math.min(255, over + under) : over * alpha / 256 + under * (256 - alpha) / 256;
            result |= channel << shift;
        }
        return result;
    }

    /** A word from its four bytes, each asked for by its shift. */
    static int lanes(IntUnaryOperator lane) {
        return lane.applyAsInt(24) << 24 | lane.applyAsInt(16) << 16 | lane.applyAsInt(8) << 8 | lane.applyAsInt(0);
    }

    static Shape rectangle(long left, long top, long width, long height) {
        return (x, y) -> x >= left && x < left + width && y >= top && y < top + height;
    }

    static Shape line(long x0, long y0, long x1, long y1) {
        long dx = x1 - x0;
        long dy = y1 - y0;
        if (dx == 0 || dy == 0) {
            return rectangle(Math.min(x0, x1), Math.min(y0, y1), Math.abs(dx) + 1, Math.abs(dy) + 1);
        }
        if (dx + dy < 0) {
            return line(x1, y1, x0, y0);
        }
        if (dy < dx) {
            return (x, y) -> onLine(x - x0, y - y0, dx, dy);
        }
        return (x, y) -> onLine(y - y0, x - x0, dy, dx);
    }

    /** The line starts in the middle of a pixel and moves across by a slope rounded to 16.16. */
    private static boolean onLine(long along, long across, long length, long rise) {
        long slope = (long) Math.floor(rise * 65536.0 / length + 0.5);
        return along >= 0 && along <= length && (0x8000 + along * slope) >> 16 == across;
    }

    /** A circle's runs depend on the row where drawing starts, so its shape needs the clip's rows. */
    static Shape circle(long cx, long cy, long radius, int clipTop, int clipBottom) {
        long r = Math.abs(radius);
        long first = Math.max(cy - r, clipTop);
        long end = Math.min(cy + r + 1, clipBottom);
        if (first >= end) {
            return (x, y) -> false;
        }
        long middle = Math.max(first, Math.min(cy, end));
        long[] upper = upperReaches(r, cy - first, (int) (middle - first));
        long[] lower = lowerReaches(r, middle - cy, (int) (end - middle));
        return (x, y) -> y >= first && y < end
                && Math.abs(x - cx) <= (y < middle ? upper[(int) (y - first)] : lower[(int) (y - middle)]);
    }

    /** How far each row reaches to either side, starting some rows above the centre. */
    private static long[] upperReaches(long r, long above, int rows) {
        long[] reaches = new long[rows];
        long outer = above * above;
        long inner = outer - above;
        long steps = 0;
        for (int row = 0; row < rows; row++) {
            for (; inner <= r * r || outer <= r * r; steps++) {
                outer += 2 * steps;
                inner += 2 * steps;
            }
            reaches[row] = steps - 1;
            outer -= 2 * (above - row);
            inner -= 2 * (above - row - 1);
        }
        return reaches;
    }

    /** The same from the centre down; both sums are kept relative to the squared radius. */
    private static long[] lowerReaches(long r, long below, int rows) {
        long[] reaches = new long[rows];
        long outer = below * below - below;
        long inner = below * below - r;
        long reach = r;
        for (int row = 0; row < rows; row++) {
            for (; outer > 0 && inner > 0; reach--) {
                outer -= 2 * reach;
                inner -= 2 * (reach - 1);
            }
            reaches[row] = reach;
            outer += 2 * (below + row);
            inner += 2 * (below + row);
        }
        return reaches;
    }
}
