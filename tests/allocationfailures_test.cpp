// Every allocation that a builder makes in a pool fails in turn.
#include <gtest/gtest.h>

#include "model/modelstage.h"
#include "sprite/glyphs.h"
#include "sprite/sprite.h"

namespace velk {
namespace {

constexpr i32 TILES = 2, TILE = 128;
constexpr i32 SIDE = 8;  // of sprites, masks and glyphs

// What has been built so far. As with Java's peers, an object is put here only once its builder has returned.
struct world : modelstage {
    world() {
        restless = pool;
        camera.set(matrix::lookat({200, -350, 500}, {60, -40, 60}, {0, 1, 0}));
        tk.scalex = tk.scaley = 110;
        tk.setlight(0xFFFFFF, 0.7F, 1.2F, {1, -1, 0.5F});
        // A hidden face is kept only as the anchor of a billboard.
        arrays.types = random.array<u8>(arrays.facecount, [face = 0]() mutable { return face++ % 3; });
    }

    void drawall() {
        for (i32 i = 0; land && i < TILES * TILES; i++) land->drawtile(rc, i / TILES, i % TILES);
        for (const auto& each : models) each->draw({}, rc);
        if (image) image->draw(0, 0, {});
        if (mask) tk.fillspans(0xFF00FF, mask->at(0, 0));
        if (glyphs) glyphs->draw(1, 0, 0, {});
    }
    modelframe frame() {
        return render([this] { drawall(); });
    }

    restlesspool pool{tk};
    modelmaker random{1};
    modelarrays arrays = random.anymodel(true), otherarrays = random.anymodel(true);
    const std::span<const u32> words = random.array<u32>(SIDE * SIDE, [this] { return random.next() | 0xFF000000; });
    const std::span<const u8> bytes = random.numbers<u8>(SIDE * SIDE, 0, SIDE* SIDE - 1);
    const std::span<const i32> sizes = random.numbers<i32>(SIDE, 1, SIDE);

