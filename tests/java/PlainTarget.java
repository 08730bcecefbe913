/** What a test's target should hold. It starts as noise, so that every stray or missing pixel shows. */
final class PlainTarget {
    /** Gives the word that a draw leaves on a pixel of the clip. */
    interface Shader {
        int shade(int x, int y, int under);

        default Shader within(PlainPainter.Shape shape) {
            return (x, y, under) -> shape.covers(x, y) ? shade(x, y, under) : under;
        }
    }

    private final Fixture test;
    private final int[] expected;

    PlainTarget(Fixture test) {
        this.test = test;
        expected = test.fillWithNoise();
    }

    void clipAtRandom() {
        test.toolkit.ba(test.between(-10, 28), test.between(-10, 18), test.between(25, 90), test.between(15, 70));
    }

    void assertDrawn(Shader shader, String what) {
        int[] clip = test.clip();
        for (int y = clip[1]; y < clip[3]; y++) {
            for (int x = clip[0]; x < clip[2]; x++) {
                int at = y * Fixture.WIDTH + x;
                expected[at] = shader.shade(x, y, expected[at]);
            }
        }
        assertUnchanged(what);
    }

    void assertUnchanged(String what) {
        test.assertPixels(expected, what);
    }
}
