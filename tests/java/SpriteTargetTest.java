import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.EnumSource;

/** Sprites as targets, and what sprites, masks and glyph sets take from their pool. */
class SpriteTargetTest extends Fixture {
    /** How the pool finds room for a second sprite as large as the target. */
    enum Room { COMPACTING, RELEASING, GROWING }

    private static final int IMAGE_BYTES = 4 * WIDTH * HEIGHT;
    private static final int INK = 0x80C04020;

    private final int[] image = noise(WIDTH * HEIGHT);
    private int releaseRequests;

    @ParameterizedTest
    @CsvSource({
        "RGB, COMPACTING, 0", "RGB, RELEASING, 1", "RGB, GROWING, 1",
        "ARGB, COMPACTING, 0", "ARGB, RELEASING, 1", "ARGB, GROWING, 1",
    })
    void theTargetMovesWhileASpriteIsMadeFromIt(AnySprite.Depth depth, Room room, int requests) {
        k context = newContext(toolkit, 0, 0);
        g small = newPool(toolkit, 2 * IMAGE_BYTES + 256);
        // Smaller than the target, which therefore slides over its own old place.
        AnySprite ahead = depth.holding(this, small, noise(1000), 100);
        AnySprite target = depth.holding(this, small, image, WIDTH);
        depth.aim(toolkit, target);
        toolkit.ba(20, 10, 50, 40);
        if (room == Room.COMPACTING) {
            ahead.call("p");
        }
        toolkit.onRelease = () -> {
            releaseRequests++;
            if (room == Room.RELEASING) {
                ahead.call("p");
            }
            toolkit.P(30, 30, 1, 1, INK, OPAQUE);
            image[30 * WIDTH + 30] = INK;
        };

        AnySprite copy = depth.unbound(this);
        copy.call(depth.fromTarget, toolkit, small, 0, 0, WIDTH, HEIGHT);
        assertEquals(requests, releaseRequests);
        int[] captured = image.clone();

        toolkit.P(0, 15, WIDTH, 1, INK, OPAQUE);
        Arrays.fill(image, 15 * WIDTH + 20, 15 * WIDTH + 50, INK);
        context.YA(0, 0, 1, 0, 0, 1, INK, INK, INK);
        image[10 * WIDTH + 20] = INK;
        assertPixels(image, "read as the target");
        assertImage(image, target.words(this), WIDTH, "drawn as a sprite");
        assertImage(captured, copy.words(this), WIDTH, "the copy");
    }

    @ParameterizedTest
    @EnumSource
    void aTargetFinalizedWhileASpriteIsMadeFromItGivesZeros(AnySprite.Depth depth) {
        g small = newPool(toolkit, IMAGE_BYTES + 256);
        AnySprite target = depth.holding(this, small, image, WIDTH);
        depth.aim(toolkit, target);
        toolkit.onRelease = () -> target.call("p");
        AnySprite copy = depth.unbound(this);
        copy.call(depth.fromTarget, toolkit, small, 0, 0, WIDTH, HEIGHT);
        assertImage(new int[image.length], copy.words(this), WIDTH, "the copy");
    }

    @ParameterizedTest
    @EnumSource
    void theTargetIsTheStoredPixelsAndSurvivesARefusedChange(AnySprite.Depth depth) {
        AnySprite target = depth.holding(this, pool, image, HEIGHT);
        target.call("ha", 1, 2, 3, 4);
        toolkit.ba(5, 5, 9, 9);
        depth.aim(toolkit, target);
        assertMissing(() -> depth.aim(toolkit, null));
        assertMissing(() -> depth.aim(toolkit, depth.unbound(this)));
        assertArrayEquals(new int[] {0, 0, HEIGHT, WIDTH}, clip());
        assertArrayEquals(image, toolkit.sa(0, 0, HEIGHT, WIDTH));
    }

    @ParameterizedTest
    @EnumSource
    void nothingIsDrawnIntoATargetWhoseSpriteOrPoolIsGone(AnySprite.Depth depth) {
        AnySprite brush = depth.holding(this, pool, image, WIDTH);
        for (boolean poolGoes : new boolean[] {false, true}) {
            g home = newPool(toolkit, IMAGE_BYTES);
            AnySprite target = depth.holding(this, home, image, WIDTH);
            depth.aim(toolkit, target);
            if (poolGoes) {
                home.p();
            } else {
                target.call("p");
            }
            toolkit.t(INK);
            brush.call("W", 0, 0, AnySprite.NO_PREBLEND, 0, OPAQUE);
            assertPixels(new int[image.length], poolGoes ? "pool gone" : "sprite gone");
        }
    }

    @Test
    void theBytesInUseAreThoseOfTheArrays() {
        ca rgb = new ca();
        v argb = new v();
        q indexed = new q();
        va mask = new va();
        ra maskSet = new ra();
        ga paletteSet = new ga();
        byte[][] glyphs = {new byte[5], null, new byte[6]};
        int[] three = new int[3];
        record Cost(int bytes, Runnable create, Runnable end) {}
        List<Cost> costs = List.of(
                new Cost(4 * 35, () -> rgb.n(toolkit, pool, 5, 7), rgb::p),
                new Cost(0, () -> rgb.n(toolkit, pool, 0, 7), rgb::p),
                new Cost(4 * 35, () -> argb.OA(toolkit, pool, -2, -2, 5, 7), argb::p),
                new Cost(4 * 3 + 35, () -> indexed.DA(toolkit, pool, three, new byte[99], 0, 9, 5, 7), indexed::p),
                new Cost(4 * 6, () -> mask.BA(toolkit, pool, 9, 9, three, three), mask::p),
                new Cost(11 + 4 * 12, () -> maskSet.va(toolkit, pool, glyphs, three, three, three, three), maskSet::p),
                new Cost(11 + 4 * 15, () -> paletteSet.X(toolkit, pool, glyphs, three, three, three, three, three),
                        paletteSet::p));
        int inUse = toolkit.pa();
        for (Cost cost : costs) {
            // The second creation frees the first, and the second finalizer finds nothing.
            cost.create.run();
            cost.create.run();
            assertEquals(cost.bytes, toolkit.pa() - inUse, "row " + costs.indexOf(cost));
            cost.end.run();
            cost.end.run();
            assertEquals(inUse, toolkit.pa());
        }
        costs.forEach(cost -> cost.create.run());
        pool.p();
        assertEquals(inUse, toolkit.pa());
        costs.forEach(cost -> cost.end.run());
        assertEquals(inUse, toolkit.pa());
    }
}
