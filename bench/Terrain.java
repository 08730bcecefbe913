import java.util.Arrays;

/** The arrays of a ground of side by side tiles, with two faces each. */
final class Terrain {
    private static final int T = Stage.SQUARE;
    private static final int[] X = {0, T, 0, T, T, 0};
    private static final int[] Z = {0, 0, T, 0, T, T};

    private final int side;
    private final int[][] heights;
    private final int[] colours = new int[X.length];
    private final int[] textures = new int[X.length];
    private final int[] scales = new int[X.length];

    /** A face has one material, or three to blend. One repeat of a texture covers scale units. */
    Terrain(int side, int scale, Material... materials) {
        this.side = side;
        heights = new int[side + 1][side + 1];
        for (int x = 0; x <= side; x++) {
            for (int z = 0; z <= side; z++) {
                heights[x][z] = Stage.bump(x, z);
            }
        }
        Arrays.fill(colours, Material.hsl(0, 0, 100));
        Arrays.setAll(textures, i -> materials[i % materials.length].ordinal());
        Arrays.fill(scales, scale);
    }

    fa build(Stage stage, int flags) {
        fa ground = new fa();
        ground.i(stage.toolkit, stage.pool, side, side, heights, heights, T, 0, flags);
        for (int i = 0; i < side * side; i++) {
            ground.pa(i / side, i % side, X, null, Z, null, colours, null, textures, scales, 0, 0, 0, false);
        }
        return ground;
    }

    /** Returns a draw of every tile. With shadows each has one, and so is drawn through an intensity map. */
    Runnable drawing(Stage stage, boolean shadows) {
        fa ground = build(stage, shadows ? fa.GROUND_SHADOWMAP : 0);
        stage.atEnd(ground::p);
        if (shadows) {
            pa shadow = stage.keep(Shapes.boulders().build(stage.toolkit, stage.pool)).EA(null);
            for (int i = 0; i < side * side; i++) {
                ground.H(shadow, i / side * T + T / 2, 0, i % side * T + T / 2, 0, 0);
            }
            shadow.p();
        }
        return stage.drawing(2 * side * side, () -> {
            for (int i = 0; i < side * side; i++) {
                stage.context.W(ground, i / side, i % side);
            }
        });
    }
}
