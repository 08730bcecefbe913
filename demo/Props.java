import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Everything that stands on the landscape. Each prop has a square of tiles to itself, and is drawn among them. */
final class Props {
    private static final int TILE = Landscape.TILE;
    private static final int CENTRE = Landscape.CENTRE;
    private static final int CLEARING_RADIUS = 880;
    /** Trees any farther from the centre would reach the far distance and vanish there. */
    private static final int WOODS_RADIUS = 1900;
    private static final int FLAMES = 64;

    private final w toolkit;
    private final g pool;
    private final fa ground;
    private final qa matrix = new qa();
    private final List<xa> models = new ArrayList<>();
    private final Prop[][] onTile = new Prop[Landscape.TILES][Landscape.TILES];
    private final Windmill windmill;
    private final Prop[] animated;

    Props(w toolkit, g pool, fa ground) {
        this.toolkit = toolkit;
        this.pool = pool;
        this.ground = ground;
        matrix.pa();

        windmill = new Windmill(toolkit, build(Shapes.windmill()), ground, Landscape.MILL_X, Landscape.MILL_Z);
        Prop hearth = standing("camp fire", build(Shapes.campFire()), Landscape.FIRE_X, Landscape.FIRE_Z);
        Prop cottage = standing("cottage", build(Shapes.cottage()), Landscape.COTTAGE_X, Landscape.COTTAGE_Z);
        hearth = new Fire(toolkit, hearth, 0, 0, FLAMES);
        cottage = new Fire(toolkit, cottage, Shapes.CHIMNEY_TOP, Mesh.LAST_LAYER, 0);
        animated = new Prop[] {windmill, hearth, cottage};
        // A glow spills over the ground around its model, so it takes more tiles than the model stands on.
        occupy(windmill, 3);
        add(hearth, 4);
        add(cottage, 2);
        add(standing("crystal", build(Shapes.crystal()), CENTRE + 3 * TILE / 2, CENTRE - 3 * TILE / 2), 3);
        add(standing("boat", build(Shapes.boat()), CENTRE + 4 * TILE, CENTRE + 3 * TILE), 2);
        plantWoods();
    }

    void animate(double seconds, Camera camera) {
        for (Prop prop : animated) {
            prop.animate(seconds, camera);
        }
    }

    /** Returns the prop that is to be drawn right after this tile, or null. */
    Prop after(int tileX, int tileZ, Camera camera) {
        Prop prop = onTile[tileX][tileZ];
        // A prop waits for its tile nearest the eye, or that one would be painted over its foot.
        int nearerX = tileX + Integer.signum(camera.x / TILE - tileX);
        int nearerZ = tileZ + Integer.signum(camera.z / TILE - tileZ);
        boolean waits = nearerX != tileX && onTile[nearerX][tileZ] == prop
                || nearerZ != tileZ && onTile[tileX][nearerZ] == prop;
        return waits ? null : prop;
    }

    /** Draws a prop and tells whether it covers this pixel. */
    boolean draw(k context, Prop prop, int x, int y) {
        matrix.U(prop.x, prop.y, prop.z);
        prop.draw(context, matrix);
        return x != Scene.NOWHERE && context.ia(prop.model, x, y, matrix, false);
    }

    void free() {
        windmill.free();
        models.forEach(xa::p);
        matrix.p();
    }

    private void plantWoods() {
        xa[] pines = {build(Shapes.pine(3, 22)), build(Shapes.pine(4, 25)), build(Shapes.pine(5, 23))};
        xa[] maples = {build(Shapes.maple(2, 60)), build(Shapes.maple(5, 62)), build(Shapes.maple(14, 36))};
        xa boulders = build(Shapes.boulders());
        for (int x = TILE / 2; x < 2 * CENTRE; x += TILE) {
            for (int z = TILE / 2; z < 2 * CENTRE; z += TILE) {
                Material soil = Landscape.material(x, z);
                double fromCentre = Math.hypot(x - CENTRE, z - CENTRE);
                double luck = Math.abs(Noise.random(x, z));
                double density = fromCentre < CLEARING_RADIUS || fromCentre > WOODS_RADIUS
                        ? 0 : 0.5 + 0.4 * Noise.fractal(x / 500.0, z / 500.0, Landscape.TILES, 1);
                int kind = (int) (luck * 1000) % pines.length;
                if (soil == Material.MOSS && luck < 1.3 * density) {
                    plant(standing("pine", pines[kind], x, z));
                } else if (soil == Material.GRASS && luck < density) {
                    plant(standing("maple", maples[kind], x + TILE / 2, z + TILE / 2));
                } else if (soil == Material.GRASS && luck > 0.92 && fromCentre < WOODS_RADIUS) {
                    plant(standing("boulders", boulders, x, z));
                }
            }
        }
    }

    private xa build(Mesh mesh) {
        xa model = mesh.build(toolkit, pool);
        models.add(model);
        return model;
    }

    private Prop standing(String name, xa model, int x, int z) {
        return new Prop(name, model, x, ground.ca(x, z), z);
    }

    /** Adds a tree or a rock where it fits. Two props side by side are in a sure order only if both are narrow. */
    private void plant(Prop prop) {
        int tilesAcross = isWide(prop) ? 2 : 1;
        int firstX = firstTile(prop.x, tilesAcross);
        int firstZ = firstTile(prop.z, tilesAcross);
        for (int x = firstX - 1; x <= firstX + tilesAcross; x++) {
            for (int z = firstZ - 1; z <= firstZ + tilesAcross; z++) {
                if (onTile[x][z] != null && (isWide(prop) || isWide(onTile[x][z]))) {
                    return;
                }
            }
        }
        add(prop, tilesAcross);
    }

    /** Adds a prop whose shadow never moves. */
    private void add(Prop prop, int tilesAcross) {
        occupy(prop, tilesAcross);
        prop.castShadow(ground, null).p();
    }

    private void occupy(Prop prop, int tilesAcross) {
        int firstX = firstTile(prop.x, tilesAcross);
        int firstZ = firstTile(prop.z, tilesAcross);
        for (int x = firstX; x < firstX + tilesAcross; x++) {
            Arrays.fill(onTile[x], firstZ, firstZ + tilesAcross, prop);
        }
    }

    private static boolean isWide(Prop prop) {
        return prop.model.k() > TILE / 2;
    }

    private static int firstTile(int middle, int tilesAcross) {
        return (middle - (tilesAcross - 1) * TILE / 2) / TILE;
    }
}
