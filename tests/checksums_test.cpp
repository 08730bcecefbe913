// The same input gives the same bits on every platform and with every instruction set.
//
// The expected values are what the library gave on Linux x86-64. They pin that equality and say nothing about whether
// the pixels are right, which the comparisons with the plain models do. When a formula changes on purpose, take the new
// values from Linux; script/test-windows must then agree.
//
// No two random numbers are drawn in one expression, unless in braces: compilers differ in the order of evaluation.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ground/overheadmap.h"
#include "model/model.h"
#include "sprite/sprite.h"
#include "support/everyisa.h"
#include "support/fakeclient.h"
#include "support/seeded.h"
#include "toolkit/palette.h"

namespace velk {
namespace {

constexpr i32 WIDTH = 200, HEIGHT = 150;
constexpr u32 BACKGROUND = 0xFF405060;
constexpr i32 TILES = 8, TILE_SIZE = 128, EXTENT = TILES * TILE_SIZE;
constexpr i32 TEXTURES = 12;
constexpr u32 SCENES = 6;

// FNV-1a.
class checksum {
public:
    template <class Range>
    checksum& add(const Range& items) {
        // Hashing the bytes, not the items, makes a difference in a single bit count. The bytes of
        // an item are taken in memory order.
        for (const std::byte b : std::as_bytes(std::span(items))) value = (value ^ u8(b)) * 16777619;
        return *this;
    }

    // This is the running state as well as the result, so calls to add can be chained and one sum
    // can cover several scenes.
    u32 value = 2166136261;
};

// One random landscape with its camera, lights and textures. All that varies comes from one
// generator, so the order in which members and methods draw numbers is part of the expected
// values: one more or one fewer draw changes everything after it.
class scene {
public:
    // One is added so that seed 0 does not give the generator a zero.
    explicit scene(u32 seed) : random((seed + 1) * u64(0x9E3779B9)) {
        tk.settarget(&image);
        tk.camera = camera;
        const vec3f away = {random.real(-500, 500), random.real(-600, -300), random.real(300, 600)};
        camera.set(matrix::lookat(MIDDLE + away, MIDDLE, {0, 1, 0}));
        tk.scalex = tk.scaley = 200;
        // The camera is about 424 to 985 units from the middle, so on odd seeds a near plane at
        // 450 can cut through the scene.
        tk.near = seed % 2 ? 450 : 50;
        tk.far = 1100;
        // Seeds 0 and 3 pass false here and the other four pass true, so both settings are
        // covered.
        tk.setfog(random.next(), seed % 3 != 0);
        tk.setlight(0xFFF0D0, 0.7F, 1.2F, {random.real(-1, 1), -1, random.real(-1, 1)});
        tk.setlights(1, std::array{EXTENT / 2, -200, EXTENT / 2, 400, 0xFF8040}, std::array{0.8F});
        for (u16 id = 0; id < TEXTURES; id++) addtexture(id);
        land.emplace(tk, pool, TILES, heights, heights, TILE_SIZE, GROUND_SHADOWMAP | GROUND_TRANSLUCENT);
    }

    void drawterrain() {
        for (i32 i = 0; i < TILES * TILES; i++) buildtile(i / TILES, i % TILES);
        // A radius of 384 about 512 reaches from 128 to 896, which is tiles 1 to 7 on each axis.
        // That is 49 tiles, so 81 sides are more than enough.
        land->addlight(0, EXTENT / 2, -100, EXTENT / 2, 3 * TILE_SIZE, 0x40C0FF, std::vector<i32>(81, 1));
        land->setlightintensities(std::array{0.9F});
        shadowslot slot;
        // The model is a temporary that is gone after this statement, so the shadow in the slot
        // has to outlive it.
        anymodel()->getshadow(slot);
        land->addshadow(EXTENT / 2, 0, EXTENT / 2, *slot.made);
        for (i32 i = 0; i < TILES * TILES; i++) land->drawtile(rc, i / TILES, i % TILES);

        overheadmap map(rc, *land, 2, 2, 0x680, 0, 0, TILES);
        for (i32 x = 0; x < TILES; x++) map.drawcolumn(std::vector<u8>(TILES, 1));
    }

    void drawmodels() {
        // Zero leaves the model unfitted. Each round makes a new model, so the two rounds of
        // FIT_TILT differ in shape and place.
        for (const i32 fit : {0, FIT_DRAPE, FIT_BEND, FIT_TILT, FIT_TILT}) {
            const std::unique_ptr<model> m = anymodel();
            // From 256 to 768, the middle half of the land on both axes.
            const std::vector<i32> place = numbers(2, EXTENT / 4, 3 * EXTENT / 4);
            m->rotatewithnormals(AXIS_Y, random.between(0, ANGLE_MASK));
            if (fit != 0) m->fittoground(*land, fit, 0x6060, nullptr, place[0], 0, place[1]);
            matrix placement = matrix::rotation(AXIS_Z, random.between(-999, 999));
            placement.settranslation(vec3f::of(place[0], 0, place[1]));
            m->draw(placement, rc);
        }
    }

