import java.util.ArrayDeque;
import java.util.Deque;

/** What one work draws with, so that none inherits another's state. It starts lit, without fog, looking along z. */
final class Stage {
    static final int WIDTH = 1280;
    static final int HEIGHT = 720;
    /** The world units of a tile, and of a square of a {@link Sheet}. */
    static final int SQUARE = 128;

    private static final int POOL_BYTES = 16 << 20;
    private static final int CAPACITY = 8192;
    private static final int NEAR = 50;
    /** So high that bumps in the ground hardly change the size of its triangles. */
    private static final int ALTITUDE = 100 * SQUARE;
    private static final int HALF_OF_FOG = 128;
    private static final int FOG_COLOUR = 0xC0C8E0;

    final w toolkit = new TexturedToolkit();
    final g pool = new g();
    final k context;

    private final b canvas = new b();
    private final qa camera;
    private final Deque<Runnable> cleanups = new ArrayDeque<>();

    Stage() {
        toolkit.W(toolkit, 0, 0);
        atEnd(toolkit::p);
        pool.TA(toolkit, POOL_BYTES);
        atEnd(pool::p);
        canvas.FA(toolkit, null, WIDTH, HEIGHT);
        atEnd(canvas::p);
        context = context(CAPACITY);
        camera = translation(0, 0, 0);
        toolkit.SA(camera);
        toolkit.B(0xFFFFFF, 0.7f, 0.2f, -1, -2, -1);
        toolkit.Q(FOG_COLOUR, -1, 0);
        enter();
    }

    /** Where triangles go is the same for all toolkits, so a stage must be entered again after another was used. */
    void enter() {
        toolkit.e(canvas);
    }

    k context(int capacity) {
        k made = new k();
        made.ya(toolkit, capacity, capacity);
        atEnd(made::p);
        return made;
    }

    qa translation(int x, int y, int z) {
        qa made = new qa();
        made.pa();
        made.U(x, y, z);
        atEnd(made::p);
        return made;
    }

    xa keep(xa model) {
        atEnd(model::p);
        return model;
    }

    xa emptyModel() {
        xa made = new xa();
        made.oa(toolkit);
        return keep(made);
    }

    /** Looks straight down on a grid of side by side squares, each so many pixels wide, half hidden if there is fog. */
    void lookDown(int side, int pixels, boolean fog) {
        int scale = pixels * ALTITUDE / SQUARE;
        camera.YA(side * SQUARE / 2, -ALTITUDE, side * SQUARE / 2, Camera.steps(-Math.PI / 2), 0, 0);
        toolkit.GA(WIDTH / 2, HEIGHT / 2, scale, scale);
        toolkit.d(NEAR, ALTITUDE + HALF_OF_FOG);
        toolkit.Q(FOG_COLOUR, fog ? 0 : -1, 0);
    }

    /** Returns the draw, once it has shown that it fills this many triangles: what is culled would look fast. */
    Runnable drawing(int triangles, Runnable draw) {
        toolkit.OA();
        draw.run();
        int drawn = toolkit.OA();
        if (drawn != triangles) {
            throw new IllegalStateException("Drew " + drawn + " triangles instead of " + triangles);
        }
        return draw;
    }

    void atEnd(Runnable cleanup) {
        cleanups.push(cleanup);
    }

    void free() {
        cleanups.forEach(Runnable::run);
    }

    /** The height of a corner of a grid: uneven, so that depth and light change across every triangle. */
    static int bump(int x, int z) {
        return (int) (SQUARE / 8 * Noise.random(x, z));
    }
}
