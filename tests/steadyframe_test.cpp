// Once textures have arrived and models are lit, drawing stays away from the heap.
#include <gtest/gtest.h>

#include "ground/overheadmap.h"
#include "model/modelstage.h"
#include "sprite/glyphs.h"
#include "sprite/sprite.h"
#include "support/everyisa.h"
#include "support/heapcount.h"

namespace velk {
namespace {

constexpr u32 COLOUR = 0x90C08040;

// Each of its blocks has one record on the heap.
struct countingpool : memorypool {
    using memorypool::memorypool;
    void lock() override { blocks++; }
    u32 blocks = 0;
};

// Sets up one seeded model scene, with a pool that counts its blocks. The members are built in the
// order they are declared, and the constructor body runs last: `size` reads `random`, and the
// camera then depends on `size`.
struct steadyframe : testing::Test, modelstage {
    steadyframe() {
        // Every distance grows with the model. The eye is size * sqrt(1 + 2.25 + 9) = 3.5 sizes
        // from the point it looks at, which keeps that point nearer than the far limit of 4 sizes
        // set next.
        camera.set(matrix::lookat({size, -2 * size, 3 * size}, {0, -size / 2, 0}, {0, 1, 0}));
        tk.far = 4 * size + FOG_DEPTH / 2;
        tk.scalex = tk.scaley = 100;
        tk.setlight(0xFFFFFF, 0.7F, 1.2F, {1, -1, 0.5F});
        tk.setlights(1, std::array{0, -200, 200, 300, 0xFF8040}, std::array{1.0F});
        arrays.buildflags = MODELBUILD_POINTLIGHTS;
    }

    // Draws twice, and returns the number of blocks that the second time took from the pool.
    u32 expectonlyblockrecords(const std::function<void()>& draw) {
        // The first render takes whatever is only made once, so that the second shows the steady
        // cost. Both happen afresh for each instruction set, and so the count returned is that of
        // the last one run.
        foreveryisa([&] {
            EXPECT_EQ(render(draw).failure, "nothing");
            u32 allocations = pool.blocks = 0;
            // Only `draw` itself is counted, since `render` may use the heap for its own work,
            // such as the frame it returns.
            const modelframe frame = render([&] { allocations = heapallocations(draw); });
            EXPECT_EQ(frame.failure, "nothing");
            // An action that drew nothing would allocate nothing either, and would pass for the
            // wrong reason.
            EXPECT_TRUE(frame.pixels != modelframe().pixels) << "nothing was drawn";
            // One record for each block is all that is allowed. With 3 new blocks, exactly 3
            // allocations pass, and a fourth, from a growing vector for instance, fails.
            EXPECT_EQ(allocations, pool.blocks);
        });
        return pool.blocks;
    }

    // No blocks means no block records either, so together with the equality checked inside, this
    // asks for no heap allocation at all.
    void expectnoallocation(const char* what, const std::function<void()>& draw) {
        SCOPED_TRACE(what);
        EXPECT_EQ(expectonlyblockrecords(draw), 0U);
    }

