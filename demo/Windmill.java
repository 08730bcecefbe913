/** A prop whose model is, in every frame, a fresh copy of a mill at rest with its sails turned. Its shadow follows. */
final class Windmill extends Prop {
    private static final double RADIANS_PER_SECOND = 0.7;
    private static final double FIRST_ANGLE = 0.5;
    private static final int[] SAILS = {Shapes.SAILS};

    private final xa atRest;
    /** Keeps the storage of the copy's vertices from frame to frame. */
    private final xa cache = new xa();
    private final fa ground;
    private pa shadow;

    Windmill(w toolkit, xa atRest, fa ground, int x, int z) {
        super("windmill", new xa(), x, ground.ca(x, z), z);
        this.atRest = atRest;
        this.ground = ground;
        model.oa(toolkit);
        cache.oa(toolkit);
    }

    @Override
    void animate(double seconds, Camera camera) {
        int angle = Camera.steps((FIRST_ANGLE + RADIANS_PER_SECOND * seconds) % (2 * Math.PI));
        atRest.SA(model, cache, xa.FM_ANIMATE_VERTICES | xa.FM_GETSHADOW, false, true);
        model.h();
        model.va(xa.ANIM_ORIGIN, SAILS, 0, 0, 0, 0, false);
        model.va(xa.ANIM_ROTATE, SAILS, 0, 0, angle, 0, false);
        model.KA();

        pa old = shadow;
        ground.ba(old, x, 0, z, 0, 0);
        shadow = castShadow(ground, old);
        if (old != null && old != shadow) {
            old.p();
        }
    }

    void free() {
        if (shadow != null) {
            shadow.p();
        }
        model.p();
        cache.p();
    }
}
