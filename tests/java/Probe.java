/**
 * Native methods that only the probe library has: they fault on request, and call back as a draw does. An instance is
 * the peer of one array in a pool.
 */
final class Probe {
    static final int WILD_READ = 0;
    static final int WILD_MEMCPY = 1;
    static final int DIVISION_BY_ZERO = 2;
    static final int ILLEGAL_INSTRUCTION = 3;
    static final int BAD_ALLOC = 4;

    /** What {@link #texel} and {@link #tint} return for a texture that was not delivered. */
    static final int MISSING = -1;

    private long nativeid;

    /** Fails in one of the ways above. */
    static native void fail(int how);

    /** Asks for a texture's texels, and then fails. */
    static native void failAfterCallback(w toolkit, int how);

    /** Fails with both arrays held, after adding 1 to the first element of each. */
    static native void failWithArrays(int[] copied, int[] pinned, int how);

    /** Fails with two handles on the stack: one to this array, and the only one to a new block. */
    native void failWithHandles(g pool, int how);

    /** Fetches a texture and returns its first texel. */
    static native int texel(w toolkit, int id);

    /** Fetches a descriptor and returns its tint. */
    static native int tint(w toolkit, int id);

    /**
     * Holds a small block and asks for texels, a descriptor, a block of this size and texels again, counting the steps
     * it completes in steps[0].
     */
    static native void askForEverything(w toolkit, g pool, int bytes, int[] steps);

    /** Creates the array as a copy of the values. */
    native void allocate(g pool, int[] values);

    native void read(int[] out);

    native void free();
}
