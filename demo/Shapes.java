/**
 * The meshes of the things in the valley. The eye is always above their feet, so a part that rests on another can
 * simply take a later layer.
 */
final class Shapes {
    /** The label of the windmill's sails, which lie evenly around their hub. */
    static final int SAILS = 1;
    static final int CHIMNEY_TOP = 232;

    private Shapes() {}

    static Mesh pine(int tiers, int hue) {
        Mesh mesh = new Mesh().paint(Material.WOOD, 4, 3, 36).lathe(5, 10, 0, 7, 50).roughness(0.22);
        for (int tier = 0; tier < tiers; tier++) {
            int radius = 62 - 40 * tier / tiers;
            mesh.layer(1 + tier).paint(Material.LEAVES, hue - tier / 2, 3, 26 + 4 * tier);
            mesh.at(0, 32 + 34 * tier, 0, 0, 25 * tier).lathe(9, radius, 0, 0, 76);
        }
        return mesh;
    }

    static Mesh maple(int hue, int lightness) {
        Mesh mesh = new Mesh().paint(Material.WOOD, 4, 3, 40).lathe(6, 16, 0, 9, 16, 8, 80);
        mesh.layer(1).roughness(0.2);
        for (int bough = 0; bough < 5; bough++) {
            mesh.paint(Material.LEAVES, hue + bough % 2, 5, lightness);
            ball(mesh.at(40, 100 + bough % 2 * 18, 0, 0, 20 + 72 * bough), 46);
        }
        return ball(mesh.layer(2).paint(Material.LEAVES, hue + 1, 5, lightness + 8).at(0, 160, 0), 54);
    }

    static Mesh boulders() {
        Mesh mesh = new Mesh().paint(Material.PLASTER, 40, 0, 44).roughness(0.3);
        return stone(stone(mesh.at(-14, 0, 6), 36).at(36, 0, -22), 18);
    }

    static Mesh cottage() {
        Mesh mesh = new Mesh().paint(Material.PLASTER, 5, 1, 127).prism(80, Mesh.rectangle(-116, 0, 116, 100));
        for (int side = 0; side < 4; side++) {
            boolean gable = side % 2 == 1;
            int half = gable ? 80 : 116;
            mesh.at(0, 0, gable ? -116 : -80, 0, 90 * side).layer(1);
            mesh.paint(Material.BRICKS, 5, 0, 70).panel(Mesh.rectangle(-half, 0, half, 24));
            mesh.paint(Material.WOOD, 4, 3, 30).panel(Mesh.rectangle(-half, 24, 8 - half, 100));
            mesh.panel(Mesh.rectangle(half - 8, 24, half, 100));
            for (int x = gable ? 0 : -64; x <= 64; x += 128) {
                window(mesh, x, 40, 2);
            }
        }
        mesh.at(0, 0, -80).layer(2).paint(Material.WOOD, 30, 3, 44).panel(doorway(20, 76));

        mesh.at(0, 96, 0, 0, 90).layer(4).paint(Material.SHINGLES, 2, 4, 64).prism(126, -96, 0, 96, 0, 0, 104);
        for (int turn = 90; turn < 360; turn += 180) {
            mesh.at(0, 96, -126, 0, turn).layer(5).paint(Material.WOOD, 5, 3, 64).panel(-82, 0, 82, 0, 0, 89);
            window(mesh, 0, 16, 6);
        }
        return mesh.at(0, 0, 0).layer(8).paint(Material.BRICKS, 5, 0, 80)
                .prism(13, Mesh.rectangle(-16, 186, 16, CHIMNEY_TOP));
    }

    static Mesh windmill() {
        Mesh mesh = new Mesh().layer(1).paint(Material.BRICKS, 4, 0, 112).lathe(8, 84, 0, 76, 90, 54, 290);
        mesh.layer(2).paint(Material.SHINGLES, 2, 4, 60).lathe(8, 66, 284, 52, 326, 0, 372);
        for (int turn = 0; turn < 360; turn += 90) {
            mesh.at(0, 160, -63, 0, turn).paint(Material.LAMPLIGHT, 0, 0, 0).panel(doorway(9, 30));
        }
        mesh.at(0, 0, -76).paint(Material.WOOD, 4, 3, 34).panel(doorway(20, 72));
        mesh.layer(Mesh.BY_DEPTH).at(0, 306, -78).prism(20, Mesh.rectangle(-7, -7, 7, 7)).label(SAILS);
        for (int tilt = 0; tilt < 360; tilt += 90) {
            mesh.at(0, 306, -104, tilt, 0);
            // Short pieces sort better against the tower than long ones.
            for (int from = 0; from < 210; from += 35) {
                mesh.transparency(0).paint(Material.WOOD, 4, 3, 34).prism(3, Mesh.rectangle(-4, from, 4, from + 35));
                if (from > 0) {
                    mesh.prism(1, Mesh.rectangle(4, from + 32, 52, from + 35));
                    mesh.transparency(24).paint(Material.PLASTER, 2, 1, 127);
                    mesh.prism(0, Mesh.rectangle(4, from, 52, from + 32));
                }
            }
        }
        return mesh;
    }

