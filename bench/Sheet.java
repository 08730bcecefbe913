import java.util.Arrays;

/** The arrays of a model that lies where a {@link Terrain} would: side by side squares of two smooth faces each. */
final class Sheet {
    private static final int AMBIENT = 64;
    private static final int CONTRAST = 768;

    final int faces;

    private final int[] x;
    private final int[] y;
    private final int[] z;
    private final short[][] corners;
    private final short[] colours;
    private final short[] textures;
    private final byte[] alphas;

    /** The material may be null; a transparency of 0 is opaque. */
    Sheet(int side, Material material, int transparency) {
        int row = side + 1;
        x = new int[row * row];
        y = new int[row * row];
        z = new int[row * row];
        Arrays.setAll(x, i -> i % row * Stage.SQUARE);
        Arrays.setAll(y, i -> Stage.bump(i % row, i / row));
        Arrays.setAll(z, i -> i / row * Stage.SQUARE);

        faces = 2 * side * side;
        corners = new short[3][faces];
        colours = new short[faces];
        textures = new short[faces];
        alphas = new byte[faces];
        int[] steps = {0, 1, row, 1, row + 1, row};
        for (int face = 0; face < faces; face++) {
            int first = face / 2 / side * row + face / 2 % side;
            for (int corner = 0; corner < 3; corner++) {
                corners[corner][face] = (short) (first + steps[face % 2 * 3 + corner]);
            }
            colours[face] = (short) Material.hsl(face % 64, 3, 80);
        }
        Arrays.fill(textures, (short) (material == null ? w.TEXTURE_NONE : material.ordinal()));
        Arrays.fill(alphas, (byte) transparency);
    }

    xa build(Stage stage) {
        xa model = new xa();
        model.P(stage.toolkit, stage.pool, x.length, x.length, x, y, z, null, null,
                faces, corners[0], corners[1], corners[2], null, null, alphas, null, colours, textures, null,
                (byte) 0, null,
                0, null, null, null, null, null, null, null, null, null, null, null, null,
                null, 0, 0, 0, 0, AMBIENT, CONTRAST, null);
        return model;
    }
}