    void drawsprites() {
        const std::vector<u32> words = numbers<u32>(SPRITE_SIDE * SPRITE_SIDE, INT32_MIN, INT32_MAX);
        const std::vector<u8> indices = numbers<u8>(SPRITE_SIDE * SPRITE_SIDE, 0, 15);
        std::vector<u32> keyed = words;
        // A word for which onein holds keeps its random top byte; the others get 255 there.
        for (u32& word : keyed) word |= random.onein(4) ? 0 : 0xFF000000;
        const arrayrows<u32> argb = {words, 0, SPRITE_SIDE}, rgb = {keyed, 0, SPRITE_SIDE};
        const arrayrows<u8> bytes = {indices, 0, SPRITE_SIDE};
        // The indices run from 0 to 15, so the first 16 words are a full palette for them.
        drawsprite<sprite_8, asm_sprite_8>(std::span(words).first(16), bytes);
        drawsprite<sprite_24, asm_sprite_24>(rgb);
        drawsprite<sprite_32, asm_sprite_32>(argb);
    }

    // The target image holds a pointer into this vector, so it must be declared before the image
    // and never be resized.
    std::vector<u32> pixels = std::vector<u32>(std::size_t(WIDTH) * HEIGHT, BACKGROUND);

private:
    static constexpr vec3f MIDDLE = {EXTENT / 2.0F, 0, EXTENT / 2.0F};
    static constexpr i32 SPRITE_SIDE = 21;

    // Draws the values one by one, in order. The cast wraps what does not fit: -1 becomes 65535 as
    // a u16, and the full i32 range gives any u32.
    template <class T = i32>
    std::vector<T> numbers(i32 count, i32 low, i32 high) {
        std::vector<T> values(count);
        for (T& value : values) value = T(random.between(low, high));
        return values;
    }

    void addtexture(u16 id) {
        // Braces fix the order of the draws from left to right, so moving a field would change the
        // sums. Ids 1, 5 and 9 are not opaque, and 2, 6 and 10 have texel alpha.
        const texturedesc desc = {.tint = u8(random.next()),
                                  .opaque = id % 4 != 1,
                                  .texelalpha = id % 4 == 2,
                                  .kind = u8(id),
                                  .spare = i32(random.next()),
                                  .blendtype = random.oneof({TEXBLEND_MODULATE, TEXBLEND_ADD, TEXBLEND_SUBTRACT}),
                                  .wrapu = random.onein(2),
                                  .wrapv = random.onein(2)};
        tk.textures->set(id, desc, numbers<u32>(TEXTURE_TEXELS, INT32_MIN, INT32_MAX));
    }

    void buildtile(i32 x, i32 z) {
        constexpr i32 T = TILE_SIZE, CORNERS = 6;
        const std::vector<i32> xs = {0, T, 0, T, T, 0}, zs = {0, 0, T, 0, T, T};
        // Each declarator is evaluated in full before the next, so two of them may draw numbers in
        // one declaration.
        const std::vector<i32> colours = numbers(CORNERS, 0, 0xFFFF), depths = numbers(CORNERS, 0, 60);
        const std::vector<i32> scales = numbers(CORNERS, T / 2, 4 * T);
        // At most 9, so that with the 2 that may be added the highest id is 11, the last texture.
        // A corner with -1 has no texture.
        const i32 first = random.between(-1, TEXTURES - 3);
        const std::vector<i32> textures = numbers(CORNERS, first, first + random.between(0, 2));
        land->buildtile(x, z, {xs, {}, zs, depths, colours, {}, textures, scales, 0x203080, 255, true});
    }

    // Loose faces, with a texture space of every type.
    std::unique_ptr<model> anymodel() {
        constexpr i32 VERTICES = 24, FACES = 40, SPACES = 4;
        const auto x = numbers(VERTICES, -120, 120), y = numbers(VERTICES, -260, 0), z = numbers(VERTICES, -120, 120);
        // The three ranges do not overlap, so no face uses a vertex twice.
        const auto a = numbers<u16>(FACES, 0, 7), b = numbers<u16>(FACES, 8, 15), c = numbers<u16>(FACES, 16, 23);
        const auto types = numbers<u8>(FACES, 0, 1), spaces = numbers<u8>(FACES, 0, SPACES - 1);
        const auto colours = numbers<u16>(FACES, 0, 0xFFFF), textures = numbers<u16>(FACES, -1, TEXTURES - 1);
        std::vector<u8> alphas(FACES);
        for (u8& alpha : alphas) alpha = random.oneof<u8>({0, 0, 70, 180});
        const std::vector<i8> kinds = {SPACE_PLANAR, SPACE_CYLINDRICAL, SPACE_CUBE, SPACE_SPHERICAL};
        const std::vector<i16> p0 = {0, 9000, -200, 31000}, p1 = {8, 20000, 30000, -700}, p2 = {16, -15000, 4000, 99};
        const auto scales = numbers(SPACES, 2000, 9000), offsets = numbers(SPACES, -300, 300);
        const auto angles = numbers<i8>(SPACES, -128, 127), turns = numbers<i8>(SPACES, 0, 3);

        modelarrays m;
        m.vertexcount = m.boundscount = VERTICES, m.x = x, m.y = y, m.z = z;
        m.facecount = FACES, m.a = a, m.b = b, m.c = c;
        m.types = types, m.alphas = alphas, m.colours = colours, m.textureids = textures, m.facespaces = spaces;
        m.spaces = {SPACES, kinds, p0, p1, p2, scales, scales, scales, angles, turns, offsets, offsets, offsets};
        m.functionmask = FM_TRANSFORM_MASK | FM_TRANSFORM_NORMALS | FM_GETSHADOW;
        m.buildflags = MODELBUILD_POINTLIGHTS;
        m.ambient = 64, m.contrast = 768;
        return std::make_unique<model>(tk, pool, m);
    }

