// Random grounds with random histories must draw exactly as the plain model does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ground/overheadmap.h"
#include "ground/plainground.h"
#include "raster/triangles.h"
#include "support/emulation.h"
#include "support/fakeclient.h"
#include "support/restlesspool.h"
#include "support/seeded.h"

namespace velk {
namespace {

// Plays the same random history to two grounds, the real one and the plain model, and demands the
// same triangle count and the same pixels from both. A ground's shape, camera, fog and changes
// come from one generator seeded per ground, so a failing seed can be replayed, and an extra draw
// from it alters whatever follows. Each value is drawn once and then handed to both sides. The two
// share one toolkit, whose target, clip and camera are set before drawing. Textures are served on
// request, while the pool's blocks are being moved.
constexpr u32 SEEDS = 120, FRAMES = 8, CHANGES_PER_FRAME = 8;
constexpr i32 FRAME_WIDTH = 96, FRAME_HEIGHT = 72;

// Each ground has textures of its own, so that they arrive while it is built and drawn. Of these, the last two have no
// texels, and the very last no descriptor either.
constexpr i32 TEXTURES_PER_GROUND = 7;

// The descriptor follows from the id alone, so the two handlers that serve textures agree on it
// however often they are asked. The braces fix the order of the draws.
texturedesc descof(u16 id) {
    seeded random(id * u64(0x9E3779B9));
    return {.tint = u8(random.oneof({0, 40, 255})),
            .brightness = u8(random.oneof({0, 30, 255})),
            .opaque = true,
            .texelalpha = random.onein(5),
            .kind = u8(random.oneof({0, 6, 4, 8})),
            .spare = i32(random.next())};
}

// A cleared vector may keep its storage, so an absent array is passed as a default span, whose
// pointer is null. Otherwise the span points into the vector, which must outlive the call.
std::span<const i32> orabsent(const std::vector<i32>& values) {
    return values.empty() ? std::span<const i32>() : values;
}

// A real ground and a plain one, to which the same things happen.
class twins {
public:
    // The light, ambient and shadow shift are set before either ground is constructed, which is
    // why both are optionals filled here. The real one is told the tile size, the model its shift:
    // 128 and 7, for example.
    twins(testtoolkit& tk, memorypool& pool, u32 seed)
        : tk(tk), random(seed * u64(0x9E3779B9)), firsttexture(i32(seed) * TEXTURES_PER_GROUND) {
        // A tile has size >> shadowshift cells a side: 512 >> 3 gives 64, and the extreme 32 >> 5
        // still gives 1, never 0.
        tk.shadowshift = random.oneof({3, 3, 2, 4, 5});
        tk.setlight(random.next() | 0x808080, 0.7F, 1.2F, {random.real(-1, 1), -1, random.real(-1, 1)});
        tk.ambient = random.real(0.8F, 1.6F);
        // Vertices number one more than tiles on each side, so a width of 3 needs 16 of them.
        const std::size_t vertices = std::size_t(width + 1) * (width + 1);
        const std::vector<i32> heights = numbers(vertices, -size / 3, size / 8), shading = numbers(vertices, -150, 150);
        const u32 flags = random.oneof<u32>({0, 0x8, 0x10, 0x10, 0x18, 0x18, 0x20, 0x38});
        real.emplace(tk, pool, width, heights, shading, size, flags);
        model.emplace(tk, width, heights, shading, shift, flags);
        // Shades are raised before the first tile is built, and change() leaves them alone.
        for (i32 i = 0; i < width * width; i++) raiseshade();
        for (i32 i = 0; i < width * width; i++) {
            // About one tile in ten stays unbuilt, so that drawing and shadows meet gaps too; a
            // later change may fill one.
            if (!random.onein(10)) buildtile(i / width, i % width);
        }
    }

    // Shadows are added three times as often as they are removed, and lights twice as often, so
    // both pile up over the frames. A tile may be built again over an old one.
    void change() {
        const i32 x = random.between(0, width - 1), z = random.between(0, width - 1);
        switch (random.between(0, 9)) {
            case 0: return buildtile(x, z);
            case 1:
            case 2: return addlight();
            case 3: return removelight();
            case 4:
            case 5: return setlightintensities();
            case 6: return removeshadow();
            default: return addshadow(x, z);
        }
    }

