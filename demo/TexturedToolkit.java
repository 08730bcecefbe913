/** A toolkit that delivers the texture of each {@link Material} when the library first asks for it. */
final class TexturedToolkit extends w {
    @Override
    protected boolean X(short id) {
        l(id, 0, 0, true, false, false, 0, 0, 0, Material.values()[id].mapColour, TEXBLEND_MODULATE, true, true);
        return true;
    }

    @Override
    protected boolean m(short id) {
        Material material = Material.values()[id];
        J(id, 0, 0, true, false, false, 0, 0, 0, material.mapColour, TEXBLEND_MODULATE, true, true, material.texels());
        return true;
    }
}
