import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Named.named;

import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.util.Set;
import java.util.function.Consumer;
import java.util.stream.Stream;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.Named;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestFactory;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

/** What the builder keeps, and what it refuses. */
class ModelBuildTest extends ModelFixture {
    private static final int TOO_MANY = 65536;

    private static final Set<String> OPTIONAL = Set.of("vertexLabels", "vertexMasks", "faceTypes", "priorities",
            "alphas", "faceSpaces", "textureIds", "faceLabels", "faceMasks", "billboards");
    /** No count says how long these are. */
    private static final Set<String> OF_ANY_LENGTH = Set.of("faceLabels", "billboards");

    @Test
    void theMaskTheAmbientAndTheContrastAreKept() {
        xa model = build(card(MID_GREEN).allowing(0x4005));
        assertArrayEquals(new int[] {0x4005, 128, 768}, new int[] {model.RA(), model.Y(), model.pa()});
        model.D(0x4001);
        model.X(MIN);
        model.A(-7);
        assertRaises(IllegalArgumentException.class, "Can't re-enable previously disabled functions", () -> model.D(4));
        assertArrayEquals(new int[] {0x4001, MIN, -7}, new int[] {model.RA(), model.Y(), model.pa()});
    }

    /** The first vertex is 50 from the y axis and 130 from the origin; a radius is rounded up. */
    @Test
    void boundsCoverTheMeshOnly() {
        ModelParts parts = new ModelParts().vertex(-30, -120, 40).vertex(11, 12, -13).point(900, 900, 900);
        assertArrayEquals(new int[] {-30, 11, -120, 12, -13, 40, 50, 130}, bounds(build(parts)));
        assertArrayEquals(new int[] {1, 1, 2, 2, 1, 1, 2, 3}, bounds(build(new ModelParts().vertex(1, 2, 1))));
    }

    @Test
    void anEmptyModelHasNothingToShow() {
        for (xa empty : new xa[] {newEmptyModel(), build(new ModelParts())}) {
            assertArrayEquals(new int[] {32767, -32768, 32767, -32768, 32767, -32768, 0, 0}, bounds(empty));
            assertFalse(empty.h());
            assertNull(empty.sa(place, PERSPECTIVE));
            assertFalse(context.ia(empty, CENTRE_X, CENTRE_Y, place, true));
            toolkit.Y();
            assertFrame(black(), draw(empty));
            assertEquals(0, toolkit.Y());
        }
    }

    @Test
    void theFinalizerGivesEverythingBack() {
        int before = toolkit.pa();
        xa model = build(ModelParts.everything(GREY));
        draw(model);
        assertTrue(toolkit.pa() > before);
        model.p();
        model.p();
        assertEquals(before, toolkit.pa());
        assertMissing(model::RA);
    }

    /** Faces at one depth are drawn in the order of their slots. */
    @Test
    void texturedFacesComeFirstUnlessTheyAreStripped() {
        deliverGrey(GREY + 1, 0, 0, true, 0);
        ModelParts parts = new ModelParts().rectangle(-8, -8, 0, 8, 0, MID_RED).rectangle(-8, -8, 8, 8, 0, MID_GREEN);
        parts.textureIds = ModelParts.shorts(NONE, NONE, GREY + 1, GREY + 1);
        assertFrame(paint(cardOf(TEXTURED_GREEN), -8, -8, 0, 8, LIT_RED), draw(parts));
        parts.buildFlags = xa.MODELBUILD_STRIPTEXTURES;
        assertFrame(cardOf(LIT_GREEN), draw(parts));
    }

    @Test
    void hiddenAndBarredFacesAreLeftOutUnlessTheyAnchorABillboard() {
        deliver(GREY + 1, true, true, (column, row) -> RGB);
        ModelParts parts = card(MID_GREEN);
        parts.faceTypes = ModelParts.bytes(xa.FACE_HIDDEN, xa.FACE_SMOOTH);
        parts.textureIds = ModelParts.shorts(NONE, GREY + 1);
        assertNull(build(parts).EA(null));

        parts.billboards = new int[] {0, 0, 0, GREY, 0, 0, 0, NONE};
        assertFrame(black(), draw(parts));
        xa anchored = build(parts);
        anchored.D(0);
        assertEquals(LIT_GREEN, seen(draw(anchored), -4, -4));
        assertEquals(0, seen(colours(), 4, 4));
    }

