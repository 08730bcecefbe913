import java.util.Arrays;

/** The middle of the landscape from above, in the target's bottom-right corner, with the eye and its direction. */
final class OverheadMap {
    private static final int TILES = 32;
    private static final int FIRST_TILE = (Landscape.TILES - TILES) / 2;
    private static final int MARGIN = 16;
    private static final int BORDER = 4;
    private static final int FRAME = 0xB0101830;
    private static final int MARKER = 0xFFFFF0C0;

    private final w toolkit;
    private final byte[][] shown = new byte[TILES][TILES];

    OverheadMap(w toolkit) {
        this.toolkit = toolkit;
        for (byte[] column : shown) {
            Arrays.fill(column, (byte) 1);
        }
    }

    void draw(k context, fa ground, Camera camera, int width, int height) {
        int tilePixels = Math.max(1, height / 4 / TILES);
        int size = TILES * tilePixels;
        int left = width - MARGIN - size;
        int top = height - MARGIN - size;
        int end = FIRST_TILE + TILES;
        toolkit.P(left - BORDER, top - BORDER, size + 2 * BORDER, size + 2 * BORDER, FRAME, w.BLEND_TRANSPARENT);
        context.aa(ground, left, top, tilePixels << 8, FIRST_TILE, FIRST_TILE, end, end, shown);

        // On the map +z is up.
        int x = left + size / 2 + (camera.x - Landscape.CENTRE) * tilePixels / Landscape.TILE;
        int y = top + size / 2 - (camera.z - Landscape.CENTRE) * tilePixels / Landscape.TILE;
        int aheadX = x + (int) (size * Math.sin(camera.yaw) / 6);
        int aheadY = y - (int) (size * Math.cos(camera.yaw) / 6);
        context.q(toolkit, x, y, aheadX, aheadY, MARKER, tilePixels, 0);
        toolkit.ZA(x, y, tilePixels + 1, MARKER, w.BLEND_OPAQUE);
    }
}
