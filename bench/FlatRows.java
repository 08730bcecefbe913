import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.font.FontRenderContext;
import java.awt.geom.AffineTransform;
import java.awt.image.BufferedImage;
import java.util.Random;
import java.util.function.Function;

/** The 2D rows. Java2D draws the same things at the same places, into an image in memory and without smoothing. */
final class FlatRows {
    private static final int DRAWS = 32;
    private static final int LARGE = 256;
    private static final int SMALL = 32;
    private static final int STRETCHED = 384;
    private static final double RADIANS = 0.5;
    /** No draw reaches farther right of its place, or below it. */
    private static final int REACH = STRETCHED;
    private static final String TEXT = "Sphinx of black quartz, judge my vow: 0123456789";
    private static final Font FONT = new Font(Font.MONOSPACED, Font.PLAIN, 13);
    private static final int ADVANCE = 8;

    private interface Draw {
        void at(int x, int y);
    }

    private final Report report;

    private FlatRows(Report report) {
        this.report = report;
    }

    static void addTo(Report report) {
        FlatRows rows = new FlatRows(report);
        report.table("2D, microseconds a draw", "velk", "Java2D", "times as fast");
        rows.fill("fill 256 x 256, opaque", 0xFF4080C0, w.BLEND_OPAQUE);
        rows.fill("fill 256 x 256, translucent", 0x604080C0, w.BLEND_TRANSPARENT);
        rows.sprites("8-bit sprite", Picture.Format.PALETTE);
        rows.plain("24-bit sprite 256 x 256, opaque", Picture.Format.OPAQUE, LARGE);
        rows.sprites("24-bit keyed sprite", Picture.Format.KEYED);
        rows.sprites("32-bit alpha sprite", Picture.Format.ALPHA);
        rows.compare("a line of " + TEXT.length() + " glyphs", FlatRows::glyphs, graphics -> {
            graphics.setFont(FONT);
            return (x, y) -> graphics.drawString(TEXT, x, y + FONT.getSize());
        });
    }

    private void fill(String name, int colour, int mode) {
        compare(name, stage -> (x, y) -> stage.toolkit.P(x, y, LARGE, LARGE, colour, mode), graphics -> {
            graphics.setColor(new Color(colour, true));
            return (x, y) -> graphics.fillRect(x, y, LARGE, LARGE);
        });
    }

    private void sprites(String name, Picture.Format format) {
        plain(name + " 256 x 256", format, LARGE);
        plain(name + " 32 x 32", format, SMALL);
        scaled(name + ", scaled to 384 x 384", new Picture(format, LARGE));
        rotated(name + ", rotated", new Picture(format, LARGE));
    }

    private void plain(String name, Picture.Format format, int size) {
        Picture picture = new Picture(format, size);
        BufferedImage image = picture.image();
        compare(name, picture, (x, y) -> picture.plain.draw(x, y, w.PREBLEND_NONE, 0, picture.blend),
                graphics -> (x, y) -> graphics.drawImage(image, x, y, null));
    }

    private void scaled(String name, Picture picture) {
        BufferedImage image = picture.image();
        compare(name, picture,
                (x, y) -> picture.scaled.draw(x, y, STRETCHED, STRETCHED, w.PREBLEND_NONE, 0, picture.blend),
                graphics -> (x, y) -> graphics.drawImage(image, x, y, STRETCHED, STRETCHED, null));
    }

    /** The picture turns about its top-left corner, which lies so far right that the bottom-left one is at x. */
    private void rotated(String name, Picture picture) {
        BufferedImage image = picture.image();
        float cos = (float) (LARGE * Math.cos(RADIANS));
        float sin = (float) (LARGE * Math.sin(RADIANS));
        compare(name, picture,
                (x, y) -> picture.affine.draw(x + sin, y, x + sin + cos, y + sin, x, y + cos, w.PREBLEND_NONE, 0,
                        picture.blend),
                graphics -> (x, y) -> graphics.drawImage(image,
                        new AffineTransform(cos / LARGE, sin / LARGE, -sin / LARGE, cos / LARGE, x + sin, y), null));
    }

    /** Glyph i is character i of the text, as Java2D draws it. */
    private static Draw glyphs(Stage stage) {
        int count = TEXT.length();
        byte[][] bitmaps = new byte[count][];
        int[] widths = new int[count];
        int[] heights = new int[count];
        int[] lefts = new int[count];
        int[] tops = new int[count];
        for (int i = 0; i < count; i++) {
            String character = TEXT.substring(i, i + 1);
            Rectangle ink = FONT.createGlyphVector(new FontRenderContext(null, false, false), character)
                    .getPixelBounds(null, 0, 0);
            widths[i] = Math.max(ink.width, 1);
            heights[i] = Math.max(ink.height, 1);
            lefts[i] = ink.x;
            tops[i] = ink.y + FONT.getSize();
            BufferedImage image = new BufferedImage(widths[i], heights[i], BufferedImage.TYPE_BYTE_GRAY);
            Graphics2D graphics = image.createGraphics();
            graphics.setFont(FONT);
            graphics.drawString(character, -ink.x, -ink.y);
            bitmaps[i] = (byte[]) image.getRaster().getDataElements(0, 0, widths[i], heights[i], null);
        }
        ra glyphs = new ra();
        glyphs.va(stage.toolkit, stage.pool, bitmaps, widths, heights, lefts, tops);
        stage.atEnd(glyphs::p);
        return (x, y) -> {
            for (int i = 0; i < count; i++) {
                glyphs.B(i, x + i * ADVANCE, y, 0xFFFFFFFF, 0);
            }
        };
    }

    private void compare(String name, Picture picture, Draw velk, Function<Graphics2D, Draw> java2d) {
        compare(name, stage -> {
            picture.load(stage);
            return velk;
        }, java2d);
    }

    private void compare(String name, Function<Stage, Draw> velk, Function<Graphics2D, Draw> java2d) {
        report.row(name, times -> new double[] {times[0] / DRAWS, times[1] / DRAWS, times[1] / times[0]},
                stage -> scattered(velk.apply(stage)),
                stage -> scattered(java2d.apply(
                        new BufferedImage(Stage.WIDTH, Stage.HEIGHT, BufferedImage.TYPE_INT_RGB).createGraphics())));
    }

    private static Runnable scattered(Draw draw) {
        int[] xs = new Random(1).ints(DRAWS, 0, Stage.WIDTH - REACH).toArray();
        int[] ys = new Random(2).ints(DRAWS, 0, Stage.HEIGHT - REACH).toArray();
        return () -> {
            for (int i = 0; i < DRAWS; i++) {
                draw.at(xs[i], ys[i]);
            }
        };
    }
}
