import java.util.Arrays;
import java.util.function.IntFunction;
import java.util.stream.IntStream;

/** The 3D rows: the triangle families, whole operations, and how time grows with the work. */
final class WorldRows {
    /** Squares this many pixels wide are cut into triangles of 50, about 1,000, and 20,000 pixels. */
    private static final int[] SQUARE_PIXELS = {10, 45, 200};
    private static final int SMALL = SQUARE_PIXELS[0];
    private static final int GRID_PIXELS = 600;
    private static final int SIDE = 16;
    private static final int TRANSLUCENT = 100;
    private static final int BOXES = 100;
    private static final int GREATEST_CAPACITY = 57344;
    /** The demo's camera is then at each side of the valley. */
    private static final double[] DEMO_SECONDS = {0, 15, 30, 45};
    private static final Material[] THREE = {Material.GRASS, Material.EARTH, Material.ROCK};

    /** Draws side by side squares, each so many pixels wide. */
    private interface Grid {
        Report.Work of(int side, int pixels);
    }

    private WorldRows() {}

    static void addTo(Report report) {
        report.table("Triangles, million pixels a second", "of 50 pixels", "of 1,000", "of 20,000");
        family(report, "model faces, gouraud", faces(null, 0, false));
        family(report, "model faces, gouraud, translucent", faces(null, TRANSLUCENT, false));
        family(report, "model faces, textured", faces(Material.BRICKS, 0, false));
        family(report, "model faces, textured, fogged", faces(Material.BRICKS, 0, true));
        family(report, "model faces, textured, translucent", faces(Material.BRICKS, TRANSLUCENT, false));
        family(report, "terrain, one texture", tiles(1, false, Material.GRASS));
        family(report, "terrain, one texture, scaled", tiles(2, false, Material.GRASS));
        family(report, "terrain, one texture, intensity map", tiles(1, true, Material.GRASS));
        family(report, "terrain, three textures", tiles(1, false, THREE));
        family(report, "terrain, three textures, scaled", tiles(2, false, THREE));
        family(report, "terrain, three textures, scaled, intensity map", tiles(2, true, THREE));

        report.table("Whole operations", "microseconds");
        each(report, "build a tile of 2 faces", SIDE * SIDE, buildTiles(SIDE));
        each(report, "build and light a model of 512 faces", 1, buildModel(SIDE));
        each(report, "copy, animate and draw the demo's windmill", 1, WorldRows::windmill);
        each(report, "draw a tiny 12-face model, context for 16 faces", BOXES, boxes(16));
        each(report, "draw a tiny 12-face model, context for 57,344 faces", BOXES, boxes(GREATEST_CAPACITY));
        each(report, "a frame of the demo scene, 1280 x 720", DEMO_SECONDS.length, WorldRows::demo);

        report.table("Growth, microseconds", "1 x", "4 x", "16 x", "ratio at 4 x", "ratio at 16 x");
        growth(report, "tiles built, from 256", n -> buildTiles(n * SIDE));
        growth(report, "tiles drawn, from 256", n -> tiles(2, true, THREE).of(n * SIDE, SMALL));
        growth(report, "faces built and lit, from 512", n -> buildModel(n * SIDE));
        growth(report, "faces drawn, from 512", n -> faces(Material.BRICKS, 0, false).of(n * SIDE, SMALL));
        growth(report, "pixels of 2 faces, from 160 x 160", n -> faces(Material.BRICKS, 0, false).of(1, n * 160));
    }

    private static void family(Report report, String name, Grid grid) {
        int[] sides = Arrays.stream(SQUARE_PIXELS).map(pixels -> GRID_PIXELS / pixels).toArray();
        Report.Work[] works = new Report.Work[sides.length];
        Arrays.setAll(works, i -> grid.of(sides[i], SQUARE_PIXELS[i]));
        report.row(name, times -> IntStream.range(0, sides.length)
                .mapToDouble(i -> Math.pow(sides[i] * SQUARE_PIXELS[i], 2) / times[i]).toArray(), works);
    }

    private static void each(Report report, String name, int count, Report.Work work) {
        report.row(name, times -> new double[] {times[0] / count}, work);
    }

    /** The work is given 1, 2 and 4 as the factor on its side. */
    private static void growth(Report report, String name, IntFunction<Report.Work> work) {
        report.row(name, t -> new double[] {t[0], t[1], t[2], t[1] / t[0], t[2] / t[0]},
                work.apply(1), work.apply(2), work.apply(4));
    }

    private static Grid faces(Material material, int transparency, boolean fog) {
        return (side, pixels) -> stage -> {
            Sheet sheet = new Sheet(side, material, transparency);
            xa model = stage.keep(sheet.build(stage));
            qa place = stage.translation(0, 0, 0);
            stage.lookDown(side, pixels, fog);
            return stage.drawing(sheet.faces, () -> stage.context.MA(model, place, null, 0));
        };
    }

    private static Grid tiles(int tilesPerRepeat, boolean shadows, Material... materials) {
        return (side, pixels) -> stage -> {
            stage.lookDown(side, pixels, false);
            return new Terrain(side, tilesPerRepeat * Stage.SQUARE, materials).drawing(stage, shadows);
        };
    }

    private static Report.Work buildTiles(int side) {
        return stage -> {
            Terrain terrain = new Terrain(side, 2 * Stage.SQUARE, THREE);
            return () -> terrain.build(stage, 0).p();
        };
    }

    /** A model is lit when that is first needed, here by a copy that shares all its arrays. */
    private static Report.Work buildModel(int side) {
        return stage -> {
            Sheet sheet = new Sheet(side, Material.BRICKS, 0);
            xa copy = stage.emptyModel();
            return () -> {
                xa model = sheet.build(stage);
                model.SA(copy, copy, 0, false, true);
                model.p();
            };
        };
    }

    private static Runnable windmill(Stage stage) {
        xa atRest = stage.keep(Shapes.windmill().build(stage.toolkit, stage.pool));
        xa copy = stage.emptyModel();
        xa cache = stage.emptyModel();
        qa place = stage.translation(0, 250, 1200);
        int[] sails = {Shapes.SAILS};
        return () -> {
            atRest.SA(copy, cache, xa.FM_ANIMATE_VERTICES, false, true);
            copy.h();
            copy.va(xa.ANIM_ORIGIN, sails, 0, 0, 0, 0, false);
            copy.va(xa.ANIM_ROTATE, sails, 0, 0, Camera.steps(0.5), 0, false);
            copy.KA();
            stage.context.MA(copy, place, null, 0);
        };
    }

    /** The box shows three sides and covers a few pixels, so that the time is the draw's fixed cost. */
    private static Report.Work boxes(int capacity) {
        return stage -> {
            Mesh mesh = new Mesh().paint(null, 5, 3, 80).prism(8, Mesh.rectangle(-8, 0, 8, 16));
            xa box = stage.keep(mesh.build(stage.toolkit, stage.pool));
            k context = stage.context(capacity);
            qa place = stage.translation(1000, 1000, 2000);
            return stage.drawing(6 * BOXES, () -> {
                for (int i = 0; i < BOXES; i++) {
                    context.MA(box, place, null, 0);
                }
            });
        };
    }

    private static Runnable demo(Stage stage) {
        Scene scene = new Scene(stage.toolkit);
        stage.atEnd(scene::free);
        return () -> {
            for (double seconds : DEMO_SECONDS) {
                scene.draw(seconds, Stage.WIDTH, Stage.HEIGHT);
            }
        };
    }
}
