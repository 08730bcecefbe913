import java.util.ArrayList;
import java.util.HashMap;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;

/** The peers of one round: a few of each class, which are bound, finalized and bound again. */
final class World {
    private record Shape(int tiles, int tileSize) {}

    private static final Shape NO_GROUND = new Shape(1, 1);
    private static final int PEERS = 3;
    private static final int MODELS = 6;

    final Dice dice;
    private final Map<Class<?>, List<Object>> peers = new HashMap<>();
    private final Map<Object, Shape> shapes = new IdentityHashMap<>();

    World(Dice dice, Supplier<w> newToolkit) {
        this.dice = dice;
        for (Class<?> type : NativeMethod.PEER_CLASSES) {
            List<Object> made = new ArrayList<>();
            while (made.size() < (type == xa.class ? MODELS : PEERS)) {
                made.add(type == w.class ? newToolkit.get() : unbound(type));
            }
            peers.put(type, made);
        }
    }

    List<Object> all(Class<?> type) {
        return peers.get(type);
    }

    List<Object> everything() {
        return NativeMethod.PEER_CLASSES.stream().flatMap(type -> all(type).stream()).toList();
    }

    /** Mostly the first toolkit, as objects must share one to draw together, and seldom the camera. */
    Object pick(Class<?> type) {
        if (dice.oneIn(16)) {
            return dice.of(all(type));
        }
        return all(type).get(type == w.class ? 0 : dice.between(type == qa.class ? 1 : 0, all(type).size() - 1));
    }

    /** The matrix that is kept looking at the scene. */
    Object camera() {
        return all(qa.class).get(0);
    }

    /** Remembers the shape of a ground, so that later calls can stay on it. */
    void noteGround(Call made) {
        shapes.put(made.receiver, new Shape(made.number("tilesX"), made.number("tileSize")));
    }

    int tiles(Object ground) {
        return shapes.getOrDefault(ground, NO_GROUND).tiles;
    }

    int tileSize(Object ground) {
        return shapes.getOrDefault(ground, NO_GROUND).tileSize;
    }

    String nameOf(Object peer) {
        return classOf(peer).getName() + "#" + all(classOf(peer)).indexOf(peer);
    }

    static Class<?> classOf(Object peer) {
        return peer instanceof w ? w.class : peer.getClass();
    }

    static boolean isPeer(Object value) {
        return value != null && NativeMethod.PEER_CLASSES.contains(classOf(value));
    }

    static Object unbound(Class<?> type) {
        try {
            return type.getConstructor().newInstance();
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }
}
