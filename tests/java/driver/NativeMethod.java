import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Parameter;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** One native method of the library, and how its calls have gone. */
final class NativeMethod {
    static final List<Class<?>> PEER_CLASSES = List.of(w.class, g.class, b.class, qa.class, k.class, ca.class, v.class,
            q.class, va.class, ra.class, ga.class, fa.class, xa.class, pa.class);

    /** Sorted, because reflection promises no order and a seed must mean the same everywhere. */
    static final List<NativeMethod> ALL = PEER_CLASSES.stream().flatMap(type -> Stream.of(type.getDeclaredMethods()))
            .filter(method -> Modifier.isNative(method.getModifiers())).map(NativeMethod::new)
            .sorted(Comparator.comparing(method -> method.name)).toList();

    private static final Map<String, NativeMethod> BY_NAME =
            ALL.stream().collect(Collectors.toMap(method -> method.name, method -> method));

    final Method method;
    /** With its class, as in "xa.P". */
    final String name;
    final List<String> parameters;
    final Class<?>[] types;
    final boolean draws;

    long calls;
    long returned;
    /** Of the calls around which the targets were compared: all, and those that changed a pixel. */
    long watched;
    long drew;

    private NativeMethod(Method method) {
        this.method = method;
        name = method.getDeclaringClass().getName() + "." + method.getName();
        parameters = Stream.of(method.getParameters()).map(Parameter::getName).toList();
        types = method.getParameterTypes();
        draws = parameters.contains("blend") || parameters.contains("maskX") || parameters.contains("glyph")
                || name.matches("w\\.(P|t|ma|IA|A|ZA|K|ra|f)|k\\.(YA|q|W|aa|MA|LA|va|FA|D|J)");
    }

    static NativeMethod named(String name) {
        return BY_NAME.get(name);
    }

    Class<?> owner() {
        return method.getDeclaringClass();
    }

    /** Whether too few calls got past the checks, or onto the target, for a run to have proved much. */
    boolean neglected() {
        boolean needsWindow = name.equals("b.ya") || name.equals("b.TA");
        return calls == 0 || !needsWindow && returned < calls / 3 || draws && drew <= watched / 20;
    }

    @Override
    public String toString() {
        return "%-6s %9d calls, %3d%% returned".formatted(name, calls, 100 * returned / Math.max(calls, 1))
                + (draws ? ", %3d%% drew".formatted(100 * drew / Math.max(watched, 1)) : "");
    }
}
