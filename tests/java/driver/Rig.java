/** Native methods that only the driver's library has. */
final class Rig {
    private Rig() {}

    /** Gives the peer a new pool in which every allocation moves every block. */
    static native void makeRestless(g pool, w toolkit);

    /** Chooses between the SSE2 loops and the best that the processor runs. */
    static native void useSse2(boolean sse2);

    static native boolean isBound(Object peer);
}
