import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Deque;
import java.util.List;
import java.util.Random;
import java.util.function.Consumer;

/**
 * Draws the demo's scene for as many seconds as its argument says, while objects of every kind come and go. It fails if
 * resident memory grows, or if the pools are not empty at the end. Run it on Linux, with a Java heap that is resident
 * from the start (-Xms64m -Xmx64m -XX:+AlwaysPreTouch), so that what grows is native memory.
 */
final class Soak {
    private static final int WIDTH = 320;
    private static final int HEIGHT = 180;
    private static final int FRAMES_PER_POOL = 40;
    private static final int FRAMES_PER_TOOLKIT = 400;
    /** Small, so that every pool compacts and grows. */
    private static final int POOL_BYTES = 4096;
    /** An object is finalized when this many newer ones exist, so that several frames' objects overlap. */
    private static final int LIVE_OBJECTS = 64;
    private static final int TILES = 4;
    private static final int TILE = Landscape.TILE;
    /** Memory is compared between the second and the last of this many periods; the first is the warm-up. */
    private static final int PERIODS = 5;
    /** What the Java compiler and the C library's heap may add after the warm-up. */
    private static final long SLACK_KIB = 4096;
    /** Those two take some thousand frames to settle, so memory is not judged after a shorter warm-up. */
    private static final int WARM_UP_FRAMES = 10_000;

    private final Random random = new Random(1);
    private final Deque<Runnable> finalizers = new ArrayDeque<>();
    private final Mesh[] meshes = {Shapes.windmill(), Shapes.campFire(), Shapes.crystal(), Shapes.pine(3, 22)};
    /** The scene has a toolkit to itself, because it sets its camera only once. */
    private final w sceneToolkit = new TexturedToolkit();
    private final w toolkit = new TexturedToolkit();
    private final g pool = new g();
    private Scene scene;
    private long frames;

    public static void main(String[] args) throws IOException {
        System.loadLibrary("velk");
        int seconds = Integer.parseInt(args[0]);
        Soak soak = new Soak();
        System.out.println("start: " + residentKiB() + " KiB resident");
        long[] floors = new long[PERIODS];
        long nanoseconds = seconds * 1_000_000_000L / PERIODS;
        floors[0] = soak.run(nanoseconds);
        boolean settled = soak.frames >= WARM_UP_FRAMES;
        for (int period = 1; period < PERIODS; period++) {
            floors[period] = soak.run(nanoseconds);
        }
        int inUse = soak.finish();
        long growth = floors[PERIODS - 1] - floors[1];
        System.out.println("end: " + growth + " KiB of growth, " + inUse + " bytes left in pools");
        if (!settled) {
            System.out.println("The run was too short to judge the growth.");
        }
        if (inUse != 0 || settled && growth > SLACK_KIB) {
            System.exit(1);
        }
    }

    /** Returns the least resident memory after any frame: peaks come and go, but a leak raises the floor. */
    private long run(long nanoseconds) throws IOException {
        long end = System.nanoTime() + nanoseconds;
        long least = Long.MAX_VALUE;
        long most = 0;
        do {
            drawFrame();
            long resident = residentKiB();
            least = Math.min(least, resident);
            most = Math.max(most, resident);
        } while (System.nanoTime() < end);
        System.out.println(frames + " frames: " + least + " to " + most + " KiB resident");
        return least;
    }

    private static long residentKiB() throws IOException {
        return Files.readAllLines(Path.of("/proc/self/status")).stream().filter(line -> line.startsWith("VmRSS:"))
                .mapToLong(line -> Long.parseLong(line.replaceAll("\\D", ""))).findFirst().orElseThrow();
    }

    private void drawFrame() {
        if (frames % FRAMES_PER_TOOLKIT == 0) {
            freeEverything();
            sceneToolkit.W(sceneToolkit, 0, 0);
            scene = new Scene(sceneToolkit);
            toolkit.W(toolkit, 0, 0);
        }
        if (frames % FRAMES_PER_POOL == 0) {
            // The newest objects outlive their pool.
            pool.p();
            pool.TA(toolkit, POOL_BYTES);
            toolkit.QA(pool);
        }
        b canvas = own(new b(), b::p);
        canvas.FA(toolkit, null, size(), size());
        canvas.U(null, WIDTH, HEIGHT);
        sceneToolkit.e(canvas);
        scene.pointAt(random.nextInt(WIDTH), random.nextInt(HEIGHT));
        scene.draw(frames / 50.0, WIDTH, HEIGHT);

        toolkit.e(canvas);
        k context = own(new k(), k::p);
        context.ya(toolkit, 2048, 2048);
        drawSprites();
        drawGlyphs();
        drawModels(context, drawGround(context));
        while (finalizers.size() > LIVE_OBJECTS) {
            finalizers.remove().run();
        }
        frames++;
    }

