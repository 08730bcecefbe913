/** A model that stands somewhere in the valley. Several props may share one model. */
class Prop {
    final String name;
    final xa model;
    final int x;
    final int y;
    final int z;

    Prop(String name, xa model, int x, int y, int z) {
        this.name = name;
        this.model = model;
        this.x = x;
        this.y = y;
        this.z = z;
    }

    /** Brings the prop to this time. It is called before any tile is drawn, so it may move a shadow. */
    void animate(double seconds, Camera camera) {}

    /** Draws the model, which the matrix moves to its place. */
    void draw(k context, qa matrix) {
        context.MA(model, matrix, null, 0);
    }

    /** Lays the shadow of the model as it is now on the ground, and returns it; reuse may be null. */
    final pa castShadow(fa ground, pa reuse) {
        pa shadow = model.EA(reuse);
        // With the prop's own y, the shadow would land where it does at the level of the lake.
        ground.H(shadow, x, 0, z, 0, 0);
        return shadow;
    }
}