    std::unique_ptr<ground> land;
    std::vector<std::unique_ptr<model>> models;
    std::unique_ptr<sprite> image;
    std::unique_ptr<spanmask> mask;
    std::unique_ptr<glyphset> glyphs;
};

// ---- Steps ----

// Two textured faces, with every optional array.
void buildtile(ground& land, i32 x, i32 z, i32 colour) {
    const std::array xs = {0, TILE, 0, TILE, TILE, 0}, zs = {0, 0, TILE, 0, TILE, TILE};
    const std::array heights = {9, 0, 0, 0, 5, 0}, textures = {7, 7, 7, 7, 8, 9}, scales = {64, 64, 64, 64, 32, 64};
    const std::vector colours(xs.size(), colour);
    land.buildtile(x, z, {xs, heights, zs, heights, colours, colours, textures, scales, 0x2040FF, 40, true});
}

void makeground(world& w) {
    const std::array heights = {0, -10, 0, -20, -30, 0, 0, -10, 0};
    auto land = std::make_unique<ground>(w.tk, w.pool, TILES, heights, heights, TILE, GROUND_SHADOWMAP);
    for (i32 i = 0; i < TILES * TILES; i++) buildtile(*land, i / TILES, i % TILES, 0x0040);
    w.land = std::move(land);
}

// It cuts two of the tiles.
void addlight(world& w) {
    w.land->addlight(1, TILE, -100, TILE, 190, 0xFF4000,
                     std::array<i32, 4>{SIDE_HIGHX, SIDE_WHOLE, SIDE_ORIGIN, SIDE_FAR});
    w.land->setlightintensities(std::array{1.0F});
}

void casttileshadow(world& w) {
    shadowslot slot;
    w.land->makeshadow(0, 0, slot);
    w.land->addshadow(TILE / 2, 0, TILE / 2, *slot.made);
}

void castmodelshadow(world& w) {
    shadowslot slot;
    w.models[0]->getshadow(slot);
    w.land->addshadow(TILE, 0, TILE, *slot.made);
}

template <class Sprite, class... Arguments>
void makesprite(world& w, Arguments... arguments) {
    w.image = std::make_unique<Sprite>(w.tk, w.pool, arguments..., SIDE, SIDE);
}

void makeglyphs(world& w) {
    auto set =
        std::make_unique<paletteglyphs>(w.tk, w.pool, 2, glyphmetrics{w.sizes, w.sizes, w.sizes, w.sizes}, w.words);
    for (const i32 glyph : {0, 1}) set->setbitmap(glyph, w.bytes);
    w.glyphs = std::move(set);
}

void makemodel(world& w) { w.models.push_back(std::make_unique<model>(w.tk, w.pool, w.arrays)); }
void makeothermodel(world& w) { w.models.push_back(std::make_unique<model>(w.tk, w.pool, w.otherarrays)); }

// Its vertices are those of the first, but its normals differ.
void maketwin(world& w) {
    modelarrays twin = w.arrays;
    std::swap(twin.b, twin.c);
    twin.types = {};
    w.models.push_back(std::make_unique<model>(w.tk, w.pool, twin));
}

// The copy takes the place of its source, and is moved so that this shows.
template <u32 MASK>
void makecopy(world& w) {
    auto copy = std::make_unique<model>(w.tk);
    model cache(w.tk);
    w.models[0]->copy(*copy, cache, MASK, true, true);
    copy->translate(40, 0, 0);
    w.models[0] = std::move(copy);
}

void copyoversecond(world& w) { w.models[0]->copy(*w.models[1], *w.models[1], EVERY_FUNCTION, true, true); }

void sharelight(world& w) {
    w.models[1]->sharelight(*w.models[0], {});
    // Shared normals show only when the models are lit again.
    for (const auto& each : w.models) each->recolour(0, 0);
    w.models[0]->translate(300, 0, 0);
}

void drawmerged(world& w) {
    const std::array parts = {w.models[0].get(), w.models[1].get()};
    drawmodels(w.tk, w.pool.copy<model*>(parts), {}, w.rc, {}, PERSPECTIVE, {});
}

void draw(world& w) { w.drawall(); }

// ---- The table ----

// What a failed step may leave behind.
enum leftover {
    NOTHING,
    CACHES,   // normals or colours that the next draw would have made anyway
    CHANGES,  // a part of its work, which shows
};

using step = void (*)(world&);

struct builder {
    const char* name;
    std::vector<step> before;
    step build;
    leftover leaves = NOTHING;
};

const builder BUILDERS[] = {
    {"ground", {}, makeground},
    {"tile", {makeground, addlight, casttileshadow, draw}, [](world& w) { buildtile(*w.land, 1, 1, 0x5340); }},
    {"light", {makeground, casttileshadow, draw}, addlight},
    {"shadow of a tile", {makeground}, casttileshadow},
    {"shadow of a model", {makeground, makemodel}, castmodelshadow},
    {"intensity maps", {makeground, casttileshadow}, draw},
    {"24-bit sprite",
     {},
     [](world& w) {
         makesprite<sprite_24>(w, arrayrows<u32>{w.words, 0, SIDE});
     }},
    {"32-bit sprite",
     {},
     [](world& w) {
         makesprite<sprite_32>(w, arrayrows<u32>{w.words, 0, SIDE});
     }},
    {"8-bit sprite",
     {},
     [](world& w) {
         makesprite<sprite_8>(w, w.words, arrayrows<u8>{w.bytes, 0, SIDE});
     }},
    {"span mask", {}, [](world& w) { w.mask = std::make_unique<spanmask>(w.pool, w.sizes, w.sizes); }},
    {"glyph set", {}, makeglyphs},
    {"model", {}, makemodel},
    {"lighting for a draw", {makemodel}, draw, CACHES},
    {"lighting for a mask", {makemodel}, [](world& w) { w.models[0]->setfunctionmask(0); }, CHANGES},
    {"unlit copy", {makemodel}, makecopy<EVERY_FUNCTION>, CACHES},
    {"lit copy", {makemodel}, makecopy<EVERY_FUNCTION & ~FM_RELIGHT_MASK>, CACHES},
    {"copy over a model", {makemodel, makeothermodel}, copyoversecond, CHANGES},
    {"shared light", {makemodel, maketwin}, sharelight, CACHES},
    {"merge", {makemodel, makeothermodel}, drawmerged, CACHES},
    {"merge of lit models", {makemodel, makeothermodel, draw}, drawmerged},
};

// A world on which the builder is about to run.
struct trial : world {
    explicit trial(const builder& subject) : subject(subject) {
        for (const step each : subject.before) EXPECT_EQ(render([&] { each(*this); }).failure, "nothing");
    }
    modelframe build() {
        return render([this] { subject.build(*this); });
    }

