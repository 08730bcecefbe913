/** A toolkit that delivers the texture of each {@link Material} when the library first asks for it. */
final class TexturedToolkit extends w {
    /** Brightens the faces of models, in 256ths, to make up for what their texture takes away. */
    private static final int MODEL_BRIGHTNESS = 160;

    @Override
    protected boolean X(short id) {
        return deliver(id, false);
    }

    @Override
    protected boolean m(short id) {
        return deliver(id, true);
    }

    private boolean deliver(short id, boolean withTexels) {
        Material material = Material.values()[id];
        int brightness = material.scale == 0 ? MODEL_BRIGHTNESS : 0;
        // An opaque face ignores the blend type of a texture that wraps both ways.
        boolean wraps = material != Material.LAMPLIGHT;
        int blend = wraps ? TEXBLEND_MODULATE : TEXBLEND_ADD;
        int colour = material.mapColour;
        if (withTexels) {
            J(id, 0, brightness, true, false, false, 0, 0, 0, colour, blend, wraps, wraps, material.texels());
        } else {
            l(id, 0, brightness, true, false, false, 0, 0, 0, colour, blend, wraps, wraps);
        }
        return true;
    }
}
