/**
 * A memory pool: holds the data of sprites, glyph sets, masks, grounds and models. A block that does not fit after the
 * last one first makes the pool compact itself; only if it still does not fit does the pool ask the client to free
 * objects through {@link w#R} and compact again. If the block still does not fit then, or it fits but fewer than
 * 307,200 bytes are free before it is placed, the pool grows, by a tenth of its size, rounded down but at least a byte,
 * step after step until the block fits: so a pool of 1,000,000 bytes grows to 1,100,000 even where R freed room for the
 * block, if it left less than 307,200 free, and to 1,210,000 for a block of 100,004 bytes that R made no room for. Once
 * the pool is freed, the objects made in it lose their data: drawing them, or making more objects in the pool, raises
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
