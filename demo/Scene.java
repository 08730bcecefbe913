/** A valley in the evening, seen by a circling camera. A frame depends only on its time and size. */
final class Scene {
    private static final int POOL_BYTES = 16 << 20;
    private static final int MAX_FACES = 4096;
    private static final int MAX_VERTICES = 4096;

    private final k context = new k();
    private final g pool = new g();
    private final Camera camera;
    private final Sky sky;
    private final Landscape landscape;
    private final OverheadMap map;
    private final Panel panel;

    Scene(w toolkit) {
        context.ya(toolkit, MAX_FACES, MAX_VERTICES);
        pool.TA(toolkit, POOL_BYTES);
        camera = new Camera(toolkit);
        // The sky sets the light, so it comes before whatever is lit.
        sky = new Sky(toolkit);
        landscape = new Landscape(toolkit, pool);
        map = new OverheadMap(toolkit);
        panel = new Panel(toolkit, pool);
    }

    /** Draws the frame at this time into the toolkit's target, whose size is width by height. */
    void draw(double seconds, int width, int height) {
        camera.place(seconds, width, height);
        landscape.flicker(seconds);

        sky.draw(context, camera, width);
        Landscape.farToNear(camera.x, camera.z, this::drawTile);
        map.draw(context, landscape.ground, camera, width, height);
        panel.draw(seconds, "velk", "a software renderer", width + " x " + height);
    }

    void free() {
        panel.free();
        landscape.free();
        camera.free();
        context.p();
        pool.p();
    }

    private void drawTile(int tileX, int tileZ) {
        context.W(landscape.ground, tileX, tileZ);
    }
}
