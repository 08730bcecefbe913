import java.awt.geom.Line2D;
import java.util.Arrays;

/** A valley with a lake, a level meadow and a knoll, as a ground. The toolkit's sun is baked in when it is built. */
final class Landscape {
    static final int TILE = 128;
    static final int TILES = 56;
    /** The world x and z of the middle of the ground. */
    static final int CENTRE = TILES * TILE / 2;
    /** The ground is level within MEADOW_RADIUS of the fire. */
    static final int FIRE_X = CENTRE - 2 * TILE;
    static final int FIRE_Z = CENTRE - TILE;
    static final int COTTAGE_X = CENTRE - 4 * TILE;
    static final int COTTAGE_Z = CENTRE + 2 * TILE;
    /** The ground is level within KNOLL_RADIUS of the mill, too. */
    static final int MILL_X = CENTRE - TILE / 2;
    static final int MILL_Z = CENTRE + 6 * TILE + TILE / 2;

    private static final int MEADOW_RADIUS = 560;
    private static final int KNOLL_RADIUS = 190;
    private static final int KNOLL_ALTITUDE = 130;
    private static final int MEADOW_ALTITUDE = 40;
    private static final int HEARTH_RADIUS = 135;
    private static final int PATH_RADIUS = 40;
    private static final int LAKE_X = CENTRE + 620;
    private static final int LAKE_Z = CENTRE + 420;
    private static final int BEACH_ALTITUDE = 16;
    private static final int ROCK_ALTITUDE = 330;
    private static final int FIRE_LIFT = 90;
    private static final int FIRE_REACH = 3;
    private static final int FIRE_COLOUR = 0xFF4008;
    /** The same light for models: its position, the distance at which it doubles a colour, and its colour. */
    private static final int[] FIRE_ON_MODELS = {FIRE_X, -MEADOW_ALTITUDE - FIRE_LIFT, FIRE_Z, 170, 0xFF7020};
    private static final int SHADOW_CELL = 4;

    // A tile is cut into four squares, so that materials change more finely than heights do.
    private static final int HALF = TILE / 2;
    private static final int[] SQUARE_X = {0, HALF, 0, HALF, HALF, 0};
    private static final int[] SQUARE_Z = {0, 0, HALF, 0, HALF, HALF};
    private static final int CORNERS = 4 * SQUARE_X.length;

    /** Receives a tile's place in the grid. */
    interface TileVisitor {
        void visit(int tileX, int tileZ);
    }

    final fa ground = new fa();

    private final w toolkit;
    private final float[] fireIntensity = new float[1];

    Landscape(w toolkit, g pool) {
        this.toolkit = toolkit;
        int[][] heights = new int[TILES + 1][TILES + 1];
        for (int x = 0; x <= TILES; x++) {
            for (int z = 0; z <= TILES; z++) {
                heights[x][z] = (int) -Math.max(0, altitude(x * TILE, z * TILE));
            }
        }
        toolkit.ya(SHADOW_CELL);
        ground.i(toolkit, pool, TILES, TILES, heights, heights, TILE, 0, fa.GROUND_SHADOWMAP);
        farToNear(0, 0, this::buildTile);
        placeFireLight();
        ground.aa();
    }

    /** Visits every tile before any that can hide it from an eye above this world position. */
    static void farToNear(int eyeX, int eyeZ, TileVisitor visitor) {
        int eyeTileX = Math.floorDiv(eyeX, TILE);
        int eyeTileZ = Math.floorDiv(eyeZ, TILE);
        // A line of sight only ever passes to a tile that is more steps along the grid from the eye's.
        for (int steps = 2 * TILES; steps >= 0; steps--) {
            for (int x = 0; x < TILES; x++) {
                int stepsInZ = steps - Math.abs(x - eyeTileX);
                if (stepsInZ >= 0 && eyeTileZ + stepsInZ < TILES) {
                    visitor.visit(x, eyeTileZ + stepsInZ);
                }
                if (stepsInZ > 0 && eyeTileZ - stepsInZ >= 0) {
                    visitor.visit(x, eyeTileZ - stepsInZ);
                }
            }
        }
    }

