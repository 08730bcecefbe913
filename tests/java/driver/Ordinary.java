import java.awt.Component;
import java.lang.reflect.Array;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;
import java.util.function.ToIntFunction;
import java.util.stream.IntStream;
import java.util.stream.Stream;

/**
 * Arguments that a well-behaved client might pass, chosen by the parameter's name. The scene is a few tiles from the
 * origin along x and z, seen on a target of some 60 pixels.
 */
final class Ordinary {
    private interface Source extends Function<Call, Object> {}

    private interface Whole extends Source, ToIntFunction<Call> {
        @Override
        default Object apply(Call call) {
            return applyAsInt(call);
        }
    }

    private record Rule(String methods, String parameters, Source source) {}

    private static final int ALL_FUNCTIONS = 0x5f7bf;
    private static final int GLYPHS = 4;
    private static final int MOST_TILES = 4;
    private static final int MOST_EXPORTED = 200;
    private static final int MOST_LIGHTS = 256;
    private static final int MOST_PARTICLES = 8191;
    private static final int[] TEXELS = texels();
    private static final Component NEVER_SHOWN = new Component() {};

    private static final Whole ANY = c -> c.dice.any();
    private static final Whole COLOUR = c -> c.dice.oneIn(5) ? c.dice.of(0, -1, 0xffffff, 0xff000000) : c.dice.any();
    private static final Whole HSL = c -> c.dice.oneIn(2) ? c.dice.of(127, 0x57c0) : c.dice.below(1 << 16);
    /** Mostly a few, but now and then more than the cache holds. */
    private static final Whole TEXTURE = c -> c.dice.below(c.dice.oneIn(50) ? 1000 : 8);
    private static final Whole TEXTURE_OR_NONE = c -> c.dice.oneIn(2) ? -1 : TEXTURE.applyAsInt(c);
    private static final Whole PIXEL = range(-12, 50);
    private static final Whole ACROSS = range(0, 400);
    private static final Whole HEIGHT = range(-100, 20);
    private static final Whole LABEL = range(-1, 3);

    private static final List<Rule> RULES = new ArrayList<>();
    private static final Map<NativeMethod, List<Source>> SOURCES = new HashMap<>();

    static {
        modelBuilding();
        modelUse();
        grounds();
        view();
        pictures();
    }

    private Ordinary() {}

    static Object value(Call call, int index) {
        return SOURCES.computeIfAbsent(call.target, method -> IntStream.range(0, method.types.length)
                .mapToObj(i -> sourceOf(method, i)).toList()).get(index).apply(call);
    }

    /** The first rule that matches decides. Without one, any value of the type will do. */
    private static Source sourceOf(NativeMethod method, int index) {
        String parameter = method.parameters.get(index);
        Class<?> type = method.types[index];
        for (Rule rule : RULES) {
            if (method.name.matches(rule.methods) && parameter.matches(rule.parameters)) {
                return rule.source;
            }
        }
        if (NativeMethod.PEER_CLASSES.contains(type)) {
            return c -> c.world.pick(type);
        } else if (type == boolean.class) {
            return c -> c.dice.oneIn(2);
        } else if (type == float.class) {
            return c -> c.dice.real(0, 1.2f);
        } else if (type == int.class) {
            return ANY;
        }
        throw new AssertionError("No rule for " + parameter + " of " + method.name);
    }

