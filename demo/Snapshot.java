import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.Files;
import javax.imageio.ImageIO;

/** Draws the scene's first frame off screen and saves it. Needs no display. */
final class Snapshot {
    /** Where the pointer rests, as shares of the width and the height. */
    private static final double POINTER_X = 0.535;
    private static final double POINTER_Y = 0.3;

    private Snapshot() {}

    static void write(w toolkit, Scene scene, int width, int height, File png) throws IOException {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        b canvas = new b();
        canvas.FA(toolkit, null, width, height);
        try {
            toolkit.e(canvas);
            scene.pointAt((int) (POINTER_X * width), (int) (POINTER_Y * height));
            scene.draw(0, width, height);
            image.setRGB(0, 0, width, height, toolkit.sa(0, 0, width, height), 0, width);
        } finally {
            canvas.p();
        }
        // Unlike ImageIO's own, the file's stream says why it cannot be written.
        try (OutputStream out = Files.newOutputStream(png.toPath())) {
            ImageIO.write(image, "png", out);
        }
    }
}
