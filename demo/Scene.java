/**
 * A valley in the evening, seen by a circling camera. A frame depends only on its time and size, the pointer and the
 * frame rate to show; it needs no window. The toolkit must be a {@link TexturedToolkit}.
 */
final class Scene {
    /** Both coordinates of a pointer that is not over the target. */
    static final int NOWHERE = -1;

    private static final int POOL_BYTES = 16 << 20;
    private static final int MAX_FACES = 4096;
    private static final int MAX_VERTICES = 4096;

    private final k context = new k();
    private final g pool = new g();
    private final Camera camera;
    private final Sky sky;
    private final Landscape landscape;
    private final Props props;
    private final OverheadMap map;
    private final Panel panel;
    // Made once, so that a frame allocates nothing.
    private final Landscape.TileVisitor tileDrawer = this::drawTile;
    private final StringBuilder status = new StringBuilder();
    private final CharSequence[] caption = {"velk", "a software renderer", status};

    private int pointerX = NOWHERE;
    private int pointerY = NOWHERE;
    private int frameRate;
    private Prop picked;

    Scene(w toolkit) {
        context.ya(toolkit, MAX_FACES, MAX_VERTICES);
        pool.TA(toolkit, POOL_BYTES);
        camera = new Camera(toolkit);
        // The sky sets the light, so it comes before whatever is lit.
        sky = new Sky(toolkit);
        landscape = new Landscape(toolkit, pool);
        props = new Props(toolkit, pool, landscape.ground);
        map = new OverheadMap(toolkit);
        panel = new Panel(toolkit, pool);
    }

    /** From now on, frames name the thing at this pixel of the target. */
    void pointAt(int x, int y) {
        pointerX = x;
        pointerY = y;
    }

    /** From now on, frames show this rate; at first they show none. */
    void showFrameRate(int framesPerSecond) {
        frameRate = framesPerSecond;
    }

    /** Draws the frame at this time, 0 or later, into the toolkit's target, whose size is width by height. */
    void draw(double seconds, int width, int height) {
        camera.place(seconds, width, height);
        landscape.flicker(seconds);
        props.animate(seconds, camera);

        sky.draw(context, camera, width, height);
        picked = null;
        Landscape.farToNear(camera.x, camera.z, tileDrawer);
        map.draw(context, landscape.ground, camera, width, height);

        status.setLength(0);
        status.append(width).append(" x ").append(height);
        if (frameRate > 0) {
            status.append("  ").append(frameRate).append(" fps");
        }
        panel.draw(seconds, caption);
        if (picked != null) {
            panel.tag(picked.name, pointerX, pointerY);
        }
    }

    /** Frees every native object that the scene made. */
    void free() {
        panel.free();
        props.free();
        landscape.free();
        camera.free();
        context.p();
        pool.p();
    }

    private void drawTile(int tileX, int tileZ) {
        context.W(landscape.ground, tileX, tileZ);
        Prop prop = props.after(tileX, tileZ, camera);
        // Of the props under the pointer, the last one drawn is the one in front.
        if (prop != null && props.draw(context, prop, pointerX, pointerY)) {
            picked = prop;
        }
    }
}
