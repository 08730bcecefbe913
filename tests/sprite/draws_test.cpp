// Every draw of every sprite class against the plain model, on seeded scenes.
#include <gtest/gtest.h>

#include <set>

#include "sprite/spritestage.h"
#include "support/everyisa.h"
#include "support/seeded.h"

namespace velk {
namespace {

// Zeros, and bytes of 0 and 255, are where the operations differ.
u32 anyword(seeded& random) {
    const u32 w = random.next();
    return random.oneof<u32>({w, w, w, 0, 0, w | 0xFF000000, w & 0xFFFFFF, w & 0xFF000000, 0xFFFFFFFF});
}

// The rounds go through the nine mode pairs, and each pair through these kinds of colour.
paint paintof(int round, seeded& random) {
    const u32 k = random.next();
    const u32 colours[] = {k, k | 0xFFFFFF, k | 0xFF000000, 0xFFFFFFFF, k & 0xFFFFFF};
    return {round % 3, colours[round / 9 % std::size(colours)], round / 3 % 3};
}

enum class layout { narrow, wide, ontoitself };

// A sprite, a mask and a target, once real and once as the model.
class scene {
public:
    scene(const spriteclass& type, layout shape, int round, seeded& random)
        : random(random),
          how(paintof(round, random)),
          screen(anyscreen(shape)),
          model(anysprite(type, shape)),
          mask(anymask()),
          stage(screen.width, screen.height, round % 2),
          real(stage.make(model)),
          realmask(stage.pool, mask.starts, mask.widths) {
        std::ranges::copy(screen.pixels, stage.pixels.begin());
        if (shape == layout::ontoitself) static_cast<wordsprite&>(*real).becometarget(stage.tk);
        stage.tk.setclip(screen.clip);
    }

    void plain() {
        const auto [x, y] = place(model.logicalwidth(), model.logicalheight());
        real->draw(x, y, how);
        model.draw(screen, x, y, how);
    }

    void scaled() {
        // What a negative trim shows when it is scaled is left open.
        trims& t = model.trim;
        real->trim = t = {std::abs(t.left), std::abs(t.top), std::abs(t.right), std::abs(t.bottom)};
        const i32 w = length(model.logicalwidth(), screen.width), h = length(model.logicalheight(), screen.height);
        const auto [x, y] = place(w, h);
        real->drawscaled(x, y, w, h, how);
        model.drawscaled(screen, x, y, w, h, how);
    }

    void tiled() {
        const i32 w = length(model.logicalwidth(), screen.width), h = length(model.logicalheight(), screen.height);
        const auto [x, y] = place(w, h);
        real->drawtiled(x, y, w, h, how);
        model.drawtiled(screen, x, y, w, h, how);
        EXPECT_EQ(stage.tk.clip(), screen.clip);
    }

    void masked() {
        const auto [x, y] = place(model.logicalwidth(), model.logicalheight());
        real->drawmasked(x, y, realmask, mask.x, mask.y);
        model.drawmasked(screen, x, y, mask);
    }

    void affine() {
        const parallelogram corners = anycorners();
        real->drawaffine(corners, how);
        signs = model.drawaffine(screen, corners, how);
    }

    void affinemasked() {
        const parallelogram corners = anycorners();
        real->drawaffinemasked(corners, realmask, mask.x, mask.y);
        signs = model.drawaffine(screen, corners, {PREBLEND_NONE, 0, BLEND_TRANSPARENT}, &mask);
    }

    testing::AssertionResult agrees() const {
        const auto [wanted, got] = std::mismatch(screen.pixels.begin(), screen.pixels.end(), stage.tk.pixels().data);
        if (wanted == screen.pixels.end()) return testing::AssertionSuccess();
        const auto at = wanted - screen.pixels.begin();
        return testing::AssertionFailure()
               << (testing::Message() << "pixel " << at % screen.width << ", " << at / screen.width << " is "
                                      << std::hex << *got << " and not " << *wanted << " with blend " << how.blend
                                      << ", preblend " << how.preblend << ", colour " << how.colour << " " << signs);
    }