    void compareview() {
        aimcamera();
        tk.setfog(random.next(), !random.onein(4));
        if (random.onein(4)) tk.startheightfog(0, random.next());
        // Both grounds are drawn in the same tile order, since where tiles overlap on the screen
        // the order can decide the pixel.
        const auto everytile = [this](auto draw) {
            for (i32 i = 0; i < width * width; i++) draw(i / width, i % width);
        };
        compare(
            tk.heightfog ? "height fog" : "view", [&] { everytile([&](i32 x, i32 z) { real->drawtile(rc, x, z); }); },
            [&] { everytile([&](i32 x, i32 z) { model->drawtile(x, z); }); });
        // The toolkit is shared, so height fog left on would leak into the map and the next frame.
        tk.endheightfog();
    }

    void comparemap() {
        const i32 left = random.between(-20, 10), top = random.between(-20, 10), scale = random.between(0x600, 0x1800);
        // The map may start outside the ground or run past it: with a width of 3 and x0 = 1, its
        // columns are 1 to 3, while the tiles end at 2.
        const i32 x0 = random.between(-1, 1), z0 = random.between(-1, 1), rows = width + random.between(-1, 1);
        std::vector<std::vector<u8>> shown(width, std::vector<u8>(rows));
        for (std::vector<u8>& column : shown)
            std::ranges::generate(column, [&] { return random.oneof<u8>({0, 1, 1, 2, 255}); });
        const auto drawreal = [&] {
            overheadmap map(rc, *real, left, top, scale, x0, z0, z0 + rows);
            for (const std::vector<u8>& column : shown) map.drawcolumn(column);
        };
        compare("overhead map", drawreal, [&] { model->drawmap(left, top, scale, x0, z0, shown); });
    }

private:
    // Removal must repeat what was added, so the place and the cells are kept. The origins are
    // read back from the real shadow.
    struct placedshadow {
        std::unique_ptr<shadow> real;
        std::vector<u8> cells;
        i32 x, y, z;
    };

    std::vector<i32> numbers(std::size_t count, i32 low, i32 high) {
        std::vector<i32> values(count);
        for (i32& value : values) value = random.between(low, high);
        return values;
    }

    void raiseshade() {
        const i32 x = random.between(0, width), z = random.between(0, width);
        const i32 to = random.between(-10, random.onein(8) ? 300 : 50);
        real->raiseshade(x, z, to);
        model->raiseshade(x, z, to);
    }

    // Two halves, a fan, or loose faces that may overlap, face away and leave corners unused.
    void shapetile(plain::tileinput& in) {
        // Half of the offsets are quarters of a tile (0, 32, 64, 96 or 128 for size 128), so
        // corners often coincide or lie on the tile's edge.
        const auto offset = [&] { return random.onein(2) ? random.between(0, 4) * size / 4 : random.between(0, size); };
        const i32 t = size, x = offset(), z = offset();
        switch (random.between(0, 3)) {
            // Every three entries are one face. These halves share the diagonal from (t, 0) to (0,
            // t), those of case 2 the one from (0, 0) to (t, t).
            case 0: in.x = {0, t, 0, t, t, 0}, in.z = {0, 0, t, 0, t, t}; break;
            // Four faces meet at (x, z), which may itself lie on an edge or a corner and so leave
            // some of them without area.
            case 1: in.x = {0, t, x, t, x, t, x, t, 0, 0, 0, x}, in.z = {0, 0, z, t, z, 0, z, t, t, t, 0, z}; break;
            case 2: in.x = {0, t, t, 0, t, 0}, in.z = {0, 0, t, 0, t, t}; break;
            default:
                for (i32 i = 3 * random.between(1, 10); i > 0; i--) {
                    in.x.push_back(offset());
                    in.z.push_back(offset());
                }
        }
    }

    void paintface(plain::tileinput& in, bool maponly) {
        // Half the time the first corner's value is repeated for the other two, as faces with
        // three independent values would seldom be uniform.
        const auto three = [&](std::vector<i32>& to, auto pick) {
            const bool alike = random.onein(2);
            for (int k = 0; k < 3; k++) to.push_back(k > 0 && alike ? i32(to.back()) : pick());
        };
        const auto hsl = [&] { return random.onein(8) ? -1 : random.between(0, 0xFFFF); };
        const bool unscaled = random.onein(4);
        three(in.colour, [&] { return maponly ? -1 : hsl(); });
        three(in.mapcolour, hsl);
        // Three times in four the pick is among the five textures with texels. For seed 2 these
        // are 14 to 18, while 19 and 20 come up only in the remaining quarter.
        three(in.texture, [&] {
            return random.onein(10) ? -1
                                    : firsttexture + random.between(0, random.onein(4) ? TEXTURES_PER_GROUND - 1
                                                                                       : TEXTURES_PER_GROUND - 3);
        });
        three(in.scale, [&] {
            return unscaled ? size : random.oneof({0, size, size / 2, size * 4, random.between(3, 700)});
        });
    }

