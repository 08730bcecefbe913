/**
 * A shadow: the cells that a tile ({@link fa#OA}) covers seen from above, or those that a model ({@link xa#EA}) covers
 * once moved along the toolkit's light to y = 0, as wide as {@link w#ya} sets. The library binds it to a Java object
 * from {@link w#qa}, {@link fa#H} lays it on a ground, and a shadow given back as reuse holds the next one if it is
 * large enough.
 */
public class pa {
    private long nativeid;

    /** Frees the shadow. */
    public native void p();
}
