/**
 * A memory pool: holds the data of sprites, glyph sets, masks, grounds and models. When it runs short it compacts
 * itself, then asks the client to free objects through {@link w#R}, and only then grows.
 */
public class g {
    private long nativeid;

    /** Creates the pool with room for capacity bytes to begin with. */
    public native void TA(w toolkit, int capacity);

    /** Frees the pool; the objects made in it lose their data. */
    public native void p();

    /** Releases all of the pool's memory at once and unbinds this object; the objects made in it lose their data. */
    public native void IA();

    /** Does nothing. */
    public native void T();
}