    void buildtile(i32 x, i32 z) {
        plain::tileinput in;
        shapetile(in);
        const bool maponly = random.onein(15);
        while (in.colour.size() < in.x.size()) paintface(in, maponly);
        in.lift = numbers(in.x.size(), -size / 8, size / 8);
        in.depth = numbers(in.x.size(), 0, random.oneof({0, 60, 60, 300}));
        // Each optional array is dropped independently of the others; x, z, colour and texture
        // must stay.
        for (std::vector<i32>* const optional : {&in.lift, &in.depth, &in.mapcolour, &in.scale}) {
            if (random.onein(3)) optional->clear();
        }
        in.depthcolour = random.next() & RGB_MASK;
        in.depthscale = random.oneof<u32>({0, 50, 255, 400});
        in.castshadow = !random.onein(4);
        real->buildtile(x, z,
                        {in.x, orabsent(in.lift), in.z, orabsent(in.depth), in.colour, orabsent(in.mapcolour),
                         in.texture, orabsent(in.scale), in.depthcolour, in.depthscale, in.castshadow});
        model->buildtile(x, z, in);
    }

    void addlight() {
        // With only three keys, lights often share one, and a removal may find several or none.
        const i32 key = random.between(0, 2), radius = random.between(size, 4 * size);
        const i32 x = random.between(0, width * size), y = random.between(-size, 0),
                  z = random.between(0, width * size);
        const u32 colour = random.next() & RGB_MASK;
        const std::vector<i32> sides = numbers(81, random.between(0, 1), random.oneof({1, 5, 5}));
        real->addlight(key, x, y, z, radius, colour, sides);
        model->addlight(key, x, y, z, radius, colour, sides);
    }

    void removelight() {
        const i32 key = random.between(0, 2);
        real->removelight(key);
        model->removelight(key);
    }

    void setlightintensities() {
        // One value for each light there can be: 8 frames of 8 changes add at most 64 lights.
        std::vector<float> values(FRAMES * CHANGES_PER_FRAME);
        for (float& value : values) value = random.real(0, 1.3F);
        real->setlightintensities(values);
        model->setlightintensities(values);
    }

    void addshadow(i32 tilex, i32 tilez) {
        shadowslot slot;
        real->makeshadow(tilex, tilez, slot);
        std::vector<u8> cells;
        // A tile that casts no shadow leaves made null and cells empty, which must match the
        // model's empty answer.
        if (slot.made) {
            const grid<u8> made = slot.made->cells();
            cells.assign(made.row(0), made.row(made.height));
        }
        ASSERT_EQ(cells, model->makeshadow(tilex, tilez)) << "the shadow of tile " << tilex << ", " << tilez;
        if (!slot.made) return;
        // The origins are changed only after the cells were compared, and must then stay as they
        // are until the shadow is removed.
        slot.made->originx = random.between(-3, 3);
        slot.made->originz = random.between(-3, 3);
        const i32 x = random.between(-size, width * size), y = random.between(-size / 2, 0),
                  z = random.between(-size, width * size);
        real->addshadow(x, y, z, *slot.made);
        model->changeshadow(x, y, z, cells, slot.made->originx, slot.made->originz, 1);
        // The list takes over ownership here, after the last use of the slot.
        shadows.push_back({std::move(slot.fresh), cells, x, y, z});
    }

    // Now and then a shadow stays in the list and is removed twice, which wraps the counts.
    void removeshadow() {
        if (shadows.empty()) return;
        const auto s = shadows.begin() + random.between(0, i32(shadows.size()) - 1);
        real->removeshadow(s->x, s->y, s->z, *s->real);
        model->changeshadow(s->x, s->y, s->z, s->cells, s->real->originx, s->real->originz, -1);
        // A count of 0 lowered once more becomes 255, and both grounds must wrap alike.
        if (!random.onein(5)) shadows.erase(s);
    }

