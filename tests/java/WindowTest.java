import static org.junit.jupiter.api.Assertions.assertNull;

import java.awt.AWTException;
import java.awt.Canvas;
import java.awt.Color;
import java.awt.Component;
import java.awt.Frame;
import java.awt.Rectangle;
import java.awt.Robot;
import java.lang.ref.WeakReference;
import java.util.Arrays;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Flips into a real component and reads the screen back. */
@Tag("window")
class WindowTest extends Fixture {
    // The component is larger than the buffer, so that a flip which goes too far shows.
    private static final int SHOWN_WIDTH = WIDTH + 20;
    private static final int SHOWN_HEIGHT = HEIGHT + 20;
    private static final int BACKGROUND = 0x204060;
    private static final int RGB = 0xFFFFFF;
    private static final int POLLS = 250;
    private static final int POLL_MILLIS = 20;

    private Robot robot;
    private Component component;
    private int[] expected;

    @BeforeEach
    void showTheCanvas() throws AWTException {
        robot = new Robot();
        openWindow(30);
        retarget(WIDTH, HEIGHT);
    }

    @Test
    void aFlipShowsTheWholeBufferWhateverTheClip() {
        for (int frame = 0; frame < 3; frame++) {
            expect(fillWithNoise(), WIDTH, PlainPainter.rectangle(0, 0, WIDTH, HEIGHT));
            toolkit.ba(1, 1, 2, 2);
            canvas.ya();
            assertShown("frame " + frame);
        }
    }

    @ParameterizedTest
    @CsvSource({
        "10, 5, 21, 13", "0, 0, 67, 45", "-5, -7, 20, 20", "50, 30, 30, 30", "3, 4, 2147483647, 2147483647",
        "70, 0, 10, 10", "20, 20, 0, 5", "-2147483648, -2147483648, 2147483647, 2147483647",
    })
    void aPartialFlipShowsWhatItsRectangleSharesWithTheBuffer(int x, int y, int width, int height) {
        int[] image = fillWithNoise();
        canvas.TA(x, y, width, height);
        expect(image, WIDTH, PlainPainter.rectangle(x, y, width, height));

        // Once this later pixel is on the screen, so is all that the first flip sent.
        canvas.TA(0, HEIGHT - 1, 1, 1);
        expect(image, WIDTH, PlainPainter.rectangle(0, HEIGHT - 1, 1, 1));
        assertShown("partial flip");
    }

    @Test
    void aCanvasMovesToAnotherComponentAndSize() {
        canvas.ya();
        openWindow(200);
        retarget(SHOWN_WIDTH, SHOWN_HEIGHT);
        int[] image = noise(SHOWN_WIDTH * SHOWN_HEIGHT);
        toolkit.f(0, 0, SHOWN_WIDTH, SHOWN_HEIGHT, image, 0, SHOWN_WIDTH);
        expect(image, SHOWN_WIDTH, (x, y) -> true);

        assertRefused(() -> canvas.U(null, -1, -1));
        canvas.ya();
        assertShown("second window");
    }

    @Test
    void aFlipNeedsAComponentOnTheScreen() {
        b absent = newCanvas(toolkit, 1, 1);
        assertRaises(RuntimeException.class, "awt.getdrawingsurface", absent::ya);
        assertRaises(RuntimeException.class, "awt.getdrawingsurface", () -> absent.TA(0, 0, 1, 1));

        Component neverShown = new Canvas();
        absent.U(neverShown, 1, 1);
        assertRaises(RuntimeException.class, "ds.lock 1", absent::ya);

        WeakReference<Component> watch = new WeakReference<>(neverShown);
        neverShown = null;
        System.gc();
        assertNull(watch.get(), "the canvas keeps its component alive");
        assertRaises(RuntimeException.class, "awt.getdrawingsurface", absent::ya);

        // The event thread could not show a window if a failure had left the AWT locked.
        openWindow(200);
    }

    @Test
    void aLightweightComponentHasNoSurface() {
        Component lightweight = new Component() {};
        component.getParent().add(lightweight);
        canvas.U(lightweight, 1, 1);
        assertRaises(RuntimeException.class, "awt.getdrawingsurface", canvas::ya);
    }

    private void openWindow(int left) {
        component = new Canvas();
        component.setBackground(new Color(BACKGROUND));
        component.setIgnoreRepaint(true);
        Frame frame = own(new Frame(), Frame::dispose);
        frame.setUndecorated(true);
        frame.add(component);
        frame.setBounds(left, 40, SHOWN_WIDTH, SHOWN_HEIGHT);
        frame.setVisible(true);
        robot.waitForIdle();

        expected = new int[SHOWN_WIDTH * SHOWN_HEIGHT];
        Arrays.fill(expected, BACKGROUND);
        assertShown("empty window");
    }

    private void retarget(int width, int height) {
        canvas.U(component, width, height);
        toolkit.e(canvas);
    }

    /** Notes that the image's pixels within the shape should now be on the screen. */
    private void expect(int[] image, int width, PlainPainter.Shape shape) {
        for (int i = 0; i < image.length; i++) {
            if (shape.covers(i % width, i / width)) {
                expected[i / width * SHOWN_WIDTH + i % width] = image[i] & RGB;
            }
        }
    }

    private void assertShown(String what) {
        for (int poll = 0; poll < POLLS && !Arrays.equals(expected, screen()); poll++) {
            robot.delay(POLL_MILLIS);
        }
        assertImage(expected, screen(), SHOWN_WIDTH, what);
    }

    private int[] screen() {
        Rectangle area = new Rectangle(component.getLocationOnScreen(), component.getSize());
        int[] shown = robot.createScreenCapture(area).getRGB(0, 0, SHOWN_WIDTH, SHOWN_HEIGHT, null, 0, SHOWN_WIDTH);
        return IntStream.of(shown).map(pixel -> pixel & RGB).toArray();
    }
}
