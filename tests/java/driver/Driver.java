import java.io.IOException;
import java.nio.file.Path;
import java.util.List;

/** Plays rounds of random calls to every native method. Start it through the script {@code drive}. */
final class Driver {
    /** Fewer rounds, as in a replay, cannot be expected to reach everything. */
    private static final int ROUNDS_TO_REACH_ALL = 12;

    private Driver() {}

    public static void main(String[] args) throws IOException {
        System.loadLibrary("velk");
        Referee referee = new Referee(Path.of(args[0]));
        long firstSeed = Long.parseLong(args[1]);
        int rounds = Integer.parseInt(args[2]);
        for (long seed = firstSeed; seed < firstSeed + rounds; seed++) {
            referee.beginRound(seed);
            new Round(seed, referee).play();
        }
        NativeMethod.ALL.forEach(System.err::println);
        System.err.println(referee.calls() + " calls to " + NativeMethod.ALL.size() + " methods");
        List<NativeMethod> neglected = NativeMethod.ALL.stream().filter(NativeMethod::neglected).toList();
        referee.require(rounds < ROUNDS_TO_REACH_ALL || neglected.isEmpty(), "Hardly reached: " + neglected);
    }
}
