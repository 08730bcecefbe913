/**
 * A memory pool: holds the data of sprites, glyph sets, masks, grounds and models. When it runs short it compacts
 * itself, then asks the client to free objects through {@link w#R}, and then grows by tenths until the block fits,
 * unless what R freed leaves room for the block and at least 307,200 bytes free before it is placed. Once the pool is
 * freed, the objects made in it lose their data: drawing them, or making more objects in the pool, raises
 * NullPointerException, while freeing them still works.
 */
public class g {
    private long nativeid;

    /**
     * Creates the pool with room for capacity bytes to begin with, a guess, since it grows by a tenth when it must. The
     * capacity is taken as unsigned, so a negative one asks for 2^32 more bytes, and raises OutOfMemoryError where
     * that cannot be had and always from -204,800 to -1.
     */
    public native void TA(w toolkit, int capacity);

    /** Frees the pool; the objects made in it lose their data. */
    public native void p();

    /** Frees the pool, as {@link #p} does. */
    public native void IA();

    /** Does nothing. */
    public native void T();
}
