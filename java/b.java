import java.awt.Component;

/**
 * A canvas: a back buffer to draw into (see {@link w#e}) and the AWT component that shows it. With a null component it
 * is an off-screen target that cannot be presented.
 *
 * <p>Presenting needs a heavyweight component, such as a java.awt.Canvas, that is displayable by then; it need not be
 * when the canvas is created. Otherwise presenting raises RuntimeException, with a message that starts "ds.lock" for a
 * component that is not displayable, lightweight or not, and "awt.getdrawingsurface" for one that is null, collected,
 * or lightweight and displayable. Only red, green and blue are shown.
 */
public class b {
    private long nativeid;

    /** Creates the canvas with a buffer of this size in pixels, all 0. The component is held weakly. */
    public native void FA(w toolkit, Component component, int width, int height);

    /**
     * Replaces the component and the buffer, whose pixels are lost and start again at 0; on failure the old ones stay.
     * A toolkit whose target the old buffer was has no target until {@link w#e} is called again. The buffer does not
     * follow the component's size: when the component is resized, call this with the new size, then {@link w#e}, and
     * then {@link w#GA} again if a projection was set, since {@link w#e} moves its centre to the new buffer's middle.
     */
    public native void U(Component component, int width, int height);

    /** Presents the whole buffer at the top-left corner of the component. */
    public native void ya();

    /** Presents what one rectangle shares with the buffer at the same place in the component. */
    public native void TA(int x, int y, int width, int height);

    /** Frees the canvas; a toolkit whose target it was is left without one. */
    public native void p();
}
