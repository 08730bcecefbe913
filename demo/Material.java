import java.awt.Color;

/** What a surface is made of. A material's ordinal is its texture id. */
enum Material {
    WATER(0x68A8F0, 0xA0D4FF, 8, 24, 256, hsl(37, 4, 50)),
    SAND(0xE0D0A0, 0xFFFCD8, 16, 16, 128, hsl(7, 3, 72)),
    GRASS(0x88B858, 0xC0DC78, 16, 16, 256, hsl(16, 4, 38)),
    MOSS(0x508850, 0x90C068, 16, 16, 256, hsl(20, 4, 24)),
    EARTH(0xA88860, 0xD8BC88, 8, 8, 128, hsl(5, 3, 40)),
    ROCK(0x8C9098, 0xF8F8F0, 8, 8, 512, hsl(5, 0, 46));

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
            texels[i] = new Color((int) Noise.mix(dark.getRed(), light.getRed(), share),
                    (int) Noise.mix(dark.getGreen(), light.getGreen(), share),
                    (int) Noise.mix(dark.getBlue(), light.getBlue(), share)).getRGB();
        }
        return texels;
    }
}
