// When the sprite draws refuse a call, and that no size, trim or corner takes them out of bounds.
#include <gmock/gmock.h>

#include <limits>

#include "sprite/spritestage.h"
#include "support/everyisa.h"
#include "support/raises.h"
#include "support/seeded.h"

namespace velk {
namespace {

using testing::Each;

constexpr i32 SIDE = 16;
// INK differs from BACKGROUND in every byte, and COPY should bring it over unchanged, so inked can
// tell drawn pixels from untouched ones.
constexpr u32 INK = 0xFF123456, BACKGROUND = 0x77777777;
constexpr paint COPY = {PREBLEND_NONE, 0, BLEND_OPAQUE};

// Arguments for any of the draws; run passes on those that its draw takes. The mask is held by
// reference, so it must outlive the call.
struct call {
    i32 x, y, w, h;
    parallelogram corners;
    paint how;
    const spanmask& mask;
    i32 mx = 0, my = 0;
};

enum drawname { PLAIN, SCALED, TILED, MASKED, AFFINE, AFFINEMASKED, DRAWS };

void run(int draw, const sprite& s, const call& c) {
    switch (draw) {
        case PLAIN: return s.draw(c.x, c.y, c.how);
        case SCALED: return s.drawscaled(c.x, c.y, c.w, c.h, c.how);
        case TILED: return s.drawtiled(c.x, c.y, c.w, c.h, c.how);
        case MASKED: return s.drawmasked(c.x, c.y, c.mask, c.mx, c.my);
        case AFFINE: return s.drawaffine(c.corners, c.how);
        default: return s.drawaffinemasked(c.corners, c.mask, c.mx, c.my);
    }
}

// Eight-bit sprites store the index 1, which the palette turns into INK, and the others store INK
// itself. A width or height of 0 gives an empty list of pixels.
plainsprite solid(const spriteclass& type, i32 width, i32 height) {
    return {type, width, height, std::vector<u32>(width * height, type.bits == 8 ? 1 : INK), {0, INK}};
}

// What a square draw at (x, 0) raises. A refused draw, and one with bad modes, must leave everything as it was.
std::string outcome(const spriteclass& type, int draw, i32 x, i32 size, const paint& how, bool busy) {
    spritestage stage(SIDE, SIDE);
    const auto made = stage.make(solid(type, 4, 4));
    const spanmask mask(stage.pool, std::vector<i32>(SIDE, 0), std::vector<i32>(SIDE, SIDE));
    const auto left = float(x), side = float(size);
    stage.tk.busy = busy;
    const std::string result = raised([&] {
        run(draw, *made, {x, 0, size, size, {left, 0, left + side, 0, left, side}, how, mask});
    });
    // A valid draw that raises nothing may paint, so its pixels are not examined. One with bad
    // modes that returns quietly must still leave the zeros.
    if (result != "nothing" || !how.valid()) {
        EXPECT_THAT(stage.pixels, Each(0U));
    }
    EXPECT_EQ(stage.tk.clip(), (rect{0, 0, SIDE, SIDE}));
    return result;
}

// In the tables below, a row has an x for each of SPRITE_CLASSES that raises.
std::string ifmarked(char mark, const char* exception) { return mark == 'x' ? exception : "nothing"; }

TEST(spriterefusal, thebusyflagcomesbeforeeverythingelse) {
    // One string for each draw, in the order of drawname, and in it one mark for each sprite
    // class. The second string, for SCALED, says that only the first and third classes raise.
    const char* const raises[DRAWS] = {"xxxxxx", "x.x...", "xxxxxx", "xxx..x", "xxxxxx", "xxxxxx"};
    for (int draw = 0; draw < DRAWS; draw++) {
        for (int i = 0; const spriteclass& type : SPRITE_CLASSES) {
            SCOPED_TRACE(testing::Message() << type.name << ", draw " << draw);
            const std::string expected = ifmarked(raises[draw][i++], "IllegalStateException: ");
            EXPECT_EQ(outcome(type, draw, 0, 8, COPY, true), expected);
            // Column 100 is off the target, size 0 is empty and both modes are invalid, yet the
            // result must be the same as for a good draw: the flag is looked at first.
            EXPECT_EQ(outcome(type, draw, 100, 0, {7, 0, 7}, true), expected);
        }
    }
}

TEST(spriterefusal, modesareexaminedwheretheclassdoesso) {
    // PLAIN ignores size and draws the 4 stored columns, so at -4 it ends before column 0 and no
    // mode is examined, while 8 tiled columns from -5 leave 3 in view and every class raises.
    const struct {
        drawname draw;
        i32 x, size;
        const char* raises;
    } cases[] = {{PLAIN, 0, 8, "xxxxxx"},  {PLAIN, SIDE, 8, "......"},  {PLAIN, -4, 8, "......"},
                 {SCALED, 0, 8, "xxxxxx"}, {SCALED, SIDE, 8, "x.x..."}, {SCALED, 0, 0, "......"},
                 {TILED, -5, 8, "xxxxxx"}, {TILED, SIDE, 8, "......"},  {TILED, -7, 7, "......"},
                 {TILED, 0, 0, "......"},  {AFFINE, 0, 8, "......"}};
    constexpr const char* BLEND = "IllegalArgumentException: Invalid blend mode";
    constexpr const char* PREBLEND = "IllegalArgumentException: Invalid preblend mode";
    // A paint lists preblend, colour and blend. In {3, 0, -1} both modes are wrong and the blend
    // mode is the one reported, which fixes the order of the two checks.
    const std::pair<paint, const char*> modes[] = {
        {{1, 0, 3}, BLEND}, {{3, 0, -1}, BLEND}, {{3, 0, 0}, PREBLEND}, {{-1, 0, 2}, PREBLEND}};
    for (const auto& c : cases) {
        for (int i = 0; const spriteclass& type : SPRITE_CLASSES) {
            SCOPED_TRACE(testing::Message() << type.name << ", draw " << c.draw << " at " << c.x << " of " << c.size);
            for (const auto& [how, exception] : modes) {
                EXPECT_EQ(outcome(type, c.draw, c.x, c.size, how, false), ifmarked(c.raises[i], exception));
            }
            i++;
        }
    }
}

TEST(spriterefusal, atileddrawthatshowsonlymarginsexaminesnomodes) {
    spritestage stage(SIDE, SIDE);
    const auto made = stage.make(solid(SPRITE_CLASSES[0], 4, 4));
    // Puts the image of the first tile at column 16, just past the target's last column, so what
    // is in view is margin and the invalid modes go unreported.
    made->trim.left = SIDE;
    EXPECT_EQ(raised([&] { made->drawtiled(0, 0, 100, 100, {7, 0, 7}); }), "nothing");
}

TEST(spritebounds, adegeneratedrawdrawsnothing) {
    constexpr float NOTANUMBER = std::numeric_limits<float>::quiet_NaN(),
                    ENDLESS = std::numeric_limits<float>::infinity();
    // Three with no area, whose corners lie on a line or coincide, then three with a NaN or an
    // infinity among their corners.
    const parallelogram flat[] = {{0, 0, 4, 4, 9, 9},          {2, 9, 9, 2, 2, 9},          {5, 5, 5, 5, 5, 5},
                                  {NOTANUMBER, 0, 9, 0, 0, 9}, {0, 0, 9, 0, 0, NOTANUMBER}, {0, 0, ENDLESS, 0, 0, 9}};
    for (const spriteclass& type : SPRITE_CLASSES) {
        SCOPED_TRACE(type.name);
        spritestage stage(SIDE, SIDE);
        const spanmask mask(stage.pool, std::vector<i32>(SIDE, 0), std::vector<i32>(SIDE, SIDE));
        const call square = {0, 0, 9, 9, {0, 0, 9, 0, 0, 9}, COPY, mask};
        const auto made = stage.make(solid(type, 4, 4));
        for (const parallelogram& corners : flat) {
            made->drawaffine(corners, COPY);
            made->drawaffinemasked(corners, mask, 0, 0);
        }
        // The frame is the image plus its trims: 4 - 4 leaves it no width, and 4 + 1 - 5 no
        // height. PLAIN and MASKED are left out because the frame's size plays no part in where
        // they put the image.
        for (const trims& noframe : {trims{-4, 0, 0, 0}, trims{0, 1, 0, -5}}) {
            made->trim = noframe;
            for (const int draw : {SCALED, TILED, AFFINE, AFFINEMASKED}) run(draw, *made, square);
        }
        for (const i32 width : {0, 4}) {
            const auto empty = stage.make(solid(type, width, 4 - width));
            // Margins keep the frame around the empty image at 2 by 6 or 6 by 2, so a draw has to
            // notice the empty image itself.
            empty->trim = {1, 1, 1, 1};
            for (int draw = 0; draw < DRAWS; draw++) run(draw, *empty, square);
        }
        EXPECT_THAT(stage.pixels, Each(0U));
    }
}

// A walk over every tile would not end.
TEST(spritebounds, ahugetileddrawvisitsonlythevisibletiles) {
    // With its trims a tile is 3 by 4, and both divide this number. The pattern from DISTANT - 1
    // therefore falls on the target as it does from -1, which the model can walk.
    constexpr i32 DISTANT = -1'200'000'000;  // a whole number of tiles away
    spritestage stage(SIDE, SIDE);
    const plainsprite model = {SPRITE_CLASSES[3], 2, 3, {1, 2, 3, 4, 5, 6}, {}, {1, 0, 0, 1}};
    plainscreen screen = {SIDE, SIDE, stage.tk.clip(), std::vector<u32>(SIDE * SIDE)};
    model.drawtiled(screen, -1, -2, 99, 99, COPY);
    stage.make(model)->drawtiled(DISTANT - 1, DISTANT - 2, INT32_MAX, INT32_MAX, COPY);
    EXPECT_THAT(stage.pixels, testing::ElementsAreArray(screen.pixels));
}

// A sprite of one colour whose image touches a guard page, with zeros on its other side.
template <class T>
class guardedsprite : public sprite {
public:
    guardedsprite(velk::toolkit& owner, i32 width, i32 height, bool atend, operationfamily family)
        : sprite(owner, width, height), pages(width * height), pixels(pages.against(atend, width * height)) {
        // A read past the image on the side of the zeros brings colour 0 into an opaque draw,
        // which inked reports, and the guard page stops a read on the other side.
        std::ranges::fill(pixels, T(sizeof(T) == 1 ? 1 : INK));
        habits.rows = habits.affine = family;
        habits.drawsflatmaps = habits.maskfromclip = true;
    }

private:
    static constexpr u32 PALETTE[] = {0, INK};