    private static void modelBuilding() {
        String build = "xa.P";
        Whole vertices = number("vertexCount");
        Whole faces = number("faceCount");
        Whole spaces = number("spaceCount");
        rule(build, "vertexCount", rarely(500, of(3000, 65535), range(3, 16)));
        rule(build, "boundsCount", c -> c.number("vertexCount") - c.dice.of(0, 0, 1, 2));
        rule(build, "[xyz]", array(vertices, rarely(3, of(-64, 0, 64), range(-150, 150))));
        rule(build, "vertexLabels", optional(array(vertices, LABEL)));
        rule(build, "vertexMasks", optional(array(vertices, range(0, 3))));
        rule(build, "faceCount", rarely(500, of(3000, 40000), range(0, 20)));
        rule(build, "face[ABC]", array(faces, below("boundsCount")));
        rule(build, "faceTypes", optional(array(faces, of(0, 0, 0, 1, 1, 2))));
        rule(build, "priorities", optional(array(faces, range(0, 11))));
        rule(build, "alphas", optional(array(faces, of(0, 0, 0, 100, 254, 255))));
        rule(build, "faceSpaces", optional(array(faces, c -> c.dice.between(-1, c.number("spaceCount") - 1))));
        rule(build, "colours", array(faces, HSL));
        rule(build, "textureIds", optional(array(faces, TEXTURE_OR_NONE)));
        rule(build, "faceLabels", optional(array(faces, LABEL)));
        rule(build, "faceMasks", optional(array(faces, range(0, 3))));
        rule(build, "defaultPriority", c -> (byte) c.dice.of(-1, -1, 0, 5, 11));
        rule(build, "spaceCount", range(0, 4));
        rule(build, "spaceTypes|spaceUvRotations", array(spaces, range(0, 3)));
        rule(build, "space[PMN]", array(spaces, below("boundsCount")));
        rule(build, "space.*", array(spaces, rarely(8, of(0), range(-2048, 2048))));
        rule(build, "exportTriangles|exportPoints", range(0, 2));
        rule(build, "exportIndices", array(of(8), below("vertexCount")));
        rule(build, "functionMask", rarely(5, c -> c.dice.any() & ALL_FUNCTIONS, of(ALL_FUNCTIONS)));
        rule(build, "billboards", optional(Ordinary::billboards));
    }

    private static void modelUse() {
        rule("xa.(SA|D)", "functionMask", Ordinary::fewerFunctions);
        rule("xa.*", "ambient", range(32, 160));
        rule("xa.*", "contrast", range(256, 1500));
        rule("xa.*", "type", range(0, 10));
        rule("xa.*", "labels", array(range(0, 4), range(0, 4)));
        rule("xa.*", "frame", optional(array(of(9, 12, 15, 15, 15), range(-32768, 32768))));
        rule("xa.da", "mode", range(1, 5));
        rule("xa.da", "b", rarely(2, ANY, range(0, 65536)));
        rule("xa.*", "[abc]|scale[XYZ]", rarely(4, of(0, 128), range(-40, 200)));
        rule("xa.*", "(old|new)Colour", HSL);
        rule("xa.*", "(old|new)Texture", TEXTURE_OR_NONE);
        rule("xa.a|k.s|qa.W", "d[xyz]", rarely(2, of(0), range(-64, 64)));
        rule("k.ya", ".*Capacity", rarely(10, of(0, 12, 70000), range(100, 300)));
        rule("k.*", "models", c -> Stream.generate(() -> c.dice.oneIn(8) ? null : c.world.pick(xa.class))
                .limit(c.dice.below(5)).toArray(xa[]::new));
        rule("k.*", "pick", optional(c -> new int[6]));
        rule("k.*", "exported|out", c -> new int[MOST_EXPORTED]);
        rule("k.*", "particleCount", rarely(2000, of(MOST_PARTICLES), range(0, 6)));
        rule("k.*", "positions", array(c -> 3 * c.number("particleCount"), range(-50 << 12, 250 << 12)));
        rule("k.*", "colours", array(number("particleCount"), COLOUR));
        rule("k.*", "sizes", array(number("particleCount"), range(0, 40000)));
        rule("k.*", "textures", array(number("particleCount"), TEXTURE_OR_NONE));
        rule("k.*", "priorities", array(number("particleCount"), range(0, 11)));
        rule(".*", "divisor", rarely(3, of(-1, 0), range(200, 900)));
    }

