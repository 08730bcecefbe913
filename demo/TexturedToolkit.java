/** A toolkit that delivers the texture of each {@link Material} when the library first asks for it. */
final class TexturedToolkit extends w {
    /** Brightens the faces of models, in 256ths, to make up for what their texture takes away. */
    private static final int MODEL_BRIGHTNESS = 160;

    @Override
    protected boolean X(short id) {
        return m(id);
    }

    /** Texels come with their descriptor, so this answers both callbacks. */
    @Override
    protected boolean m(short id) {
        Material material = Material.values()[id];
        int brightness = material.scale == 0 ? MODEL_BRIGHTNESS : 0;
        // An opaque face ignores the blend type of a texture that wraps both ways.
        boolean wraps = material != Material.LAMPLIGHT;
        int blend = wraps ? TEXBLEND_MODULATE : TEXBLEND_ADD;
        J(id, 0, brightness, true, false, false, 0, 0, 0, material.mapColour, blend, wraps, wraps, material.texels());
        return true;
    }
}
