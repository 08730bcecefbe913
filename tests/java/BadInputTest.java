import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import java.lang.reflect.Array;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Comparator;
import java.util.Map;
import java.util.Set;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestFactory;

class BadInputTest extends Fixture {
    private static final int TEXELS = 128 * 128;

    /** Constructors, finalizers, addresses, the process-wide counters, and a method that does nothing. */
    private static final Set<String> NEED_NO_PEER = Set.of(
            "w.W", "b.FA", "g.TA", "qa.pa", "ca.n", "ca.e", "ca.ma", "v.V", "v.ta", "v.OA", "q.DA", "ra.va", "ga.X",
            "w.p", "b.p", "g.p", "g.IA", "qa.p", "ca.p", "v.p", "q.p", "ra.p", "ga.p",
            "fa.i", "fa.p", "xa.oa", "xa.P", "xa.p", "k.ya", "k.p", "k.Q", "k.GA", "w.pa", "w.OA", "w.Y", "g.T");

    private final qa matrix = newMatrix();

    @TestFactory
    Stream<DynamicTest> everyMethodOfAnUnboundPeerRaises() {
        Stream<Method> methods = Stream
                .of(w.class, b.class, g.class, qa.class, ca.class, v.class, q.class, ra.class, ga.class, fa.class,
                        xa.class, k.class)
                .flatMap(type -> Stream.of(type.getDeclaredMethods()))
                .filter(method -> Modifier.isNative(method.getModifiers()))
                .filter(method -> !NEED_NO_PEER.contains(name(method)))
                .sorted(Comparator.comparing(BadInputTest::name));
        return DynamicTest.stream(methods, BadInputTest::name, method -> assertMissing(() -> callUnbound(method)));
    }

    @TestFactory
    Stream<DynamicTest> anArrayMustBeThereAndLongEnough() {
        toolkit.SA(matrix);
        return Stream.of(
                needs("qa.KA", 3, matrix::KA),
                needs("qa.wa", 3, matrix::wa),
                needs("qa.oa", 3, out -> matrix.oa(1, 2, 3, out)),
                needs("qa.K", 3, out -> matrix.K(1, 2, 3, out)),
                needs("w.MA", 4, toolkit::MA),
                needs("w.v", 2, out -> toolkit.v(0, 0, 100, out)),
                needs("w.H", 3, out -> toolkit.H(0, 0, 100, 1, out)),
                needs("w.f", 8, source -> toolkit.f(0, 0, 2, 2, source, 1, 5)),
                needs("w.J", TEXELS, texels -> deliver(toolkit, texels)),
                needs("w.WA", 10, lights -> toolkit.WA(2, lights, new float[2])),
                needs("w.WA beyond four lights", 20, lights -> toolkit.WA(MAX, lights, new float[4])));
    }

    @Test
    void intensitiesAreNeededOnlyForLightsThatAreRead() {
        assertMissing(() -> toolkit.WA(1, new int[5], null));
        assertRefused(() -> toolkit.WA(2, new int[10], new float[1]));
        toolkit.WA(0, null, null);
        toolkit.WA(MIN, null, null);
    }

    @Test
    void queriesNeedACamera() {
        assertMissing(() -> toolkit.F(0, 0, 100));
        assertMissing(() -> toolkit.VA(0, 0, 100, 0, 0, 200));
        assertMissing(() -> toolkit.v(0, 0, 100, new int[2]));
        assertMissing(() -> toolkit.H(0, 0, 100, 1, new int[3]));
    }

    @Test
    void deliveriesNeedATextureCacheButScrollingDoesNot() {
        w plain = newToolkit(null);
        assertMissing(() -> deliver(plain, new int[TEXELS]));
        assertMissing(() -> plain.l(1, 0, 0, true, false, false, 0, 0, 0, 0, 0, false, false));
        plain.u(1000);
    }

    @Test
    void aFlipWithoutADisplayRaises() {
        assertThrowsExactly(RuntimeException.class, canvas::ya);
    }

    private DynamicTest needs(String name, int length, Consumer<int[]> method) {
        return DynamicTest.dynamicTest(name, () -> {
            int[] before = noise(length - 1);
            int[] tooShort = before.clone();
            assertMissing(() -> method.accept(null));
            assertRefused(() -> method.accept(tooShort));
            assertArrayEquals(before, tooShort);
            method.accept(new int[length]);
        });
    }

    private static void deliver(w receiver, int[] texels) {
        receiver.J(1, 0, 0, true, false, false, 0, 0, 0, 0, 0, false, false, texels);
    }

    private static String name(Method method) {
        return method.getDeclaringClass().getName() + "." + method.getName();
    }

    /** The arguments are sound, so that only the receiver can be at fault. */
    private void callUnbound(Method method) throws Throwable {
        fa ground = own(new fa(), fa::p);
        ground.i(toolkit, pool, 1, 1, new int[2][2], new int[2][2], 128, 0, 0);
        toolkit.SA(matrix);
        Map<Class<?>, Object> sound = Map.of(boolean.class, false, b.class, canvas, g.class, pool, qa.class, matrix,
                ca.class, AnySprite.Depth.RGB.holding(this, pool, noise(1), 1).peer(),
                v.class, AnySprite.Depth.ARGB.holding(this, pool, noise(1), 1).peer(),
                va.class, PlainMask.seeded(this).bind(this), w.class, toolkit, fa.class, ground,
                xa.class, own(ModelParts.everything(1).build(toolkit, pool), xa::p));
        Object[] arguments = Stream.of(method.getParameterTypes())
                .map(type -> type.isArray() ? Array.newInstance(type.getComponentType(), TEXELS)
                        : sound.getOrDefault(type, type.isPrimitive() ? (Object) (byte) 1 : null))
                .toArray();
        try {
            method.invoke(method.getDeclaringClass().getConstructor().newInstance(), arguments);
        } catch (InvocationTargetException wrapped) {
            throw wrapped.getCause();
        }
    }
}