    private static void grounds() {
        Whole corners = c -> c.length("cornerX");
        Whole tileSize = c -> c.world.tileSize(c.receiver);
        Whole inTile = c -> tileSize.applyAsInt(c) * (c.dice.oneIn(2) ? c.dice.of(0, 8) : c.dice.below(9)) / 8;
        Whole gridSide = c -> c.number("tilesX") + 1;
        rule("fa.i", "tilesX", range(1, MOST_TILES));
        rule("fa.i", "tilesZ", number("tilesX"));
        rule("fa.i", "heights|shading", rows(int[].class, gridSide, array(gridSide, rarely(2, of(0), HEIGHT))));
        rule("fa.i", "tileSize", rarely(8, c -> 1 << c.dice.below(31), of(128, 128, 256)));
        rule("fa.i", "flags", of(0, 0x8, 0x10, 0x10, 0x18, 0x18, 0x20, 0x38));
        rule("fa.pa", "cornerX", array(rarely(50, of(0, 120, 255), of(3, 6, 12, 18)), inTile));
        rule("fa.pa", "cornerZ", array(corners, inTile));
        rule("fa.pa", "cornerLift", optional(array(corners, of(0, 0, -16))));
        rule("fa.pa", "cornerDepth", optional(array(corners, range(0, 300))));
        rule("fa.pa", "cornerColour", byFace(rarely(8, of(-1), HSL)));
        rule("fa.pa", "cornerMapColour", optional(byFace(rarely(4, of(-1), HSL))));
        rule("fa.pa", "cornerTexture", byFace(rarely(4, of(-1), TEXTURE)));
        rule("fa.pa", "cornerScale", optional(byFace(rarely(2, tileSize, of(0, 32, 100, 512)))));
        rule("fa.pa", "depthScale", of(0, 1, 100, 512));
        rule("fa.*", "(tile|corner)[XZ]", c -> c.dice.below(c.world.tiles(c.receiver)));
        rule("fa.*", "shade", range(0, 74));
        rule("fa.*", "key", range(0, 5));
        rule("fa.a", "radius", range(100, 500));
        rule("fa.a", "sides", array(of(100), range(0, 5)));
        rule(".*", "intensities", c -> intensities(c.dice));
        rule("k.W", "tile[XZ]", c -> c.dice.below(c.world.tiles(c.get("ground"))));
        rule("k.aa", "[xz]0", of(0, 0, 1));
        rule("k.aa", "[xz]1", c -> c.world.tiles(c.get("ground")));
        rule("k.aa", "scale", range(256, 6000));
        rule("k.aa", "shown", rows(byte[].class, of(MOST_TILES), c -> bytes(c.dice, MOST_TILES)));
    }

    private static void view() {
        String inWorld = "w.(F|VA|v|H)|(qa|fa|xa)\\..*";
        rule(inWorld, "[xz][01]?", ACROSS);
        rule(inWorld, "y[01]?", HEIGHT);
        rule("qa.P", "eye[XZ]", range(-300, 600));
        rule("qa.P", "eyeY", range(-700, -100));
        rule("qa.P", "target[XYZ]", range(0, 150));
        rule("qa.P", "up[XZ]", of(0));
        rule("qa.P", "upY", of(-1, 1));
        rule("w.SA", "camera", c -> c.dice.oneIn(10) ? c.world.pick(qa.class) : c.world.camera());
        rule("w.d", "near", rarely(4, range(0, 500), of(50)));
        rule("w.d", "far", range(600, 1500));
        rule("w.GA", "scale[XY]", range(40, 160));
        rule("w.GA", "centre[XY]", range(15, 40));
        rule("w.B", "toward[XYZ]", c -> c.dice.real(-1, 1));
        rule("w.ya", "cellSize", of(4, 8, 16, 32, 32, 128));
        rule("w.[sa]", "offset", range(-300, 300));
        rule("w.WA", "count", range(0, 4));
        rule("w.WA", "lights", array(of(20), ACROSS));
        rule("w.W", "textureSource", c -> c.dice.oneIn(c.receiver == c.world.all(w.class).get(0) ? 20 : 2) ? null : "");
        rule("w.[lJ]", "id", TEXTURE);
        rule("w.[lJ]", "hiddenOnModels", c -> c.dice.oneIn(10));
        rule("w.[lJ]", "kind", of(0, 0, 4, 8));
        rule("w.[lJ]", "blendType", range(0, 5));
        rule("w.[lJ]", "tint|brightness|scroll[UV]", rarely(2, of(0), ANY));
        rule("w.J", "texels", c -> TEXELS);
        rule("g.TA", "capacity", of(0, 4000, 20000, 30000, 60000));
        rule(".*", "out|point", array(of(4), ACROSS));
    }

