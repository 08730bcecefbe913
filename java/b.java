import java.awt.Component;

/**
 * A canvas: a back buffer to draw into (see {@link w#e}) and the AWT component that shows it. With a null component it
 * is an off-screen target that cannot be presented.
 */
public class b {
    private long nativeid;

    /** Creates the canvas with a buffer of this size in pixels; clear it before use. The component is held weakly. */
    public native void FA(w toolkit, Component component, int width, int height);

    /** Replaces the component and the buffer, whose pixels are lost; on failure the old ones stay. */
    public native void U(Component component, int width, int height);

    /** Presents the whole buffer at the top-left corner of the component, which must be displayable. */
    public native void ya();

    /** Presents one rectangle of the buffer at the same place in the component. */
    public native void TA(int x, int y, int width, int height);

    /** Frees the canvas. */
    public native void p();
}