    countingpool pool{tk, 1 << 20};
    modelmaker random{1};
    const float size = float(2 * modelmaker::REACH * random.unit);
    modelarrays arrays = random.anymodel(true);  // with textures, billboards and priorities
    // Two particles, with three coordinates each. Equal bounds make a number fixed, as for the
    // colour and the 9000. The counter in the texture generator gives the first particle texture 0
    // and the second none, so both kinds are drawn.
    const particlearrays particles = {2,
                                      random.numbers<i32>(6, -9999, 9999),
                                      random.numbers<u32>(2, i32(COLOUR), i32(COLOUR)),
                                      random.numbers<i32>(2, 9000, 9000),
                                      random.array<u16>(2, [i = 0]() mutable { return i++ ? TEXTURE_NONE : 0; }),
                                      random.numbers<u8>(2, 0, 11)};
};

TEST_F(steadyframe, oftilesallocatesnothing) {
    constexpr i32 SIDE = 2, T = 128;
    const std::span<const i32> heights = random.numbers<i32>((SIDE + 1) * (SIDE + 1), -20, 0);
    ground land(tk, pool, SIDE, heights, heights, T, GROUND_SHADOWMAP);
    // Two triangles that fill the tile: (0, 0), (T, 0), (0, T) and then (T, 0), (T, T), (0, T).
    const std::array x = {0, T, 0, T, T, 0}, z = {0, 0, T, 0, T, T}, textures = {0, 0, 0, 0, 1, 2};
    const std::span<const i32> colours = random.numbers<i32>(6, 0, 0xFFFF);
    for (i32 i = 0; i < SIDE * SIDE; i++)
        land.buildtile(i / SIDE, i % SIDE, {x, {}, z, {}, colours, colours, textures, {}});
    land.addlight(0, T, -T, T, 2 * T, 0xFF8040, random.numbers<i32>(25, 1, 1));
    model caster(tk, pool, arrays);
    shadowslot first;
    caster.getshadow(first);
    ASSERT_TRUE(first.made);
    land.addshadow(T, 0, T, *first.made);

    expectnoallocation("a flickering light and a shadow that is cast anew", [&] {
        // A new intensity on every run, so that the measured run has a change of light to take in
        // as well.
        land.setlightintensities(std::array{random.real(0.5F, 1)});
        // Removal and addition are paired, so that the action can be repeated.
        land.removeshadow(T, 0, T, *first.made);
        // The slot starts with the shadow made earlier. An empty one, like `first` above, would
        // need a new shadow.
        shadowslot again(first.made);
        caster.getshadow(again);
        land.addshadow(T, 0, T, *again.made);
        for (i32 i = 0; i < SIDE * SIDE; i++) land.drawtile(rc, i / SIDE, i % SIDE);
    });
    expectnoallocation("overhead map", [&] {
        overheadmap(rc, land, 0, 0, 0x1000, 0, 0, SIDE).drawcolumn(std::array<u8, SIDE>{1, 1});
    });
}

TEST_F(steadyframe, ofmodelsallocatesonlyblockrecords) {
    model atrest(tk, pool, arrays), copy(tk), cache(tk);
    std::array<i32, 6> pickpoint;
    expectnoallocation("model", [&] { atrest.draw({}, rc, pickpoint, PERSPECTIVE, particles); });
    expectnoallocation("particles", [&] { drawparticles(tk, rc, particles); });

    // Copies from the model at rest on every run, so that the rotations do not add up. The steps
    // must keep this order, as the copy is what gets animated and then drawn.
    const auto animated = [&](u32 mask, bool turnnormals) {
        atrest.copy(copy, cache, mask, false, true);
        copy.beginanimation();
        copy.animate({ANIM_ROTATE, 300, 200, 100}, std::array{0, 1}, 0, turnnormals);
        copy.endanimation();
        copy.draw({}, rc);
    };
    expectnoallocation("a copy that keeps its lighting", [&] { animated(FM_ANIMATE_VERTICES, false); });
    // Here new blocks are expected, though not how many. That the count is above 0 also shows that
    // the pool's counter works, without which the checks for 0 would mean little.
    EXPECT_GT(expectonlyblockrecords([&] { animated(EVERY_FUNCTION, true); }), 0U);

    // Taken from the pool before measuring, so that this block is not counted. `copy` has its
    // shape from the animated runs above, which must therefore come first.
    const modellist parts = pool.copy<model*>(std::array{&atrest, &copy});
    EXPECT_GT(expectonlyblockrecords([&] { drawmodels(tk, parts, {}, rc, pickpoint, PERSPECTIVE, particles); }), 0U);
}

TEST_F(steadyframe, in2dallocatesnothing) {
    constexpr i32 N = 16;
    // N * N is 256, so these words can serve both as the pixels of a sprite and as a palette with
    // an entry for every value of a byte.
    const std::span<const u32> words = random.array<u32>(N * N, [&] { return random.next() | ALPHA_MASK; });
    const std::span<const u8> bytes = random.numbers<u8>(N * N, 0, 255);
    const std::span<const i32> zeros = random.numbers<i32>(N, 0, 0), sizes = random.numbers<i32>(N, N, N);
    const spanmask mask(pool, zeros, sizes);
    const asm_sprite_8 indexed(tk, pool, words, {bytes, 0, N}, N, N);
    const asm_sprite_24 keyed(tk, pool, arrayrows<u32>{words, 0, N}, N, N);
    const asm_sprite_32 translucent(tk, pool, arrayrows<u32>{words, 0, N}, N, N);
    paletteglyphs glyphs(tk, pool, 1, {sizes, sizes, zeros, zeros}, words);
    glyphs.setbitmap(0, bytes);

    for (const sprite* const each : std::array<const sprite*, 3>{&indexed, &keyed, &translucent}) {
        expectnoallocation("sprites", [&] {
            const paint tinted = {PREBLEND_MULTIPLY, COLOUR};
            const parallelogram corners = {10, 0, 40, 10, 0, 30};
            each->draw(3, 3, {});
            each->drawscaled(0, 0, 70, 50, tinted);
            // The area is no multiple of the sprite's 16 pixels: 70 is 4 tiles and 6 pixels, and
            // 50 is 3 tiles and 2 pixels, so tiles are cut at the edges too.
            each->drawtiled(0, 0, 70, 50, tinted);
            each->drawaffine(corners, tinted);
            each->drawmasked(3, 3, mask, 0, 0);
            each->drawaffinemasked(corners, mask, 0, 0);
        });
    }
    expectnoallocation("glyphs", [&] {
        glyphs.draw(0, 3, 3, COLOUR);
        glyphs.drawmasked(0, 3, 3, {}, &mask, 0, 0);
        glyphs.drawrotated(0, 30, 30, {});
    });
    expectnoallocation("primitives", [&] {
        tk.fillrect(0, 0, 70, 50, COLOUR, BLEND_TRANSPARENT);
        tk.fillcircle(30, 30, 20, COLOUR, BLEND_ADDITIVE);
        tk.line(0, 0, 70, 50, COLOUR, BLEND_OPAQUE);
        tk.linemasked(0, 0, 70, 50, COLOUR, BLEND_OPAQUE, mask.at(0, 0));
        tk.fillspans(COLOUR, mask.at(0, 0));
        tk.drawmask(0, 0, 70, 50, {0, COLOUR}, bytes, N, BLEND_TRANSPARENT);
        rc.drawthickline(tk, 0, 0, 70, 50, COLOUR, 4);
    });
}

}  // namespace
}  // namespace velk
