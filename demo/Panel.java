import java.awt.Color;

/** A translucent panel with lines of text and a square sprite that turns behind a round window; and name tags. */
final class Panel {
    private static final int MARGIN = 12;
    private static final int EMBLEM = 64;
    private static final int LINE_HEIGHT = 22;
    private static final int LEADER = 36;
    private static final int GLASS = 0x90101830;
    private static final int INK = 0xFFF0F0E8;

    private final w toolkit;
    private final Text text;
    private final v emblem = new v();
    private final va window = new va();

    Panel(w toolkit, g pool) {
        this.toolkit = toolkit;
        text = new Text(toolkit, pool);

        int[] argb = new int[EMBLEM * EMBLEM];
        for (int i = 0; i < argb.length; i++) {
            int x = i % EMBLEM / 8;
            int y = i / EMBLEM / 8;
            int colour = Color.HSBtoRGB((x + y) / 16f, 0.6f, 1);
            argb[i] = (x + y) % 2 == 0 ? colour : colour & 0x60FFFFFF;
        }
        emblem.ta(toolkit, pool, argb, 0, EMBLEM, EMBLEM, EMBLEM);

        int radius = EMBLEM / 2;
        int[] starts = new int[EMBLEM];
        int[] widths = new int[EMBLEM];
        for (int row = 0; row < EMBLEM; row++) {
            int half = (int) Math.round(Math.sqrt(radius * radius - Math.pow(row + 0.5 - radius, 2)));
            starts[row] = radius - half;
            widths[row] = 2 * half;
        }
        window.BA(toolkit, pool, 0, 0, starts, widths);
    }

    void draw(double seconds, CharSequence[] lines) {
        int textWidth = 0;
        for (CharSequence line : lines) {
            textWidth = Math.max(textWidth, Text.width(line));
        }
        toolkit.P(MARGIN, MARGIN, EMBLEM + textWidth + 3 * MARGIN, EMBLEM + 2 * MARGIN, GLASS, w.BLEND_TRANSPARENT);
        for (int i = 0; i < lines.length; i++) {
            text.draw(lines[i], EMBLEM + 3 * MARGIN, 2 * MARGIN + 3 + i * LINE_HEIGHT, INK);
        }

        // From the centre to the top-left corner; the other corners are quarter turns of that.
        float centre = 2 * MARGIN + EMBLEM / 2f;
        float x = (float) (0.8 * EMBLEM * Math.cos(seconds));
        float y = (float) (0.8 * EMBLEM * Math.sin(seconds));
        emblem.HA(centre + x, centre + y, centre - y, centre + x, centre + y, centre - x,
                window, 2 * MARGIN, 2 * MARGIN);
    }

    /** Marks a point of the target and hangs a name on it. */
    void tag(String name, int x, int y) {
        int left = x + LEADER;
        int bottom = y - LEADER;
        int width = Text.width(name) + MARGIN;
        toolkit.P(left, bottom - LINE_HEIGHT, width, LINE_HEIGHT, GLASS, w.BLEND_TRANSPARENT);
        text.draw(name, left + MARGIN / 2, bottom - LINE_HEIGHT + 4, INK);
        toolkit.ma(left, bottom, width, INK, w.BLEND_OPAQUE);
        toolkit.A(x, y, left, bottom, INK, w.BLEND_OPAQUE);
        toolkit.ZA(x, y, 5, GLASS, w.BLEND_TRANSPARENT);
        toolkit.ZA(x, y, 3, INK, w.BLEND_OPAQUE);
    }

    void free() {
        window.p();
        emblem.p();
        text.free();
    }
}
