/** Smooth random patterns, the same on every run, for hills and textures. */
final class Noise {
    private Noise() {}

    /** Returns a value from -1 to 1 that repeats every period units; each octave adds detail half as large. */
    static double fractal(double x, double y, int period, int octaves) {
        double coarse = smooth(x, y, period);
        return octaves == 1 ? coarse : mix(coarse, fractal(2 * x, 2 * y, 2 * period, octaves - 1), 0.45);
    }

    /** Rises gently from 0 to 1 while value goes from low to high. */
    static double ramp(double value, double low, double high) {
        double t = Math.max(0, Math.min(1, (value - low) / (high - low)));
        return t * t * (3 - 2 * t);
    }

    /** Returns a value from -1 to 1 that is unrelated to those of other arguments. */
    static double random(int x, int y) {
        return random(x, y, 1 << 12);
    }

    static double mix(double from, double to, double share) {
        return from + (to - from) * share;
    }

    private static double smooth(double x, double y, int period) {
        int left = (int) Math.floor(x);
        int top = (int) Math.floor(y);
        double across = ramp(x, left, left + 1);
        double upper = mix(random(left, top, period), random(left + 1, top, period), across);
        double lower = mix(random(left, top + 1, period), random(left + 1, top + 1, period), across);
        return mix(upper, lower, ramp(y, top, top + 1));
    }

    private static double random(int x, int y, int period) {
        int hash = (Math.floorMod(x, period) * 7919 + Math.floorMod(y, period) + period) * 0x9E3779B1;
        hash = (hash ^ hash >>> 15) * 0x9E3779B1;
        return (hash ^ hash >>> 13) * 0x9E3779B1 / (double) Integer.MIN_VALUE;
    }
}