    std::string signs;  // of the affine steps

private:
    plainscreen anyscreen(layout shape) {
        const i32 width = shape == layout::wide ? random.between(1150, 2300) : random.between(20, 45);
        const i32 height = shape == layout::wide ? 4 : random.between(10, 18);
        plainscreen made = {width, height, {0, 0, width, height}, std::vector<u32>(width * height)};
        for (u32& pixel : made.pixels) pixel = anyword(random);
        if (!random.onein(3)) {
            made.clip = {random.between(0, 8), random.between(0, height / 3), width - random.between(0, 8),
                         height - random.between(0, height / 3)};
        }
        return made;
    }

    plainsprite anysprite(const spriteclass& type, layout shape) {
        plainsprite made = {type, screen.width, screen.height, screen.pixels};
        made.istarget = shape == layout::ontoitself;
        if (!made.istarget) {
            made.width = random.onein(4) ? random.between(1, 9) : random.between(screen.width / 2, screen.width + 9);
            made.height = random.between(1, screen.height);
            made.values.resize(made.width * made.height);
            // Runs of one value fill whole vectors, which a loop may skip or copy at once.
            const u32 run = random.oneof<u32>({1, 1, 12});
            u32 word = 0;
            for (u32& value : made.values) {
                if (random.onein(run)) word = anyword(random);
                value = type.bits == 8 ? word & 255 : word;
            }
            made.palette.resize(random.oneof({256, 256, 256, 300, 255, 100, 1, 0}));
            for (u32& colour : made.palette) colour = anyword(random);
        }
        if (random.onein(2)) {
            const auto margin = [&](i32 size) { return random.onein(3) ? 0 : random.between(size > 6 ? -2 : 0, 4); };
            made.trim = {margin(made.width), margin(made.height), margin(made.width), margin(made.height)};
        }
        return made;
    }

    plainmask anymask() {
        plainmask made = {{}, {}, random.between(-6, 6), random.between(-3, 3)};
        const auto rows = [&] { return random.onein(4) ? random.between(0, screen.height) : screen.height + 1; };
        made.starts.resize(rows());
        made.widths.resize(rows());
        for (i32& start : made.starts) start = random.between(-8, screen.width / 2);
        for (i32& width : made.widths)
            width = random.onein(6) ? random.between(-2, 1) : random.between(2, screen.width);
        return made;
    }

    i32 length(i32 own, i32 room) {
        return random.oneof(
            {own, 2 * own, room, random.between(-1, 4), random.between(1, room), random.between(room, 3 * room)});
    }

    // Mostly so that a rectangle of this size crosses an edge of the target or lies inside it.
    std::array<i32, 2> place(i32 w, i32 h) {
        const auto along = [&](i32 size, i32 room) {
            const i32 reach = room / random.oneof({2, 4, 16});
            return (room - size) / 2 + random.between(-reach, reach);
        };
        return {along(w, screen.width), along(h, screen.height)};
    }

    // Two sides, each along its own axis or sheared off it, in any direction and either order.
    parallelogram anycorners() {
        // Sides this long give steps that round to 0. Like their size, the shear stays where nothing overflows.
        constexpr float ENDLESS = 2e5F;
        const bool whole = random.onein(2), turned = screen.height > 4 && random.onein(2);
        const auto real = [&](float low, float high) {
            const float value = random.real(low, high);
            return whole ? float(i32(value)) : value;
        };
        const auto side = [&](i32 own, i32 room) {
            const float size =
                random.onein(4) ? float(std::max(own, 4)) : real(4 + float(room) / 3, 4 + float(room) * 2);
            return random.onein(2) ? size : -size;
        };
        float ax = side(model.logicalwidth(), screen.width);
        const float by = side(model.logicalheight(), screen.height);
        const float ay = random.onein(2) ? 0 : real(-6, 6) * by / 8;
        const float bx = random.onein(2) ? 0 : real(-3, 3);
        if (screen.height > 4 && random.onein(10)) ax = ENDLESS;
        const float x = real(-4, 4) + float(i32((float(screen.width) - ax - bx) / 2));
        const float y = real(-2, 2) + float(i32((float(screen.height) - ay - by) / 2));
        if (turned) return {x, y, x + bx, y + by, x + ax, y + ay};
        return {x, y, x + ax, y + ay, x + bx, y + by};
    }

