import java.awt.image.BufferedImage;
import java.awt.image.DataBuffer;
import java.awt.image.IndexColorModel;
import java.util.Random;

/** A square of noise in one format, as a sprite and as the Java2D image that looks the same. */
final class Picture {
    /** A quarter of a PALETTE or KEYED picture is holes; ALPHA has every alpha. */
    enum Format { PALETTE, OPAQUE, KEYED, ALPHA }

    private static final int COLOURS = 256;
    private static final int HOLE = 8;

    /** The three sprite classes have these draws alike, and no common type. */
    interface Plain {
        void draw(int x, int y, int preblend, int colour, int blend);
    }

    interface Scaled {
        void draw(int x, int y, int width, int height, int preblend, int colour, int blend);
    }

    interface Affine {
        void draw(float x0, float y0, float x1, float y1, float x2, float y2, int preblend, int colour, int blend);
    }

    final int blend;
    Plain plain;
    Scaled scaled;
    Affine affine;

    private final Format format;
    private final int size;
    private final int[] palette = new int[COLOURS];
    private final byte[] indices;
    private final int[] argb;

    Picture(Format format, int size) {
        this.format = format;
        this.size = size;
        blend = format == Format.OPAQUE ? w.BLEND_OPAQUE : w.BLEND_TRANSPARENT;
        Random random = new Random(size);
        for (int i = 1; i < COLOURS; i++) {
            palette[i] = random.nextInt() | (format == Format.ALPHA ? 0 : 0xFF000000);
        }
        indices = new byte[size * size];
        argb = new int[size * size];
        boolean holes = format == Format.PALETTE || format == Format.KEYED;
        for (int i = 0; i < argb.length; i++) {
            int index = holes && (i % size & i / size & HOLE) != 0 ? 0 : 1 + random.nextInt(COLOURS - 1);
            indices[i] = (byte) index;
            argb[i] = palette[index];
        }
    }

    /** Makes the sprite that plain, scaled and affine draw. */
    void load(Stage stage) {
        if (format == Format.PALETTE) {
            q sprite = new q();
            sprite.DA(stage.toolkit, stage.pool, palette, indices, 0, size, size, size);
            use(sprite::W, sprite::ya, sprite::H);
            stage.atEnd(sprite::p);
        } else if (format == Format.ALPHA) {
            v sprite = new v();
            sprite.ta(stage.toolkit, stage.pool, argb, 0, size, size, size);
            use(sprite::W, sprite::ya, sprite::H);
            stage.atEnd(sprite::p);
        } else {
            ca sprite = new ca();
            sprite.e(stage.toolkit, stage.pool, argb, 0, size, size, size);
            use(sprite::W, sprite::ya, sprite::H);
            stage.atEnd(sprite::p);
        }
    }

    BufferedImage image() {
        if (format == Format.PALETTE) {
            IndexColorModel colours = new IndexColorModel(8, COLOURS, palette, 0, false, 0, DataBuffer.TYPE_BYTE);
            BufferedImage image = new BufferedImage(size, size, BufferedImage.TYPE_BYTE_INDEXED, colours);
            image.getRaster().setDataElements(0, 0, size, size, indices);
            return image;
        }
        int type = format == Format.OPAQUE ? BufferedImage.TYPE_INT_RGB : BufferedImage.TYPE_INT_ARGB;
        BufferedImage image = new BufferedImage(size, size, type);
        image.setRGB(0, 0, size, size, argb, 0, size);
        return image;
    }

    private void use(Plain plain, Scaled scaled, Affine affine) {
        this.plain = plain;
        this.scaled = scaled;
        this.affine = affine;
    }
}
