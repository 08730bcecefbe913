import java.awt.Canvas;
import java.awt.Dimension;
import java.awt.Frame;
import java.awt.Point;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.geom.AffineTransform;
import java.util.concurrent.TimeUnit;

/** Plays the scene in a resizable window. Only the thread that calls {@link #show} enters the library. */
final class Viewer {
    private static final long SECOND_NANOS = TimeUnit.SECONDS.toNanos(1);
    private static final long FRAME_NANOS = SECOND_NANOS / 60;

    private final w toolkit;
    private final Scene scene;
    private final Canvas component = new Canvas();
    private final b canvas = new b();
    private final Dimension bufferSize = new Dimension(1, 1);
    private long countingSince;
    private int counted;
    /** In AWT's units; null while the mouse is elsewhere. */
    private volatile Point mouse;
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
            countingSince = start;
            long frames = 0;
            for (; frames < frameLimit && !closed; frames++) {
                long now = System.nanoTime();
                measureRate(now);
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
        followMouse();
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

    private void followMouse() {
        MouseAdapter listener = new MouseAdapter() {
            @Override
            public void mouseMoved(MouseEvent event) {
                mouse = event.getPoint();
            }

            @Override
            public void mouseExited(MouseEvent event) {
                mouse = null;
            }
        };
        component.addMouseListener(listener);
        component.addMouseMotionListener(listener);
    }

    /** Counts the frame that starts now, and tells the scene the rate once a second. */
    private void measureRate(long now) {
        if (now - countingSince >= SECOND_NANOS) {
            scene.showFrameRate(Math.round((float) counted * SECOND_NANOS / (now - countingSince)));
            countingSince = now;
            counted = 0;
        }
        counted++;
    }

    private void present(double seconds) {
        // The library draws device pixels, and on a dense screen AWT's units are larger than those.
        AffineTransform scale = component.getGraphicsConfiguration().getDefaultTransform();
        int width = Math.max(1, (int) Math.ceil(component.getWidth() * scale.getScaleX()));
        int height = Math.max(1, (int) Math.ceil(component.getHeight() * scale.getScaleY()));
        if (width != bufferSize.width || height != bufferSize.height) {
            canvas.U(component, width, height);
            bufferSize.setSize(width, height);
        }
        Point point = mouse;
        if (point == null) {
            scene.pointAt(Scene.NOWHERE, Scene.NOWHERE);
        } else {
            scene.pointAt((int) (point.x * scale.getScaleX()), (int) (point.y * scale.getScaleY()));
        }
        toolkit.e(canvas);
        scene.draw(seconds, width, height);
        canvas.ya();
    }
}
