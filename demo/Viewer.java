import java.awt.Canvas;
import java.awt.Dimension;
import java.awt.Frame;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.geom.AffineTransform;
import java.util.concurrent.TimeUnit;

/** Plays the scene in a resizable window. Only the thread that calls {@link #show} enters the library. */
final class Viewer {
    private static final long FRAME_NANOS = TimeUnit.SECONDS.toNanos(1) / 60;

    private final w toolkit;
    private final Scene scene;
    private final Canvas component = new Canvas();
    private final b canvas = new b();
    private Dimension bufferSize = new Dimension(1, 1);
    private volatile boolean closed;

    Viewer(w toolkit, Scene scene) {
        this.toolkit = toolkit;
        this.scene = scene;
    }

    /** Runs until the window is closed or has shown frameLimit frames, and returns how many it showed. */
    long show(int width, int height, long frameLimit) throws InterruptedException {
        canvas.FA(toolkit, component, bufferSize.width, bufferSize.height);
        Frame window = open(width, height);
        try {
            long start = System.nanoTime();
            long frames = 0;
            for (; frames < frameLimit && !closed; frames++) {
                long now = System.nanoTime();
                present((now - start) / 1e9);
                TimeUnit.NANOSECONDS.sleep(now + FRAME_NANOS - System.nanoTime());
            }
            return frames;
        } finally {
            window.dispose();
            canvas.p();
        }
    }

    private Frame open(int width, int height) {
        component.setPreferredSize(new Dimension(width, height));
        component.setIgnoreRepaint(true);
        Frame window = new Frame("velk");
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                closed = true;
            }
        });
        window.add(component);
        window.pack();
        window.setVisible(true);
        return window;
    }

    private void present(double seconds) {
        Dimension size = sizeInPixels();
        if (!size.equals(bufferSize)) {
            canvas.U(component, size.width, size.height);
            bufferSize = size;
        }
        toolkit.e(canvas);
        scene.draw(seconds, size.width, size.height);
        canvas.ya();
    }

    /** The library draws device pixels, and on a dense screen AWT's units are larger than those. */
    private Dimension sizeInPixels() {
        AffineTransform scale = component.getGraphicsConfiguration().getDefaultTransform();
        return new Dimension(
                Math.max(1, (int) Math.ceil(component.getWidth() * scale.getScaleX())),
                Math.max(1, (int) Math.ceil(component.getHeight() * scale.getScaleY())));
    }
}