    const spriterules& rules() const override { return habits; }
    picture image() const override { return picture::of(grid<T>{pixels.data(), width, height, width}, PALETTE); }

    // Declared before pixels, which the constructor takes from it; members are initialised in this
    // order.
    guardedpixels<T> pages;
    std::span<T> pixels;
    spriterules habits = {};
};

class hostile : public seeded {
public:
    using seeded::seeded;

    i32 integer() {
        if (!onein(3)) return between(-6, 20);
        const i32 edge = oneof({INT32_MIN, INT32_MAX, 1 << 15, -(1 << 15), 1 << 16, 1 << 20, -(1 << 30), i32(next())});
        // The sum wraps, as an edge such as INT32_MAX plus 1 would otherwise overflow a signed
        // integer.
        return wrapadd(edge, between(-8, 8));
    }

    float coordinate() {
        using limits = std::numeric_limits<float>;
        if (!onein(4)) return oneof({real(-10, 30), float(between(0, 2) * 8), 8 + real(-1e-3F, 1e-3F)});
        const float size = oneof({limits::quiet_NaN(), limits::infinity(), limits::max(), 3e9F, 1e7F, 7e4F, 1e-40F});
        return onein(2) ? size : -size;
    }

    std::vector<i32> integers() {
        std::vector<i32> all(between(0, SIDE));
        for (i32& each : all) each = integer();
        return all;
    }

