import java.lang.reflect.Array;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Stream;

/** A call in the making. An argument is chosen when it is first asked for, so that one can depend on another. */
final class Call {
    final NativeMethod target;
    final World world;
    final Dice dice;
    final Object[] arguments;
    final Object receiver;

    Call(NativeMethod target, World world, Object receiver) {
        this.target = target;
        this.world = world;
        this.receiver = receiver;
        dice = world.dice;
        arguments = new Object[target.types.length];
    }

    Call with(String parameter, Object value) {
        arguments[target.parameters.indexOf(parameter)] = value;
        return this;
    }

    /** Gives every argument that has no value yet an ordinary one. */
    Call completed() {
        for (int i = 0; i < arguments.length; i++) {
            argument(i);
        }
        return this;
    }

    Object get(String parameter) {
        return argument(target.parameters.indexOf(parameter));
    }

    int number(String parameter) {
        return (Integer) get(parameter);
    }

    int length(String parameter) {
        return Array.getLength(get(parameter));
    }

    /** The peers of the world that the call names. */
    List<Object> peers() {
        return Stream.concat(Stream.of(receiver), Stream.of(arguments))
                .flatMap(value -> value instanceof xa[] models ? Stream.of(models) : Stream.of(value))
                .filter(value -> World.isPeer(value) && world.all(World.classOf(value)).contains(value)).toList();
    }

    private Object argument(int i) {
        if (arguments[i] == null) {
            arguments[i] = narrowed(Ordinary.value(this, i), target.types[i]);
        }
        return arguments[i];
    }

    private static Object narrowed(Object value, Class<?> type) {
        if (!(value instanceof int[] ints) || type == int[].class) {
            return value;
        }
        Object array = Array.newInstance(type.getComponentType(), ints.length);
        for (int i = 0; i < ints.length; i++) {
            store(array, i, ints[i]);
        }
        return array;
    }

    /** Stores as much of the value as an element of the integer array holds. */
    static void store(Object array, int index, int value) {
        if (array instanceof byte[] bytes) {
            bytes[index] = (byte) value;
        } else if (array instanceof short[] shorts) {
            shorts[index] = (short) value;
        } else {
            ((int[]) array)[index] = value;
        }
    }

    @Override
    public String toString() {
        StringBuilder text = new StringBuilder(target.name + " on " + world.nameOf(receiver));
        for (int i = 0; i < arguments.length; i++) {
            String value = World.isPeer(arguments[i]) ? world.nameOf(arguments[i])
                    : Arrays.deepToString(new Object[] {arguments[i]}).replaceAll("^.|.$", "");
            text.append(" %s=%.200s".formatted(target.parameters.get(i), value));
        }
        return text.toString();
    }
}
