/**
 * A memory pool: holds the data of sprites, glyph sets, masks, grounds and models. When it runs short it compacts
 * itself, then asks the client to free objects through {@link w#R} and compacts again. If the block still does not fit,
 * or it fits but fewer than 307,200 bytes are free before it is placed, the pool then grows by a tenth, and by more
 * tenths until the block fits: so a pool of 1,000,000 bytes grows to 1,100,000 even where R freed room for the block,
 * if it left less than 307,200 free. Once the pool is freed, the objects made in it lose their data: drawing them, or
 * making more objects in the pool, raises NullPointerException, while freeing them still works.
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