    std::unique_ptr<sprite> anysprite(toolkit& owner) {
        const i32 width = oneof({1, 2, 7, 9, 17, 33'000}), height = width > 99 ? 1 : oneof({1, 2, 5, 20});
        const bool atend = onein(2), tuned = onein(2);
        if (onein(2)) {
            const operationfamily bytes = tuned ? &blittertable::tuned8 : &blittertable::plain8;
            return std::make_unique<guardedsprite<u8>>(owner, width, height, atend, bytes);
        }
        const operationfamily words = tuned ? &blittertable::tuned24 : &blittertable::plain24;
        return std::make_unique<guardedsprite<u32>>(owner, width, height, atend, words);
    }
};

// Every pixel is still the background, or lies in the clip and has the sprite's colour. Returns how many have that.
int inked(std::span<const u32> pixels, const rect& clip) {
    int count = 0;
    for (i32 i = 0; i < SIDE * SIDE; i++) {
        if (pixels[i] == BACKGROUND) continue;
        // -1 cannot be mistaken for a count, and it makes the caller's assertion fail.
        if (pixels[i] != INK || !clip.holdscolumn(i % SIDE) || !clip.holdsrow(i / SIDE)) return -1;
        count++;
    }
    return count;
}

TEST(spritebounds, nothingisreadoutsidetheimageorwrittenoutsidetheclip) {
    foreveryisa([] {
        // Seeded inside the lambda, so each instruction set meets the same scenes.
        hostile random(5);
        std::array<int, DRAWS> drawn = {};
        for (int round = 0; round < 300; round++) {
            spritestage stage(SIDE, SIDE, round % 2);
            if (random.onein(2)) stage.tk.setclip({3, 2, 14, 13});
            const auto made = random.anysprite(stage.tk);
            const std::vector<i32> starts = random.integers(), widths = random.integers();
            const spanmask mask(stage.pool, starts, widths);
            const auto n = [&] { return random.integer(); };
            const auto f = [&] { return random.coordinate(); };
            for (int i = 0; i < 10 * DRAWS; i++) {
                made->trim = random.onein(3) ? trims{} : trims{n(), n(), n(), n()};
                std::ranges::fill(stage.pixels, BACKGROUND);
                // Braces evaluate their items from left to right, so the random numbers are taken
                // in a fixed order and a failing round can be repeated.
                run(i % DRAWS, *made, {n(), n(), n(), n(), {f(), f(), f(), f(), f(), f()}, COPY, mask, n(), n()});
                const int count = inked(stage.pixels, stage.tk.clip());
                ASSERT_GE(count, 0) << "round " << round << ", draw " << i % DRAWS;
                drawn[i % DRAWS] += count;
            }
        }
        // Without this, a kind of draw that painted nothing in any round would pass too.
        EXPECT_THAT(drawn, Each(testing::Gt(0)));
    });
}

}  // namespace
}  // namespace velk
