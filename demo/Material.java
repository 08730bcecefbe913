import java.awt.Color;

/** What a surface is made of. A material's ordinal is its texture id. */
enum Material {
    WATER(0x68A8F0, 0xA0D4FF, 8, 24, 256, hsl(37, 4, 50)),
    SAND(0xE0D0A0, 0xFFFCD8, 16, 16, 128, hsl(7, 3, 72)),
    GRASS(0x94C060, 0xB8D874, 16, 16, 256, hsl(16, 4, 38)),
    MOSS(0x508850, 0x90C068, 16, 16, 256, hsl(20, 4, 24)),
    EARTH(0xA88860, 0xD8BC88, 8, 8, 128, hsl(5, 3, 40)),
    ROCK(0x8C9098, 0xF8F8F0, 8, 8, 512, hsl(5, 0, 46)),
    LEAVES(0xA0A098, 0xFFFFF0, 16, 16),
    PLASTER(0xE8E0D0, 0xFFFFFF, 8, 8),
    WOOD(0xA09080, 0xFFF8F0, 32, 4),
    BRICKS(0xC8C0B8, 0xFFFFFF, 16, 16) {
        @Override
        double shade(double u, double v) {
            return courses(5 * u, 8 * v);
        }
    },
    SHINGLES(0xD8D0C8, 0xFFFFFF, 16, 16) {
        @Override
        double shade(double u, double v) {
            return courses(8 * u, 10 * v);
        }
    },
    /** A face's lit colour is added to this texture, so it is as bright in the shade. */
    LAMPLIGHT(0xF0A030, 0xFFD870, 8, 8),
    /** A soft spot for billboards, which are added to the frame: it fades to black. */
    GLOW(0xFFFFFF, 0xFFFFFF, 1, 1) {
        @Override
        double shade(double u, double v) {
            return 0.6 * spot(u, v) * spot(u, v);
        }
    },
    /** A soft spot for particles, which are mixed into the frame: it fades to transparent. */
    PUFF(0xFFFFFF, 0xFFFFFF, 1, 1) {
        @Override
        double opacity(double u, double v) {
            return spot(u, v);
        }
    };

    private static final int TEXTURE_SIZE = 128;
    private static final int OCTAVES = 4;

    /** World units that one repeat of the texture covers. */
    final int scale;
    /** The HSL colour on the overhead map. */
    final int mapColour;

    private final Color dark;
    private final Color light;
    private final int blotchesAcross;
    private final int blotchesDown;

    Material(int dark, int light, int blotchesAcross, int blotchesDown, int scale, int mapColour) {
        this.dark = new Color(dark);
        this.light = new Color(light);
        this.blotchesAcross = blotchesAcross;
        this.blotchesDown = blotchesDown;
        this.scale = scale;
        this.mapColour = mapColour;
    }

    /** A material that only models use. */
    Material(int dark, int light, int blotchesAcross, int blotchesDown) {
        this(dark, light, blotchesAcross, blotchesDown, 0, 0);
    }

    /** Packs a hue below 64, a saturation below 8 and a lightness below 128. */
    static int hsl(int hue, int saturation, int lightness) {
        return hue << 10 | saturation << 7 | lightness;
    }

    /** Paints the texture, which repeats without a seam. */
    int[] texels() {
        int[] texels = new int[TEXTURE_SIZE * TEXTURE_SIZE];
        for (int i = 0; i < texels.length; i++) {
            double u = (double) (i % TEXTURE_SIZE) / TEXTURE_SIZE;
            double v = (double) (i / TEXTURE_SIZE) / TEXTURE_SIZE;
            double noise = Noise.fractal(u * blotchesAcross, v * blotchesDown, blotchesAcross, OCTAVES);
            double share = Noise.ramp(noise, -0.7, 0.7);
            double shade = shade(u, v);
            texels[i] = new Color((int) (shade * Noise.mix(dark.getRed(), light.getRed(), share)),
                    (int) (shade * Noise.mix(dark.getGreen(), light.getGreen(), share)),
                    (int) (shade * Noise.mix(dark.getBlue(), light.getBlue(), share)),
                    (int) (255 * opacity(u, v))).getRGB();
        }
        return texels;
    }

    /** The pattern that darkens the blotches. Its arguments and its result run from 0 to 1, as do opacity's. */
    double shade(double u, double v) {
        return 1;
    }

    double opacity(double u, double v) {
        return 1;
    }

    /** Blocks of one unit in staggered rows, with dark joints. */
    static double courses(double x, double y) {
        double along = x + (int) y % 2 * 0.5;
        return along % 1 < 0.1 || y % 1 < 0.16 ? 0.6 : 0.9 + 0.1 * Noise.random((int) along, (int) y);
    }

    static double spot(double u, double v) {
        return 1 - Noise.ramp(Math.hypot(u - 0.5, v - 0.5), 0, 0.5);
    }
}