    seeded& random;
    paint how;
    plainscreen screen;
    plainsprite model;
    plainmask mask;
    spritestage stage;
    std::unique_ptr<sprite> real;
    spanmask realmask;
};

struct drawkind {
    const char* name;
    void (scene::*run)();
    std::size_t signcases;
};

void PrintTo(const drawkind& draw, std::ostream* out) { *out << draw.name; }

class spritedraw : public testing::TestWithParam<drawkind> {
protected:
    // Returns the sign cases that it met.
    static std::set<std::string> compare(const spriteclass& type, layout shape, int rounds) {
        std::set<std::string> met;
        foreveryisa([&] {
            seeded random(type.bits + type.tuned);
            for (int round = 0; round < rounds; round++) {
                scene both(type, shape, round, random);
                (both.*GetParam().run)();
                ASSERT_TRUE(both.agrees()) << type.name << ", round " << round;
                if (!both.signs.empty()) met.insert(both.signs);
            }
        });
        return met;
    }
};

TEST_P(spritedraw, matchesthemodel) {
    for (const spriteclass& type : SPRITE_CLASSES) {
        EXPECT_EQ(compare(type, layout::narrow, 360).size(), GetParam().signcases);
    }
}

// Longer than any buffer that a row is sampled into.
TEST_P(spritedraw, matchesthemodelonwiderows) {
    for (const spriteclass& type : SPRITE_CLASSES) compare(type, layout::wide, 18);
}

TEST_P(spritedraw, ontoitselfreadsasfromacopy) {
    for (const spriteclass& type : SPRITE_CLASSES) {
        if (type.bits != 8) compare(type, layout::ontoitself, 27);
    }
}

// Each tile is a draw of its own, which reads a copy of the sprite as the tiles before it left it.
TEST(tileddraw, eachtileofaspriteontoitselfreadswhatthetilesbeforeitwrote) {
    constexpr u32 A = 0xFF0000A1, B = 0x00B20000, C = 0x7FC3C3C3, D = 0x80D4D4D4;
    const struct {
        i32 width, height, x, y, w, h;
        std::vector<u32> drawn;
    } cases[] = {
        {4, 1, -2, 0, 10, 1, {C, D, C, D}},  // and not C, D, A, B
        {4, 1, -3, 0, 8, 1, {D, D, B, C}},   // and not D, A, B, C, nor D, D, D, D
        {2, 2, 0, -1, 2, 4, {C, D, C, D}},   // and not C, D, A, B
        {2, 2, -1, -1, 4, 4, {D, C, C, D}},  // row by row, and not D, C, B, A
    };
    for (const spriteclass& type : SPRITE_CLASSES) {
        if (type.bits == 8) continue;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << type.name << ", tiled from " << c.x << ", " << c.y);
            spritestage stage(c.width, c.height);
            const auto made = stage.make({type, c.width, c.height, {A, B, C, D}});
            static_cast<wordsprite&>(*made).becometarget(stage.tk);
            made->drawtiled(c.x, c.y, c.w, c.h, {PREBLEND_NONE, 0, BLEND_OPAQUE});
            const u32* const pixels = stage.tk.pixels().data;
            EXPECT_EQ(std::vector<u32>(pixels, pixels + 4), c.drawn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(every, spritedraw,
                         testing::Values(drawkind{"plain", &scene::plain, 0}, drawkind{"scaled", &scene::scaled, 0},
                                         drawkind{"tiled", &scene::tiled, 0}, drawkind{"masked", &scene::masked, 0},
                                         drawkind{"affine", &scene::affine, 9},
                                         drawkind{"affinemasked", &scene::affinemasked, 9}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace velk