    private void drawSprites() {
        int size = size();
        int[] noise = random.ints(size * size).toArray();
        va mask = own(new va(), va::p);
        mask.BA(toolkit, pool, 0, 0, new int[size], filled(size, size));
        v translucent = own(new v(), v::p);
        translucent.ta(toolkit, pool, noise, 0, size, size, size);
        translucent.c(0, 0, mask, 0, 0);
        ca grabbed = own(new ca(), ca::p);
        grabbed.ma(toolkit, pool, 0, 0, size, size);
        grabbed.la(0, 0, size(), size(), w.PREBLEND_NONE, 0, w.BLEND_OPAQUE);
        q indexed = own(new q(), q::p);
        indexed.DA(toolkit, pool, filled(256, -1), bytes(size * size), 0, size, size, size);
        indexed.H(0, 0, size(), 5, 5, size(), w.PREBLEND_NONE, 0, w.BLEND_OPAQUE);
    }

    private void drawGlyphs() {
        int size = size();
        byte[][] bitmaps = {bytes(size * size), bytes(size * size)};
        int[] sizes = {size, size};
        ra plain = own(new ra(), ra::p);
        plain.va(toolkit, pool, bitmaps, sizes, sizes, new int[2], new int[2]);
        plain.B(0, 0, 0, -1, 0);
        ga coloured = own(new ga(), ga::p);
        coloured.X(toolkit, pool, bitmaps, filled(256, -1), sizes, sizes, new int[2], new int[2]);
        coloured.B(1, 0, 0, -1, false);
    }

    private fa drawGround(k context) {
        int[][] heights = new int[TILES + 1][];
        Arrays.setAll(heights, x -> random.ints(TILES + 1, -TILE, 0).toArray());
        fa ground = own(new fa(), fa::p);
        ground.i(toolkit, pool, TILES, TILES, heights, heights, TILE, 0, fa.GROUND_SHADOWMAP);
        int[] xs = {0, TILE, 0, TILE, TILE, 0};
        int[] zs = {0, 0, TILE, 0, TILE, TILE};
        for (int i = 0; i < TILES * TILES; i++) {
            ground.pa(i % TILES, i / TILES, xs, null, zs, null, filled(xs.length, Material.hsl(0, 0, 80)), null,
                    filled(xs.length, Material.GRASS.ordinal()), filled(xs.length, TILE), 0, 0, 0, true);
        }
        for (int key = 0; key < 2; key++) {
            ground.a(key, 2 * TILE, -2 * TILE, 2 * TILE, TILE + size(), 0xFF4008, filled(5 * 5, 1));
        }
        ground.aa();
        ground.N(0);
        ground.G(new float[] {1});
        ground.H(own(ground.OA(1, 1, null), pa::p), 2 * TILE, 0, 2 * TILE, 0, 0);

        qa camera = own(new qa(), qa::p);
        camera.pa();
        camera.YA(2 * TILE, -4 * TILE, -6 * TILE, Camera.steps(-0.4), 0, 0);
        toolkit.SA(camera);
        toolkit.GA(WIDTH / 2, HEIGHT / 2, WIDTH, WIDTH);
        for (int i = 0; i < TILES * TILES; i++) {
            context.W(ground, i % TILES, i / TILES);
        }
        return ground;
    }

    private void drawModels(k context, fa ground) {
        xa model = own(meshes[random.nextInt(meshes.length)].build(toolkit, pool), xa::p);
        xa copy = own(new xa(), xa::p);
        copy.oa(toolkit);
        model.SA(copy, copy, xa.FM_ANIMATE_VERTICES | xa.FM_GETSHADOW, false, true);
        ground.H(own(copy.EA(null), pa::p), 2 * TILE, 0, 2 * TILE, 0, 0);
        qa matrix = own(new qa(), qa::p);
        matrix.pa();
        matrix.U(2 * TILE, 0, 2 * TILE);
        context.MA(copy, matrix, null, 0);
        context.va(toolkit, new xa[] {model, copy}, matrix, null, -1, 0);
    }

    /** In any order, as a garbage collector would. */
    private void freeEverything() {
        List<Runnable> all = new ArrayList<>(finalizers);
        finalizers.clear();
        all.addAll(List.of(pool::p, toolkit::p, sceneToolkit::p));
        if (scene != null) {
            all.add(scene::free);
        }
        Collections.shuffle(all, random);
        all.forEach(Runnable::run);
    }

    /** Returns the bytes that are still in use when every object is gone. */
    private int finish() {
        freeEverything();
        toolkit.W(null, 0, 0);
        return toolkit.pa();
    }

    private <T> T own(T peer, Consumer<T> finalizer) {
        finalizers.add(() -> finalizer.accept(peer));
        return peer;
    }

    private int size() {
        return 1 + random.nextInt(64);
    }

    private byte[] bytes(int count) {
        byte[] noise = new byte[count];
        random.nextBytes(noise);
        return noise;
    }

    private static int[] filled(int count, int value) {
        int[] values = new int[count];
        Arrays.fill(values, value);
        return values;
    }
}