    // From above, with the near plane and the fog now and then cutting through the ground.
    void aimcamera() {
        const float extent = float(width * size);
        const vec3f middle = {extent / 2, 0, extent / 2};
        // Up is negative y. The z part is at least 0.1, so the view is never parallel to the up
        // vector, for which there is no defined lookat.
        const vec3f away = vec3f{random.real(-1, 1), random.real(-1.2F, -0.5F), random.real(0.1F, 1)} * extent;
        const float distance = std::sqrt(dot(away, away));
        camera.set(matrix::lookat(middle + away, middle, {0, 1, 0}));
        tk.camera = camera;
        // A near plane at this distance passes through the middle of the ground.
        tk.near = random.onein(6) ? distance : 10;
        tk.far = distance + random.real(-250, 600);
        // This cancels the distance: the ground's extent, seen from there, covers about 70 to 160
        // pixels of a frame 96 wide.
        tk.scalex = tk.scaley = distance / extent * random.real(70, 160);
    }

    // The pixels, and after them the number of triangles.
    std::vector<u32> render(const rect& clip, const std::function<void()>& draw) {
        std::vector<u32> pixels(std::size_t(FRAME_WIDTH) * FRAME_HEIGHT, 0x80604020);
        targetimage image(pixels.data(), FRAME_WIDTH, FRAME_HEIGHT);
        tk.settarget(&image);
        tk.setclip(clip);
        // The counter is global, so it starts from zero for each of the two renderings.
        trianglecount = 0;
        draw();
        pixels.push_back(trianglecount);
        return pixels;
    }

    void compare(const char* what, const std::function<void()>& drawreal, const std::function<void()>& drawmodel) {
        // The clip is drawn once and used for both renderings.
        const rect clip = {random.between(0, 9), random.between(0, 9), FRAME_WIDTH - random.between(0, 9),
                           FRAME_HEIGHT};
        const std::vector<u32> got = render(clip, drawreal), wanted = render(clip, drawmodel);
        // The count is checked first, as a missing or extra face may leave no trace in the pixels.
        ASSERT_EQ(got.back(), wanted.back()) << "triangles in the " << what;
        const auto [a, b] = std::ranges::mismatch(got, wanted);
        // The index runs row by row: pixel 200 is column 8 of row 2.
        ASSERT_TRUE(a == got.end()) << what << ", tile size " << size << ", pixel " << a - got.begin() << ": "
                                    << std::hex << *a << " instead of " << *b;
    }

    testtoolkit& tk;
    seeded random;
    const i32 firsttexture;
    // These initialisers draw from random, so they must be declared after it, and size after
    // shift.
    const i32 shift = random.oneof({7, 7, 7, 7, 5, 6, 9}), size = 1 << shift, width = random.between(2, 5);
    ownedmatrix camera;
    rendercontext rc{tk, 0, 256};
    std::optional<ground> real;
    std::optional<plain::ground> model;
    std::vector<placedshadow> shadows;
};

// The handlers keep references to the toolkit and the pool, so both must outlive them. Moving the
// blocks at each request makes pointers held across a texture lookup go stale.
void servetextures(testtoolkit& tk, restlesspool& pool) {
    tk.fake().ondesc = [&](u16 id) {
        pool.moveblocks();
        if (id % TEXTURES_PER_GROUND == TEXTURES_PER_GROUND - 1) return false;
        tk.textures->setdesc(id, descof(id));
        return true;
    };
    tk.fake().ontexture = [&](u16 id) {
        pool.moveblocks();
        if (id % TEXTURES_PER_GROUND >= TEXTURES_PER_GROUND - 2) return false;
        std::vector<u32> texels(TEXTURE_TEXELS);
        // Seeded by the id, the texels come out the same whenever the texture is loaded again.
        std::ranges::generate(texels, [random = seeded(id)]() mutable { return random.next(); });
        tk.textures->set(id, descof(id), texels);
        return true;
    };
}

TEST(randomgrounds, drawastheplainmodeldoes) {
    testtoolkit tk;
    restlesspool restless(tk);
    memorypool roomy(tk, 1 << 22);
    servetextures(tk, restless);
    // A failed assertion leaves only the helper it stands in, so both loops have to ask for
    // failures themselves.
    for (u32 seed = 0; seed < roundsof(SEEDS) && !HasFailure(); seed++) {
        // Odd seeds build in the restless pool, even ones in the roomy pool.
        twins grounds(tk, seed % 2 ? restless : roomy, seed);
        for (u32 frame = 0; frame < FRAMES && !HasFailure(); frame++) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", frame " + std::to_string(frame));
            grounds.compareview();
            // Comparing comes before changing, so frame 0 shows the ground as built; the map is
            // compared in frames 0 and 4.
            if (frame % 4 == 0) grounds.comparemap();
            for (u32 i = 0; i < CHANGES_PER_FRAME; i++) grounds.change();
        }
    }
}

}  // namespace
}  // namespace velk
