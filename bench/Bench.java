import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Arrays;
import java.util.Locale;
import java.util.regex.Pattern;

/** Times the library through JNI, on one thread, and prints Markdown tables. It asserts no time. */
public final class Bench {
    private Bench() {}

    public static void main(String[] args) throws IOException {
        boolean quick = args.length > 0 && args[0].equals("--quick");
        int next = quick ? 1 : 0;
        String rows = next < args.length ? args[next] : "";
        if (args.length > next + 1 || rows.startsWith("-")) {
            System.err.println("usage: bench [--quick] [REGEX]");
            System.exit(2);
        }

        System.setProperty("java.awt.headless", "true");
        System.loadLibrary("velk");
        System.out.println(processor() + ", Java " + System.getProperty("java.version"));
        System.out.println("Pixel loops: " + loops(cpuinfo("flags"), System.getenv("VELK_SIMD")));
        if (quick) {
            System.out.println("A quick run does each row once: its figures show only that the rows run, and measure "
                    + "nothing.");
        }
        Report report = new Report(Pattern.compile(rows, Pattern.CASE_INSENSITIVE), quick);
        FlatRows.addTo(report);
        WorldRows.addTo(report);
    }

    private static String processor() throws IOException {
        String name = cpuinfo("model name");
        return name != null ? name : System.getenv().getOrDefault("PROCESSOR_IDENTIFIER", "An unknown processor");
    }

    /** The library's rule: VELK_SIMD chooses, in either case, where the processor runs what it names. */
    static String loops(String flags, String asked) {
        if (flags == null) {
            return "not known on this system";
        }
        boolean avx2 = Arrays.asList(flags.split(" ")).contains("avx2");
        String best = avx2 ? "AVX2" : "SSE2";
        if (asked == null || asked.isEmpty()) {
            return best;
        }
        switch (asked.toLowerCase(Locale.ROOT)) {
            case "sse2":
                return "SSE2, as VELK_SIMD asks";
            case "avx2":
                return avx2 ? "AVX2, as VELK_SIMD asks"
                            : best + "; VELK_SIMD=" + asked + " is ignored, since this processor has no AVX2";
            default:
                return best + "; VELK_SIMD=" + asked + " is ignored, being neither sse2 nor avx2";
        }
    }

    /** The first line of /proc/cpuinfo with this key, or null. */
    private static String cpuinfo(String key) throws IOException {
        Path description = Paths.get("/proc/cpuinfo");
        if (Files.isReadable(description)) {
            for (String line : Files.readAllLines(description)) {
                if (line.startsWith(key)) {
                    return line.substring(line.indexOf(':') + 1).trim();
                }
            }
        }
        return null;
    }
}
