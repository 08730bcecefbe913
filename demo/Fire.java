import java.util.Arrays;

/** A prop from which flames and smoke rise, as particles that are sorted among its faces. */
final class Fire extends Prop {
    private static final int FRACTION_BITS = 12;
    private static final int PUFFS = 36;
    private static final int FLAME_HEIGHT = 90;
    private static final double FLAME_SECONDS = 0.9;
    private static final double PUFF_SECONDS = 7;
    private static final int SMOKE = 0xD8D0D8;

    private final w toolkit;
    private final int sourceHeight;
    private final int flames;
    private final int[] positions;
    private final int[] colours;
    private final int[] sizes;
    private final short[] textures;
    private final byte[] layers;

    /** The particles start sourceHeight above the ground and are drawn in this layer of the model. */
    Fire(w toolkit, Prop hearth, int sourceHeight, int layer, int flames) {
        super(hearth.name, hearth.model, hearth.x, hearth.y, hearth.z);
        this.toolkit = toolkit;
        this.sourceHeight = sourceHeight;
        this.flames = flames;
        int count = flames + PUFFS;
        positions = new int[3 * count];
        colours = new int[count];
        sizes = new int[count];
        textures = new short[count];
        layers = new byte[count];
        Arrays.fill(textures, (short) Material.PUFF.ordinal());
        Arrays.fill(layers, (byte) layer);
    }

    /** Each particle lives its life over and over, so it needs no state. */
    @Override
    void animate(double seconds, Camera camera) {
        for (int i = 0; i < flames; i++) {
            double age = (seconds / FLAME_SECONDS + (double) i / flames) % 1;
            int colour = 0xFF0000 | (int) (235 - 190 * age) << 8 | (int) (130 * Math.pow(1 - age, 3));
            double height = age * FLAME_HEIGHT * (1 + 0.4 * Noise.random(i, 2));
            place(i, 20 * (1 - 0.8 * age), 4 * age * Math.sin(7 * seconds - 6 * age), 8 + height);
            paint(i, colour, Math.min(8 * age, 1 - age * age), camera.scale * (20 - 14 * age));
        }
        for (int i = flames; i < sizes.length; i++) {
            double age = (seconds / PUFF_SECONDS + (double) i / PUFFS) % 1;
            place(i, 2 + 26 * age, 110 * age * age, (flames > 0 ? FLAME_HEIGHT : 0) + 230 * age);
            paint(i, SMOKE, 0.3 * Math.min(12 * age, 1 - age), camera.scale * (14 + 44 * age));
        }
    }

    @Override
    void draw(k context, qa matrix) {
        context.FA(toolkit, model, matrix, null, 0, positions, colours, sizes, textures, layers, sizes.length, null);
    }

    /** Particles are placed in the world: the model's matrix does not move them. */
    private void place(int i, double spread, double drift, double height) {
        positions[3 * i] = x + (int) (drift + spread * Noise.random(i, 0)) << FRACTION_BITS;
        positions[3 * i + 1] = y - sourceHeight - (int) height << FRACTION_BITS;
        positions[3 * i + 2] = z + (int) (spread * Noise.random(i, 1)) << FRACTION_BITS;
    }

    /** A particle's size is only divided by its depth, so the radius includes the projection's scale. */
    private void paint(int i, int rgb, double opacity, double radius) {
        colours[i] = (int) (255 * opacity) << 24 | rgb;
        sizes[i] = (int) (4 * radius);
    }
}
