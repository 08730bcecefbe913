import java.awt.GraphicsEnvironment;
import java.io.File;
import java.io.IOException;

/** An example client: shows the {@link Scene} in a window, or writes one frame of it to a PNG file. */
public final class Demo {
    private static final int WIDTH = 960;
    private static final int HEIGHT = 540;

    private Demo() {}

    public static void main(String[] args) throws IOException, InterruptedException {
        File png = GraphicsEnvironment.isHeadless() ? new File("velk.png") : null;
        long frames = Long.MAX_VALUE;
        for (int i = 0; i < args.length; i += 2) {
            String value = i + 1 < args.length ? args[i + 1] : "";
            if (args[i].equals("--png") && !value.isEmpty()) {
                png = new File(value);
            } else if (args[i].equals("--frames") && value.matches("\\d{1,18}")) {
                frames = Long.parseLong(value);
            } else {
                System.err.println("usage: demo [--png FILE] [--frames N]");
                System.exit(2);
            }
        }

        System.loadLibrary("velk");
        w toolkit = new TexturedToolkit();
        toolkit.W(toolkit, 0, 0);
        Scene scene = new Scene(toolkit);
        try {
            if (png != null) {
                Snapshot.write(toolkit, scene, WIDTH, HEIGHT, png);
                System.out.println("Wrote " + png);
            } else {
                long shown = new Viewer(toolkit, scene).show(WIDTH, HEIGHT, frames);
                System.out.println("Showed " + shown + " frames");
            }
        } finally {
            scene.free();
            toolkit.p();
        }
    }
}