    private static void pictures() {
        Whole stored = c -> c.number("offset") + c.number("scanline") * c.number("height");
        rule("b.*", "component", c -> c.dice.oneIn(4) ? NEVER_SHOWN : null);
        rule("b.*|ca.n|v.V", "width|height", range(30, Round.LARGEST_TARGET));
        rule("w.(ba|HA)", "left|top", range(-5, 12));
        rule("w.(ba|HA)", "right|bottom", range(35, 90));
        rule(".*\\.ha", "left|top|right|bottom", of(0, 0, 1, 5));
        rule("(ca|v).(SA|XA)", "x|y|width|height", range(0, 8));
        rule("(ca|v|q)\\..*|k.YA", "[xy][012]", c -> c.dice.oneIn(3) ? c.dice.below(4) * 16 : c.dice.real(-20, 80));
        rule("k.q", "width", range(0, 9));
        rule("w.K", "maskWidth", range(1, 8));
        rule("w.K", "mask", c -> bytes(c.dice, c.number("maskWidth") * c.dice.between(1, 8)));
        rule("va.BA", "starts", array(range(0, 60), range(-5, 20)));
        rule("va.BA", "widths", array(c -> c.length("starts"), range(0, 60)));
        rule(".*", "glyphs", rows(byte[].class, of(GLYPHS), c -> bytes(c.dice, 12 * 12)));
        rule(".*", "widths|heights|[xy]Offsets", array(of(GLYPHS), range(0, 12)));
        rule(".*", "glyph", range(0, GLYPHS - 1));
        rule(".*", "palette", array(of(2, 16, 256), COLOUR));
        rule(".*", "argb|pixels", array(stored, COLOUR));
        rule(".*", "indices", array(stored, of(0, 1, 1, 15, 255)));
        rule(".*", "offset", of(0, 0, 7));
        rule(".*", "scanline", c -> c.number("width") + c.dice.of(0, 0, 3));
        rule(".*", "width|height|length|radius", range(0, 40));
        rule(".*", "mask[XY]", range(-10, 15));
        rule(".*", "[xy][01]?|left|top|(centre|target)[XY]", PIXEL);
        rule(".*", "mode|blend|preblend", range(0, 2));
        rule(".*", "channel", range(0, 3));
        rule(".*", "colour[012]?", COLOUR);
    }

    // ---- Sources ----

    private static void rule(String methods, String parameters, Source source) {
        RULES.add(new Rule(methods, parameters, source));
    }

    private static Whole range(int low, int high) {
        return c -> c.dice.between(low, high);
    }

    private static Whole of(int... values) {
        return c -> c.dice.of(values);
    }

    private static Whole number(String parameter) {
        return c -> c.number(parameter);
    }

    private static Whole below(String parameter) {
        return c -> c.dice.below(c.number(parameter));
    }

    private static Whole rarely(int oneIn, Whole rare, Whole usual) {
        return c -> (c.dice.oneIn(oneIn) ? rare : usual).applyAsInt(c);
    }

    private static Source optional(Source source) {
        return c -> c.dice.oneIn(4) ? null : source.apply(c);
    }

    private static Source array(Whole length, Whole element) {
        return c -> Dice.ints(length.applyAsInt(c), () -> element.applyAsInt(c));
    }

    private static Source rows(Class<?> type, Whole count, Source row) {
        return c -> Stream.generate(() -> row.apply(c)).limit(count.applyAsInt(c))
                .toArray(length -> (Object[]) Array.newInstance(type, length));
    }

    /** An entry for each corner of a tile, mostly the same for the three of a face. */
    private static Source byFace(Whole element) {
        return c -> {
            int[] values = new int[c.length("cornerX")];
            for (int i = 0; i < values.length; i++) {
                values[i] = i % 3 == 0 || c.dice.oneIn(4) ? element.applyAsInt(c) : values[i - 1];
            }
            return values;
        };
    }

    private static byte[] bytes(Dice dice, int count) {
        byte[] values = new byte[count];
        for (int i = 0; i < count; i++) {
            values[i] = (byte) dice.of(0, 1, 1, 15, 255);
        }
        return values;
    }

    private static float[] intensities(Dice dice) {
        float[] values = new float[dice.oneIn(10) ? MOST_LIGHTS : 16];
        for (int i = 0; i < values.length; i++) {
            values[i] = dice.real(0, 1.2f);
        }
        return values;
    }

    private static int[] texels() {
        Dice dice = new Dice(0);
        return Dice.ints(128 * 128, () -> dice.oneIn(4) ? 0 : dice.any());
    }

    /** The records, and then a label for each. */
    private static int[] billboards(Call call) {
        Dice dice = call.dice;
        int faces = call.number("faceCount");
        int count = Math.min(faces, dice.below(4));
        IntStream records = IntStream.range(0, count).flatMap(i -> IntStream.of(dice.below(faces), dice.below(100),
                dice.below(100), TEXTURE_OR_NONE.applyAsInt(call), dice.below(3), dice.below(3), dice.below(2)));
        return IntStream.concat(records, IntStream.of(Dice.ints(count, () -> LABEL.applyAsInt(call)))).toArray();
    }

    private static int fewerFunctions(Call call) {
        int kept = call.dice.oneIn(4) ? call.dice.any() : ~(1 << call.dice.below(32));
        try {
            return ((xa) call.receiver).RA() & kept;
        } catch (NullPointerException unbound) {
            return kept;
        }
    }
}