    static Mesh campFire() {
        Mesh mesh = new Mesh().roughness(0.3).paint(Material.PLASTER, 5, 0, 44);
        for (int turn = 0; turn < 360; turn += 36) {
            stone(mesh.at(48, 0, 0, 0, turn), 15);
        }
        mesh.roughness(0).paint(Material.WOOD, 3, 3, 24);
        for (int turn = 0; turn < 360; turn += 72) {
            mesh.at(28, 2, 0, -35, turn).lathe(5, 5, 0, 4, 42);
        }
        mesh.paint(Material.WOOD, 5, 3, 48);
        for (int turn = -15; turn < 300; turn += 115) {
            mesh.at(-45, 12, 125, 90, turn).lathe(7, 0, 0, 13, 0, 13, 45, 13, 90, 0, 90);
        }
        return mesh.at(0, 40, 0).layer(1).paint(null, 3, 7, 60).glow(130);
    }

    static Mesh crystal() {
        Mesh mesh = new Mesh().paint(Material.PLASTER, 40, 0, 40).roughness(0.2).lathe(8, 66, 0, 50, 18, 0, 22);
        mesh.roughness(0).layer(1).transparency(90).paint(Material.PLASTER, 33, 6, 110);
        mesh.at(0, 18, 0, 4, 10).lathe(6, 14, 0, 26, 116, 0, 160);
        for (int shard = 0; shard < 5; shard++) {
            int length = 56 + shard * 2 % 5 * 11;
            mesh.paint(Material.PLASTER, 36 + 3 * shard, 6, 120).at(24, 18, 0, 26, 72 * shard);
            mesh.lathe(5, 8, 0, 15, length - 22, 0, length);
        }
        return mesh.at(0, 90, 0).layer(2).paint(null, 37, 6, 40).glow(120);
    }

    static Mesh boat() {
        Mesh mesh = new Mesh().paint(Material.WOOD, 2, 4, 50).prism(20, -56, 0, 44, 0, 74, 22, -64, 22);
        mesh.layer(1).paint(Material.WOOD, 5, 3, 40).lathe(4, 3, 22, 3, 170);
        mesh.paint(Material.PLASTER, 5, 1, 127).prism(0, -64, 36, -3, 36, -3, 166);
        return mesh.paint(Material.PLASTER, 1, 6, 90).prism(0, 3, 36, 68, 28, 3, 146);
    }

    private static Mesh ball(Mesh mesh, int radius) {
        int ring = radius * 7 / 10;
        return mesh.lathe(7, 0, -ring, ring, -ring, radius, -radius / 6, ring + 4, ring - 4, 0, radius - 4);
    }

    private static Mesh stone(Mesh mesh, int radius) {
        return mesh.lathe(6, radius * 9 / 10, 0, radius, radius / 2, radius * 6 / 10, radius, 0, radius * 11 / 10);
    }

    /** A frame in this layer, and four lit panes in the next. */
    private static void window(Mesh mesh, int x, int sill, int layer) {
        mesh.layer(layer).paint(Material.WOOD, 4, 3, 30).panel(Mesh.rectangle(x - 19, sill, x + 19, sill + 38));
        mesh.layer(layer + 1).paint(Material.LAMPLIGHT, 0, 0, 0);
        for (int pane = 0; pane < 4; pane++) {
            int left = x - 15 + pane % 2 * 17;
            int bottom = sill + 4 + pane / 2 * 17;
            mesh.panel(Mesh.rectangle(left, bottom, left + 13, bottom + 13));
        }
    }

    private static int[] doorway(int half, int top) {
        int arch = half / 2;
        return new int[] {-half, 0, half, 0, half, top - arch, arch, top, -arch, top, -half, top - arch};
    }
}