    const builder& subject;
};

// A run in which nothing fails.
struct reference {
    explicit reference(const builder& subject) : before(std::make_unique<trial>(subject)->frame()) {
        const auto run = std::make_unique<trial>(subject);
        run->pool.countdown = UINT32_MAX;
        during = run->build();
        allocations = UINT32_MAX - run->pool.countdown;
        after = run->frame();
        inuse = memoryinuse;
    }

    modelframe before, during, after;
    u32 allocations = 0, inuse = 0;
};

// A draw before the retry makes what is missing, and so can hide a fault as well as show one.
void failandretry(const builder& subject, const reference& expected, u32 allocation, bool drawfirst) {
    SCOPED_TRACE(testing::Message() << "allocation " << allocation << (drawfirst ? ", then a draw" : ""));
    const auto run = std::make_unique<trial>(subject);
    const u32 inuse = memoryinuse;
    run->pool.countdown = allocation;
    ASSERT_EQ(run->build().failure, "OutOfMemoryError: countdown");
    EXPECT_TRUE(subject.leaves != NOTHING || memoryinuse == inuse);
    if (drawfirst) {
        const modelframe frame = run->frame();
        EXPECT_EQ(frame.failure, "nothing");
        EXPECT_TRUE(subject.leaves == CHANGES || frame == expected.before);
    }
    EXPECT_TRUE(run->build() == expected.during);
    EXPECT_TRUE(run->frame() == expected.after);
    EXPECT_TRUE(subject.leaves == CHANGES || memoryinuse == expected.inuse);
}

TEST(allocationfailures, leavenothinghalfbuiltandcanberetried) {
    const u32 baseline = memoryinuse;
    for (const builder& each : BUILDERS) {
        SCOPED_TRACE(each.name);
        const reference expected(each);
        ASSERT_EQ(expected.during.failure, "nothing");
        ASSERT_GT(expected.allocations, 0U);
        ASSERT_TRUE(expected.during.triangles > 0 || expected.after.pixels != expected.before.pixels) << "not shown";
        for (u32 allocation = 1; allocation <= expected.allocations; allocation++) {
            for (const bool drawfirst : {false, true}) failandretry(each, expected, allocation, drawfirst);
        }
        EXPECT_EQ(memoryinuse, baseline);
    }
}

// A part without lit colours is lit only once the merge has its room: lighting drops the HSL colours of a part whose
// mask cannot change them, and a failure after that would leave the part changed for good.
TEST(allocationfailures, leavethepartsofafailedmergeastheywere) {
    for (u32 allocation = 1;; allocation++) {
        SCOPED_TRACE(testing::Message() << "allocation " << allocation);
        world w;
        w.arrays.functionmask = FM_GETSHADOW;
        makemodel(w);
        makeothermodel(w);
        model &unlit = *w.models[0], &lit = *w.models[1];
        ASSERT_EQ(w.render([&] { lit.draw({}, w.rc); }).failure, "nothing");
        ASSERT_TRUE(lit.litcolours && !unlit.litcolours && unlit.fhsl);
        const std::array parts = {&unlit, &lit};
        const modellist list = w.pool.copy<model*>(parts);

        w.pool.countdown = allocation;
        const std::string failure = w.render([&] { drawmodels(w.tk, list, {}, w.rc, {}, PERSPECTIVE, {}); }).failure;
        if (failure == "nothing") {
            EXPECT_TRUE(unlit.litcolours && !unlit.fhsl) << "the part's lighting did not drop its HSL colours";
            EXPECT_GT(allocation, 1U);
            return;
        }
        ASSERT_EQ(failure, "OutOfMemoryError: countdown");
        EXPECT_FALSE(unlit.litcolours);
        EXPECT_TRUE(unlit.fhsl);
        EXPECT_TRUE(lit.litcolours);
    }
}

}  // namespace
}  // namespace velk
