import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Deque;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** The life of one world: chooses the calls, and repairs enough of their damage that most of them get deep. */
final class Round {
    static final int LARGEST_TARGET = 70;

    private static final int STEPS = 20_000;
    /** Moving every block is slow. */
    private static final int RESTLESS_STEPS = 2000;
    private static final int STEPS_PER_STAGING = 60;
    private static final int DEEPEST_NESTING = 3;

    /** A method that binds a peer, for each class but the shadows, which are bound by what casts them. */
    private static final Map<Class<?>, NativeMethod> BUILDERS = Stream.of("w.W", "g.TA", "b.FA", "qa.pa", "k.ya",
            "ca.e", "v.ta", "q.DA", "va.BA", "ra.va", "ga.X", "fa.i", "xa.P")
            .map(NativeMethod::named).collect(Collectors.toMap(NativeMethod::owner, method -> method));

    /** Each method as often as it is to be called. */
    private static final List<NativeMethod> MENU = NativeMethod.ALL.stream()
            .flatMap(method -> Stream.generate(() -> method).limit(weight(method.name))).toList();

    final World world;
    private final Dice dice;
    private final Spoiler spoiler;
    private final Referee referee;
    private final Deque<Call> running = new ArrayDeque<>();

    private final boolean restless;
    /** One call in this many is spoiled, and one callback in this many interferes. */
    private final int spoilRate;
    private final int interferenceRate;

    Round(long seed, Referee referee) {
        this.referee = referee;
        dice = new Dice(seed);
        world = new World(dice, () -> new Client(this, dice));
        spoiler = new Spoiler(dice);
        restless = seed % 8 == 0;
        Rig.useSse2(seed % 3 == 0);
        spoilRate = dice.of(3, 6, 20);
        interferenceRate = dice.of(2, 6, 30);
    }

    /** What ruins many objects at once is rare, and what has the most paths is frequent. */
    private static int weight(String name) {
        if (name.matches("w.(W|p|ua)|g.(TA|p|IA)")) {
            return 1;
        } else if (name.matches(".*\\.p|fa.(i|aa)|xa.oa|w.J")) {
            return 6;
        }
        return name.matches("k.(W|MA|va|FA|D)|xa.(P|SA|va|aa|da)|fa.(pa|a)") ? 90 : 30;
    }

    void play() {
        world.everything().forEach(this::rebuild);
        for (int step = 0; step < (restless ? RESTLESS_STEPS : STEPS); step++) {
            if (step % STEPS_PER_STAGING == 0) {
                stage(world.pick(w.class));
            }
            callAnything();
        }
        // A pool takes its blocks along and would hide a leak; but a restless one has a block of its own.
        finalizeAll(world.everything().stream().filter(peer -> restless || !(peer instanceof g)).toList());
        referee.require(new w().pa() == 0, "Memory is still in use after its objects were finalized");
        finalizeAll(world.all(g.class));
    }

    /** What a callback does besides its duty. It goes above all for the objects of the calls that are waiting. */
    void interfere() {
        while (running.size() <= DEEPEST_NESTING && dice.oneIn(interferenceRate)) {
            Object victim = dice.of(dice.oneIn(4) ? world.everything() : running.peek().peers());
            switch (dice.below(12)) {
                case 0 -> throw referee.newCallbackFailure();
                case 1 -> finalizePeer(victim);
                case 2 -> rebuild(victim);
                case 3 -> perform("v.V", world.pick(v.class));
                case 4 -> perform(dice.of(List.of("w.e", "w.ea", "w.N", "w.ba")), world.pick(w.class));
                case 5, 6, 7 -> callOn(victim);
                default -> callAnything();
            }
        }
    }

    private void callAnything() {
        NativeMethod method = dice.of(MENU);
        call(method, world.pick(method.owner()));
    }

    private void callOn(Object peer) {
        NativeMethod method = dice.of(MENU);
        while (!method.owner().isInstance(peer)) {
            method = dice.of(MENU);
        }
        call(method, peer);
    }