    /** Sets the fire's light, on the ground and on models, to what it is at this time. */
    void flicker(double seconds) {
        fireIntensity[0] = (float) (0.8 + 0.12 * Math.sin(11 * seconds) + 0.08 * Math.sin(27 * seconds));
        ground.G(fireIntensity);
        toolkit.WA(1, FIRE_ON_MODELS, fireIntensity);
    }

    void free() {
        ground.p();
    }

    /** Height above the lake's surface, which is y = 0; negative under water. */
    private static double altitude(int x, int z) {
        double rough = Noise.fractal(x / 700.0, z / 700.0, TILES, 3);
        double rim = Noise.ramp(Math.hypot(x - CENTRE, z - CENTRE), 1000, 2500);
        double hills = 80 + 90 * rough + rim * (330 + 480 * rough);
        double shore = Noise.ramp(Math.hypot(x - LAKE_X, z - LAKE_Z) + 260 * rough, 250, 1050);
        double wild = Noise.ramp(Math.hypot(x - FIRE_X, z - FIRE_Z), MEADOW_RADIUS, MEADOW_RADIUS + 3 * TILE);
        double knoll = Noise.ramp(Math.hypot(x - MILL_X, z - MILL_Z), KNOLL_RADIUS, KNOLL_RADIUS + 2 * TILE);
        return Noise.mix(KNOLL_ALTITUDE, Noise.mix(MEADOW_ALTITUDE, Noise.mix(-90, hills, shore), wild), knoll);
    }

    static Material material(int x, int z) {
        double altitude = altitude(x, z);
        double patch = Noise.fractal(x / 300.0, z / 300.0, TILES, 2);
        if (altitude < BEACH_ALTITUDE) {
            return altitude < 0 ? Material.WATER : Material.SAND;
        }
        if (Math.hypot(x - FIRE_X, z - FIRE_Z) < HEARTH_RADIUS
                || Line2D.ptSegDist(FIRE_X, FIRE_Z, COTTAGE_X, COTTAGE_Z, x, z) < PATH_RADIUS
                || Line2D.ptSegDist(FIRE_X, FIRE_Z, MILL_X, MILL_Z, x + 90 * patch, z) < PATH_RADIUS) {
            return Material.EARTH;
        }
        double bleakness = altitude / ROCK_ALTITUDE + 0.5 * patch;
        return bleakness > 1 ? Material.ROCK : bleakness > 0.45 ? Material.MOSS : Material.GRASS;
    }

    private void buildTile(int tileX, int tileZ) {
        int[] xs = new int[CORNERS];
        int[] zs = new int[CORNERS];
        int[] colours = new int[CORNERS];
        int[] textures = new int[CORNERS];
        int[] scales = new int[CORNERS];
        for (int i = 0; i < CORNERS; i++) {
            int square = i / SQUARE_X.length;
            xs[i] = square % 2 * HALF + SQUARE_X[i % SQUARE_X.length];
            zs[i] = square / 2 * HALF + SQUARE_Z[i % SQUARE_Z.length];
            int x = tileX * TILE + xs[i];
            int z = tileZ * TILE + zs[i];
            Material material = material(x, z);
            // Patches hide the textures' repeats; the grey is dark enough for the fire to brighten it.
            colours[i] = Material.hsl(0, 0, (int) (86 + 10 * Noise.fractal(z / 200.0, x / 200.0, TILES, 2)));
            textures[i] = material.ordinal();
            scales[i] = material.scale;
        }
        ground.pa(tileX, tileZ, xs, null, zs, null, colours, null, textures, scales, 0, 0, 0, false);
    }

    private void placeFireLight() {
        int[] wholeTiles = new int[(2 * FIRE_REACH + 1) * (2 * FIRE_REACH + 1)];
        Arrays.fill(wholeTiles, 1);
        int y = ground.ca(FIRE_X, FIRE_Z) - FIRE_LIFT;
        ground.a(0, FIRE_X, y, FIRE_Z, FIRE_REACH * TILE + HALF, FIRE_COLOUR, wholeTiles);
    }
}