    @TestFactory
    Stream<DynamicTest> anArrayMustReachAsFarAsItsCount() {
        Stream<Field> arrays = Stream.of(ModelParts.class.getDeclaredFields()).filter(f -> f.getType().isArray());
        return DynamicTest.stream(arrays, Field::getName, field -> {
            ModelParts parts = ModelParts.everything(GREY);
            Object whole = field.get(parts);
            int[] expected = draw(parts);
            if (!OF_ANY_LENGTH.contains(field.getName())) {
                field.set(parts, resized(whole, 1));
                assertFrame(expected, draw(parts));
                field.set(parts, resized(whole, -1));
                assertNotBuilt(parts);
            }
            field.set(parts, null);
            if (OPTIONAL.contains(field.getName())) {
                draw(parts);
            } else {
                assertMissing(() -> build(parts));
            }
        });
    }

    static Stream<Named<Consumer<ModelParts>>> faults() {
        return Stream.of(
                named("negative vertex count", parts -> parts.vertexCount = -1),
                named("negative mesh", parts -> parts.boundsCount = -1),
                named("mesh beyond the vertices", parts -> parts.boundsCount = 8),
                named("negative face count", parts -> parts.faceCount = -1),
                named("negative space count", parts -> parts.spaceCount = -1),
                named("negative export count", parts -> parts.exportPoints = -1),
                named("export count that wraps to 3", parts -> parts.exportTriangles = 0x55555556),
                named("corner a on the extra point", parts -> parts.faceA[0] = 6),
                named("corner b beyond the vertices", parts -> parts.faceB[3] = 7),
                named("corner c of the hidden anchor", parts -> parts.faceC[7] = -1),
                named("planar P", parts -> parts.spaceP[0] = 7),
                named("planar M", parts -> parts.spaceM[0] = -1),
                named("planar N", parts -> parts.spaceN[0] = 7),
                named("export beyond the vertices", parts -> parts.exportIndices[3] = 7),
                named("negative export", parts -> parts.exportIndices[0] = -1),
                named("space index", parts -> parts.faceSpaces[6] = 4),
                named("anchor beyond the faces", parts -> parts.billboards[7] = 8),
                named("negative anchor", parts -> parts.billboards[0] = -1),
                named("vertex label", parts -> parts.vertexLabels[6] = 256),
                named("face label", parts -> parts.faceLabels[0] = 256),
                named("billboard label", parts -> parts.billboards[15] = 256),
                named("too many billboards", parts -> parts.billboards = new int[8 * TOO_MANY]));
    }

    @ParameterizedTest
    @MethodSource("faults")
    void countsIndicesAndLabelsAreChecked(Consumer<ModelParts> fault) {
        ModelParts parts = ModelParts.everything(GREY);
        fault.accept(parts);
        assertNotBuilt(parts);
    }

    @Test
    void verticesAndSlotsAreNumberedInSixteenBits() {
        ModelParts parts = new ModelParts().paddedTo(TOO_MANY - 5).rectangle(-8, -8, 8, 8, 0, MID_GREEN);
        xa largest = build(parts);
        assertFrame(cardOf(LIT_GREEN), frameOf(() -> newContext(toolkit, 2, TOO_MANY).MA(largest, place, null, 0)));
        assertNotBuilt(parts.point(0, 0, 0));

        ModelParts crowded = card(MID_GREEN).faces(TOO_MANY - 2, 0, 1, 2, MID_RED);
        assertNotBuilt(crowded);
        crowded.faceTypes = new byte[TOO_MANY];
        crowded.faceTypes[0] = xa.FACE_HIDDEN;
        build(crowded);
    }

    @Test
    void aModelNeedsAToolkitAndAPool() {
        assertMissing(() -> new xa().oa(null));
        assertMissing(() -> card(MID_GREEN).build(new w(), pool));
        assertMissing(() -> card(MID_GREEN).build(toolkit, null));
    }

    private void assertNotBuilt(ModelParts parts) {
        int before = toolkit.pa();
        xa model = own(new xa(), xa::p);
        assertRefused(() -> parts.buildInto(model, toolkit, pool));
        assertMissing(model::RA);
        assertEquals(before, toolkit.pa());
    }

    private static int[] bounds(xa model) {
        return new int[] {model.ta(), model.MA(), model.B(), model.l(), model.Z(), model.S(), model.k(), model.g()};
    }

    private static Object resized(Object array, int change) {
        int length = Array.getLength(array);
        Object made = Array.newInstance(array.getClass().getComponentType(), length + change);
        System.arraycopy(array, 0, made, 0, Math.min(length, length + change));
        return made;
    }
}
