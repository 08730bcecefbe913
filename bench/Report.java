import java.math.BigDecimal;
import java.math.MathContext;
import java.util.Arrays;
import java.util.Collections;
import java.util.function.Function;
import java.util.regex.Pattern;

/** Times the rows that were asked for, and prints each as soon as it has its figures. */
final class Report {
    private static final int ROUNDS = 6;
    private static final long ROUND_NANOS = 45_000_000;
    private static final MathContext FIGURES = new MathContext(3);

    /** Sets something up on a stage of its own, and returns the part that is timed. */
    interface Work {
        Runnable prepare(Stage stage);
    }

    private final Pattern wanted;
    private final boolean quick;
    /** Of the present table, until its first row is printed. */
    private String heading = "";

    /** A quick report runs everything once: it shows that the rows work, and its figures mean nothing. */
    Report(Pattern wanted, boolean quick) {
        this.wanted = wanted;
        this.quick = quick;
    }

    void table(String title, String... columns) {
        heading = String.format("%n| %s | %s |%n|---|%s%n", title, String.join(" | ", columns),
                String.join("", Collections.nCopies(columns.length, "--:|")));
    }

    /** The figures are made from the microseconds that each work takes. */
    void row(String name, Function<double[], double[]> figures, Work... works) {
        if (!wanted.matcher(name).find()) {
            return;
        }
        StringBuilder line = new StringBuilder(heading).append("| ").append(name).append(" |");
        for (double figure : figures.apply(time(works))) {
            line.append(' ').append(new BigDecimal(figure, FIGURES).toPlainString()).append(" |");
        }
        System.out.println(line);
        heading = "";
    }

    /** The works take turns, so that a busy spell of the machine cannot fall on only one of them. */
    private double[] time(Work[] works) {
        Stage[] stages = new Stage[works.length];
        Runnable[] runs = new Runnable[works.length];
        for (int i = 0; i < works.length; i++) {
            stages[i] = new Stage();
            runs[i] = works[i].prepare(stages[i]);
        }
        double[] best = new double[works.length];
        Arrays.fill(best, Double.POSITIVE_INFINITY);
        for (int round = 0; round < (quick ? 1 : ROUNDS); round++) {
            for (int i = 0; i < works.length; i++) {
                stages[i].enter();
                best[i] = Math.min(best[i], bestOfRound(runs[i]) / 1000.0);
            }
        }
        Arrays.stream(stages).forEach(Stage::free);
        return best;
    }

    private long bestOfRound(Runnable run) {
        long best = Long.MAX_VALUE;
        long first = System.nanoTime();
        do {
            long start = System.nanoTime();
            run.run();
            best = Math.min(best, System.nanoTime() - start);
        } while (!quick && System.nanoTime() - first < ROUND_NANOS);
        return best;
    }
}
