import java.awt.GraphicsEnvironment;
import java.io.File;
import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;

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
        int status = 0;
        try {
            if (png != null) {
                try {
                    Snapshot.write(toolkit, scene, WIDTH, HEIGHT, png);
                    System.out.println("Wrote " + png);
                } catch (IOException e) {
                    System.err.println("Could not write " + png + ": " + why(png, e));
                    status = 1;
                }
            } else {
                long shown = new Viewer(toolkit, scene).show(WIDTH, HEIGHT, frames);
                System.out.println("Showed " + shown + " frames");
            }
        } finally {
            scene.free();
            toolkit.p();
        }
        if (status != 0) {
            System.exit(status);
        }
    }

    private static String why(File png, IOException e) {
        if (e instanceof NoSuchFileException) {
            File folder = png.getAbsoluteFile().getParentFile();
            return folder.isDirectory() ? "no such file" : "its folder does not exist";
        }
        if (e instanceof AccessDeniedException) {
            return "permission denied";
        }
        if (e instanceof FileSystemException && ((FileSystemException) e).getReason() != null) {
            return ((FileSystemException) e).getReason();
        }
        return e.getMessage();
    }
}