    // A comma fold runs from left to right: the first sprite class is built, drawn and destroyed
    // before the second. The numbers go on from there, so the two are drawn at different places.
    template <class... Sprites, class... Source>
    void drawsprite(const Source&... source) {
        (draweveryway(Sprites(tk, pool, source..., SPRITE_SIDE, SPRITE_SIDE)), ...);
    }

    void draweveryway(const sprite& s) {
        // Called anew for every draw, so each has its own paint.
        const auto how = [&] { return paint{random.between(0, 2), random.next(), random.between(0, 2)}; };
        const std::vector<i32> x = numbers(4, -20, WIDTH - 20), y = numbers(4, -20, HEIGHT - 20);
        const std::vector<i32> size = numbers(2, 9, 70);
        s.draw(x[0], y[0], how());
        s.drawscaled(x[1], y[1], size[0], size[1], how());
        s.drawtiled(x[2], y[2], size[1], size[0], how());
        const auto around = [&](i32 at) { return float(at) + random.real(-50, 50); };
        const parallelogram corners = {around(x[3]), around(y[3]), around(x[3]),
                                       around(y[3]), around(x[3]), around(y[3])};
        s.drawaffine(corners, how());
    }

    // Members are initialised in this order, which the code relies on: the generator comes before
    // the heights that draw from it, and the toolkit before the pool and the context that refer to
    // it.
    seeded random;
    testtoolkit tk;
    memorypool pool{tk, 1 << 20};
    rendercontext rc{tk, 100, 256};
    targetimage image{pixels.data(), WIDTH, HEIGHT};
    ownedmatrix camera;
    const std::vector<i32> heights = numbers((TILES + 1) * (TILES + 1), -60, 20);
    // Optional, so that the constructor can first set up the lights and textures and only then
    // make the ground.
    std::optional<ground> land;
};

// These come from the C library's sin, cos and pow, which no standard holds to the last bit.
TEST(checksums, ofthetablesarethesameeverywhere) {
    // Nothing reads this variable. It is made for its side effect, before the tables are hashed.
    const testtoolkit makesthetables;
    EXPECT_EQ(checksum().add(sintable).value, 0xAFC4F308U);
    EXPECT_EQ(checksum().add(costable).value, 0x30B6E3EDU);
    EXPECT_EQ(checksum().add(hslpalette).value, 0x6337F409U);
}

TEST(checksums, ofscenesarethesameeverywhere) {
    const struct {
        const char* name;
        void (scene::*draw)();
        u32 expected;
    } layers[] = {{"terrain", &scene::drawterrain, 0x4AED6CFF},
                  {"models", &scene::drawmodels, 0x0470E3D6},
                  {"sprites", &scene::drawsprites, 0xD27B7B09}};
    foreveryisa([&] {
        std::array<checksum, std::size(layers)> sums;
        for (u32 seed = 0; seed < SCENES; seed++) {
            // A new scene for each seed and instruction set, so every set starts from the same
            // numbers and the same background.
            scene s(seed);
            // The layers go on top of each other in one image and share the generator, so a change
            // to terrain also changes the sums of models and sprites.
            for (std::size_t i = 0; i < sums.size(); i++) {
                const std::vector<u32> before = s.pixels;
                (s.*layers[i].draw)();
                sums[i].add(s.pixels);
                const auto changed = std::inner_product(before.begin(), before.end(), s.pixels.begin(), 0, std::plus(),
                                                        std::not_equal_to());
                // At least 3001 of the 30000 pixels must change. Without this, a layer that drew
                // next to nothing could still match its sum.
                EXPECT_GT(changed, WIDTH * HEIGHT / 10) << "scene " << seed << " has hardly any " << layers[i].name;
            }
        }
        for (std::size_t i = 0; i < sums.size(); i++) EXPECT_EQ(sums[i].value, layers[i].expected) << layers[i].name;
    });
}

}  // namespace
}  // namespace velk