    private void call(NativeMethod method, Object receiver) {
        Call call = prepare(new Call(method, world, receiver));
        boolean spoiled = dice.oneIn(spoilRate);
        if (spoiled) {
            spoiler.spoil(call);
        }
        boolean watched = method.draws && running.isEmpty() && dice.oneIn(8);
        Throwable refusal = watched ? watch(call) : run(call);
        if (refusal == null && method.name.equals("fa.i")) {
            furnishGround(receiver);
        } else if (refusal != null && !spoiled && running.isEmpty()) {
            repair(call, refusal);
        }
    }

    /** An ordinary call was refused, so one of its objects is gone, has lost an owner, or allows too little. */
    private void repair(Call call, Throwable refusal) {
        if (refusal instanceof NullPointerException) {
            Object suspect = dice.of(call.peers());
            if (!(suspect instanceof w || suspect instanceof g) || !Rig.isBound(suspect)) {
                rebuild(suspect);
            } else if (suspect instanceof w) {
                stage(suspect);
            }
        } else if (refusal instanceof IllegalStateException && dice.oneIn(4)) {
            // Only a busy toolkit refuses the draws of sprites.
            rebuild(call.target.draws ? world.pick(w.class) : call.receiver);
        }
    }

    private void rebuild(Object peer) {
        if (peer instanceof pa) {
            return;
        }
        Call call = prepare(new Call(BUILDERS.get(World.classOf(peer)), world, peer));
        if (run(call) != null) {
            call.peers().stream().filter(owner -> owner != peer && !Rig.isBound(owner)).forEach(this::rebuild);
        } else if (peer instanceof fa) {
            furnishGround(peer);
        } else if (peer instanceof w) {
            perform("w.B", peer);
            perform("w.JA", peer);
            stage(peer);
        }
    }

    private void furnishGround(Object ground) {
        for (int tile = running.isEmpty() ? world.tiles(ground) * world.tiles(ground) : 0; tile-- > 0;) {
            perform(new Call(NativeMethod.named("fa.pa"), world, ground).with("tileX", tile / world.tiles(ground))
                    .with("tileZ", tile % world.tiles(ground)));
        }
    }

    /** Gives the toolkit a target and a view of the scene. */
    private void stage(Object toolkit) {
        perform("qa.P", world.camera());
        for (String name : List.of(dice.of(List.of("w.e", "w.e", "w.ea", "w.N")), "w.QA", "w.SA", "w.GA", "w.d")) {
            perform(name, toolkit);
        }
    }

    private void finalizeAll(List<Object> peers) {
        List<Object> left = new ArrayList<>(peers);
        while (!left.isEmpty()) {
            finalizePeer(left.remove(dice.below(left.size())));
        }
    }

    private void finalizePeer(Object peer) {
        perform(World.classOf(peer).getName() + ".p", peer);
    }

    private void perform(String method, Object receiver) {
        perform(new Call(NativeMethod.named(method), world, receiver));
    }

    void perform(Call call) {
        run(prepare(call));
    }

    private Call prepare(Call call) {
        call.completed();
        if (call.target.name.equals("fa.i")) {
            world.noteGround(call);
        }
        return call;
    }

    /** Returns what the call threw, or null. */
    private Throwable run(Call call) {
        running.push(call);
        Throwable refusal = referee.invoke(call);
        running.pop();
        if (restless && refusal == null && call.target.name.equals("g.TA")) {
            Rig.makeRestless((g) call.receiver, (w) call.get("toolkit"));
        }
        return refusal;
    }

    /** Runs a draw and notes whether it changed a pixel, unless a nested call could have. */
    private Throwable watch(Call call) {
        int[][] before = targets();
        long number = referee.calls();
        Throwable refusal = run(call);
        if (referee.calls() == number + 1) {
            call.target.watched++;
            call.target.drew += Arrays.deepEquals(before, targets()) ? 0 : 1;
        }
        return refusal;
    }

    private int[][] targets() {
        return world.all(w.class).stream().filter(Rig::isBound)
                .map(toolkit -> ((w) toolkit).sa(0, 0, LARGEST_TARGET, LARGEST_TARGET)).toArray(int[][]::new);
    }
}
