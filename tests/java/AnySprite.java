import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.stream.Stream;

/** A ca, v or q. The three share most of their method names but no type, so a test of all calls them by name. */
record AnySprite(Object peer) {
    static final int NO_PREBLEND = 1;
    static final int MIX = 2;

    /** The classes whose pixels are words, with the names of the methods in which they differ. */
    enum Depth {
        RGB("n", "e", "ma", "ea"),
        ARGB("V", "ta", "OA", "N");

        final String blank;
        final String fromArray;
        final String fromTarget;
        final String setTarget;

        Depth(String blank, String fromArray, String fromTarget, String setTarget) {
            this.blank = blank;
            this.fromArray = fromArray;
            this.fromTarget = fromTarget;
            this.setTarget = setTarget;
        }

        AnySprite unbound(Fixture test) {
            return owned(test, this == RGB ? new ca() : new v());
        }

        /** A sprite that holds the words unconverted. */
        AnySprite holding(Fixture test, g pool, int[] words, int width) {
            AnySprite made = unbound(test);
            made.call(blank, test.toolkit, pool, width, words.length / width);
            made.call("SA", 0, 0, width, words.length / width, words, 0, width);
            return made;
        }

        void aim(w toolkit, AnySprite target) {
            invoke(w.class, toolkit, setTarget, target == null ? null : target.peer);
        }
    }

    static AnySprite owned(Fixture test, Object peer) {
        return test.own(new AnySprite(peer), sprite -> sprite.call("p"));
    }

    Object call(String name, Object... arguments) {
        return invoke(peer.getClass(), peer, name, arguments);
    }

    /** The stored pixels of an untrimmed sprite, read by drawing it on a new canvas, which stays the target. */
    int[] words(Fixture test) {
        int width = (int) call("YA");
        int height = (int) call("ZA");
        test.toolkit.e(test.newCanvas(test.toolkit, width, height));
        test.toolkit.t(0x5A5A5A5A);
        call("W", 0, 0, NO_PREBLEND, 0, Fixture.OPAQUE);
        return test.toolkit.sa(0, 0, width, height);
    }

    private static Object invoke(Class<?> type, Object receiver, String name, Object... arguments) {
        Method method = Stream.of(type.getMethods()).filter(each -> each.getName().equals(name)).findAny().get();
        try {
            return method.invoke(receiver, arguments);
        } catch (InvocationTargetException wrapped) {
            if (wrapped.getCause() instanceof Error error) {
                throw error;
            }
            throw (RuntimeException) wrapped.getCause();
        } catch (IllegalAccessException | IllegalArgumentException wrongCall) {
            throw new AssertionError(name, wrongCall);
        }
    }
}
