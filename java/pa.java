/**
 * A shadow: the ground that a model ({@link xa#EA}) or a tile ({@link fa#OA}) shades. The library makes it, and {@link
 * fa#H} lays it on a ground.
 */
public class pa {
    private long nativeid;

    /** Frees the shadow. */
    public native void p();
}
