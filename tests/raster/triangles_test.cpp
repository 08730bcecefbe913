/*
 * Checks drawtriangle and the dispatch functions against the plain model, and against a few
 * pictures and limits worked out by hand. The fixture owns the memory that the global drawtarget
 * draws to, and a target must be set before a random triangle is made, as its vertices are placed
 * by the clip. The model draws a state into `expected`, then the routine draws it over the same
 * background inside foreveryisa. Comparisons take in the whole target, so a stray pixel outside
 * the clip fails too. Dispatchers are judged by picture, clamp bounds and triangle count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "raster/plaintriangle.h"
#include "support/emulation.h"
#include "support/everyisa.h"
#include "support/guardedpixels.h"
#include "support/seeded.h"
#include "toolkit/target.h"
#include "toolkit/texture.h"

namespace velk {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity(), NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr i32 TARGET_PIXELS = 4096;

struct bounds {
    texturewords min, max;
};
constexpr bounds CLAMPED{{0, 0}, {0x3F80, 0x3F80}};
// Read as signed words, 0x8001 and 0x7FFF are -32767 and 32767, so the repeating axis is left
// almost unbounded while the other is held to the texture.
constexpr bounds REPEAT_U{{0x8001, 0}, {0x7FFF, 0x3F80}}, REPEAT_V{{0, 0x8001}, {0x3F80, 0x7FFF}};
constexpr bounds STALE{{300, 400}, {500, 600}};

void setbounds(rasterstate& rs, const bounds& to) { rs.clampmin = to.min, rs.clampmax = to.max; }

// A target, three textures and an intensity map, all full of noise and each up against a guard page.
class triangles : public testing::Test {
protected:
    triangles() {
        for (u32& pixel : background) pixel = random.next();
        for (u8& cell : cells.all()) cell = u8(random.next());
        for (const auto& texture : textures) {
            for (u32& texel : texture.all()) {
                // Four of these six picks are 0, the texel that the key routines leave out;
                // 0xFF000000 and 0xFFFFFF are zero only in part and must be drawn.
                texel = random.onein(3) ? random.oneof<u32>({0, 0, 0, 0xFF000000, 0xFFFFFF, ~0U}) : random.next();
            }
        }
    }
    // drawtarget outlives the fixture, whose memory goes away, so it must not keep pointing there.
    ~triangles() override { drawtarget = {}; }

    void settarget(i32 width, const rect& clip) {
        // The size is cut to whole rows, so that the last pixel and not an unused remainder can
        // stand against the guard page: 301 wide gives 13 rows and 3913 pixels.
        pixels = memory.against(random.onein(2), TARGET_PIXELS / width * width);
        drawtarget = {image.emplace(pixels.data(), width, TARGET_PIXELS / width), clip};
    }

    void anytarget() {
        const i32 width = random.oneof({37, 64, 64, 128, 128, 301, 2048}), height = TARGET_PIXELS / width;
        const rect inner{random.between(0, 17), random.between(0, height / 3), width - random.between(0, 17),
                         height - random.between(0, height / 3)};
        settarget(width, random.onein(2) ? inner : rect{0, 0, width, height});
    }

    // From a speck to far beyond the clip on every side; on whole pixels, on ties, or anywhere.
    void anyvertices(rasterstate& rs) {
        const rect clip = drawtarget.cliprect;
        const screenpoint centre{random.real(0, float(clip.height())), random.real(0, float(clip.width()))};
        const float tall = random.oneof<float>({2, 6, 6, 20, 60}), wide = random.oneof<float>({3, 12, 30, 80, 1500});
        // A grain of 1 gives whole pixels, 2 adds halves, where the rounding of ties shows, and
        // 4096 gives nearly free positions.
        const float grain = random.oneof<float>({1, 1, 2, 4096});
        for (screenpoint& p : rs.vertex) {
            // A reach of 8 counts twice for rows: 60 becomes 3840, and a width of 1500 becomes
            // 12000, which still fits the 16 bits that the model asks for.
            const float reach = random.onein(20) ? 8 : 1;
            p = {centre.y + random.real(-tall, tall) * reach * reach, centre.x + random.real(-wide, wide) * reach};
        }
        const i32 odd = random.between(0, 2);
        screenpoint &a = rs.vertex[odd], &b = rs.vertex[(odd + 1) % 3], &c = rs.vertex[(odd + 2) % 3];
        // Makes an edge level or nearly so, or puts a corner close to or right on the middle of
        // the opposite edge, which leaves little or no area. Other picks change nothing.
        switch (random.between(0, 11)) {
            case 0: a.y = b.y; break;
            case 1: a.y = b.y + random.real(-0.6F, 0.6F); break;
            case 2: a = {(b.y + c.y) / 2, (b.x + c.x) / 2 + random.real(-2, 2)}; break;
            case 3: a = {(b.y + c.y) / 2, (b.x + c.x) / 2}; break;
            default: break;
        }
        for (screenpoint& p : rs.vertex) p = {std::floor(p.y * grain) / grain, std::floor(p.x * grain) / grain};
    }

    void anymapping(rasterstate& rs) {
        // Past 65535 the coordinate words wrap, and 4e9 is beyond the range of i32, where the
        // model's conversion gives INT32_MIN.
        const float span = random.oneof<float>({2000, 20000, 20000, 70000, 3e6F, 4e9F});
        for (int i = 0; i < 3; i++) {
            rs.q[i] = 1 / random.real(50, 3000);
            rs.u[i] = random.real(-span / 4, span);
            rs.v[i] = random.real(-span / 4, span);
            rs.texture[i] = textures[i].against(random.onein(2), TEXTURE_TEXELS).data();
            const i32 most = random.oneof({1024, 65535});
            rs.texscale[i] = {u16(random.between(0, most)), u16(random.between(0, most))};
            rs.texoffset[i] = {u16(random.next()), u16(random.next())};
        }
        if (random.onein(8)) rs.q.fill(random.oneof({1.F, 1.F, 0.5F, 0.F}));
        if (random.onein(8)) {
            // A change of sign can send q through 0 inside the triangle, and 1e-42 is below the
            // smallest normal float.
            const float degenerate = random.oneof({0.F, -rs.q[0], 1e-42F, 1e36F, INF, NOT_A_NUMBER});
            rs.q[random.between(0, 2)] = degenerate;
        }
        rs.mapshift = random.oneof<u8>({0, 1, 2, 3, 3, 3, 4, 6, 7, 16, 32, 255});
        const i32 lastcell = (TEXTURE_SIZE - 1) >> std::min<int>(rs.mapshift, 7);
        // The map ends right after the last cell that a clamped coordinate can reach: with 128
        // texels a side and a shift of 3, that is row 15, column 15.
        rs.map = cells.against(random.onein(2), lastcell * MAP_PITCH + lastcell + 1).data();
    }

    rasterstate anytriangle(bool repeating = false) {
        rasterstate rs;
        anyvertices(rs);
        anymapping(rs);
        const u32 mask = random.oneof<u32>({~0U, 0x7FFFFFFF});
        for (u32& colour : rs.colour) colour = (random.onein(6) ? random.oneof({0U, ~0U}) : random.next()) & mask;
        rs.fogcolour = random.next();
        rs.setconstantalpha(random.onein(4) ? random.oneof<u8>({0, 255}) : u8(random.next()));
        rs.colourfactor = u8(random.next());  // on its own, so that the sum can pass 255
        // The repeating bounds are for the axis routines, which take texels modulo 128; with them
        // the clamping routines would read outside the texture.
        setbounds(rs, repeating ? random.oneof({REPEAT_U, REPEAT_V, CLAMPED}) : CLAMPED);
        return rs;
    }

    // The clip's part of `expected`, which starts as the background.
    surface expectedclip() {
        // Starts over from the background, so the picture of an earlier call is lost. Needs a
        // target, as `pixels` gives the size.
        expected.assign(background.data(), background.data() + pixels.size());
        surface whole = drawtarget.pixels();
        whole.data = expected.data();
        return whole.part(drawtarget.cliprect);
    }

    template <class Draw>
    void drawafresh(Draw draw) {
        // Routines that blend read the old pixels, so a run has to begin with the same ones as the
        // model.
        std::copy_n(background.data(), pixels.size(), pixels.data());
        draw();
    }

    testing::AssertionResult asexpected(const rasterstate& rs) const {
        if (std::equal(expected.data(), expected.data() + expected.size(), pixels.data())) {
            return testing::AssertionSuccess();
        }
        const auto [got, wanted] = std::ranges::mismatch(pixels, expected);
        const auto at = got - pixels.begin();
        const rect clip = drawtarget.cliprect;
        const i32 pitch = drawtarget.pixels().pitch;
        std::ostringstream text;
        // Rows and columns count from the clip's corner like the vertices, so a pixel above or
        // left of the clip shows as negative.
        text << "row " << at / pitch - clip.top << ", column " << at % pitch - clip.left << " of a clip "
             << clip.width() << " wide is " << std::hex << *got << ", not " << *wanted << "; (y, x, q) =";
        for (int i = 0; i < 3; i++) {
            text << std::setprecision(9) << " (" << rs.vertex[i].y << ", " << rs.vertex[i].x << ", " << rs.q[i] << ")";
        }
        return testing::AssertionFailure() << text.str();
    }

    void compare(const namedroutine& routine, const rasterstate& rs) {
        plaintriangle(routine.entry, rs, expectedclip());
        foreveryisa([&] {
            drawafresh([&] { drawtriangle(routine.entry, rs); });
            EXPECT_TRUE(asexpected(rs)) << routine.name;
        });
    }

    // A triangle on which no two routines agree, with bounds that no dispatcher sets.
    rasterstate showytriangle() {
        settarget(64, {0, 0, 64, 24});
        rasterstate rs = anytriangle();
        rs.vertex = {{{0, 0}, {3, 64}, {24, 9}}};
        rs.colour = {0x70F08040, 0x3020C0F0, 0x50906010};
        rs.q = {1, 0.7F, 0.5F};
        rs.u = {-9000, 30000, 2000};
        rs.v = {-7000, 1000, 29000};
        rs.map = cells.all().data();
        rs.mapshift = 3;
        rs.setconstantalpha(100);
        rs.colourfactor = 7;
        setbounds(rs, STALE);
        return rs;
    }

    // `dispatch` counts once, leaves the bounds `left`, and draws as `entry` does, or nothing if that is null.
    template <class Dispatch>
    void expectchoice(triangleentry entry, const bounds& left, Dispatch dispatch) {
        // `wanted` is the state as the dispatcher should leave it: with its bounds, and with a
        // colourfactor of 155, which is 255 less the constant alpha of 100, in place of the 7.
        rasterstate rs = showytriangle(), wanted = rs;
        setbounds(wanted, left);
        wanted.colourfactor = 155;
        const surface clip = expectedclip();
        // With no routine the expected picture is the bare background, yet the count still has to
        // rise by one.
        if (entry) plaintriangle(entry, wanted, clip);
        const u32 before = trianglecount;
        drawafresh([&] { dispatch(rs); });
        EXPECT_TRUE(asexpected(rs));
        EXPECT_EQ(trianglecount, before + 1);
        EXPECT_EQ(std::tie(rs.clampmin.u, rs.clampmin.v, rs.clampmax.u, rs.clampmax.v),
                  std::tie(left.min.u, left.min.v, left.max.u, left.max.v));
    }

    seeded random{3};
    guardedpixels<> memory{TARGET_PIXELS};
    std::array<guardedpixels<>, 3> textures{guardedpixels<>(TEXTURE_TEXELS), guardedpixels<>(TEXTURE_TEXELS),
                                            guardedpixels<>(TEXTURE_TEXELS)};
    guardedpixels<u8> cells{TEXTURE_SIZE * MAP_PITCH};
    std::vector<u32> background = std::vector<u32>(TARGET_PIXELS), expected;
    std::span<u32> pixels;
    std::optional<targetimage> image;
};

TEST_F(triangles, matchtheplainmodel) {
    for (const namedroutine& routine : everyroutine()) {
        // The first failure ends the rounds for the later routines too, which keeps one mistake
        // from filling the log.
        for (int i = 0; i < roundsof(600) && !HasFailure(); i++) {
            anytarget();
            compare(routine, anytriangle(routine.has("_axis")));
        }
    }
}

// Rows of 1 to 64 pixels; the longest or the shortest ends on the target's last pixel or starts on its first.
TEST_F(triangles, matchtheplainmodelforeveryrowlength) {
    using corners = std::array<screenpoint, 3>;
    for (const namedroutine& routine : everyroutine()) {
        // In the first two, row y has 64 - y pixels, starting at column 0 or ending at column 63.
        // The third begins one row above the target, so that row 0 has one pixel, at column 63,
        // and row 63 has all 64.
        for (const corners& vertices : {corners{{{0, 0}, {0, 64}, {64, 0}}}, corners{{{0, 64}, {0, 0}, {64, 64}}},
                                        corners{{{-1, 64}, {64, 64}, {64, -1}}}}) {
            settarget(64, {0, 0, 64, 64});
            rasterstate rs = anytriangle(routine.has("_axis"));
            rs.vertex = vertices;
            compare(routine, rs);
        }
    }
}

// Worked by hand, so that the model and the routines cannot share a misreading of the fill rule.
TEST_F(triangles, coverthetopandleftedgesonly) {
    // In the third case the heights 0.5, 2.5 and 1.5 round to 0, 2 and 2. One row down, the edges
    // stand at 3 / 2, rounded down to 1, and at 6 / 2 = 3, so columns 1 and 2 are filled. In the
    // last case all heights round to 2 and no row is left.
    const struct {
        std::array<screenpoint, 3> vertices;
        std::string picture;
    } cases[] = {
        {{{{0, 0}, {0, 4}, {4, 0}}}, "####. ###.. ##... #.... ..... "},
        {{{{0, 0}, {4, 4}, {4, 0}}}, "..... #.... ##... ###.. ..... "},
        {{{{0.5F, 0}, {2.5F, 3}, {1.5F, 6}}}, "..... .##.. ..... ..... ..... "},
        {{{{-2, 0}, {3, 5}, {3, -5}}}, "##... ###.. ####. ..... ..... "},
        {{{{1.6F, 0}, {2.4F, 4}, {2, 2}}}, "..... ..... ..... ..... ..... "},
    };
    // Lies away from the target's corner, to show that vertices count from the clip's.
    settarget(64, {3, 2, 8, 7});
    for (const auto& [vertices, picture] : cases) {
        rasterstate rs;
        rs.vertex = vertices;
        rs.colour[0] = 1;
        std::ranges::fill(pixels, 0);
        drawtriangle(&tri::tri_flat, rs);
        std::string drawn;
        for (i32 y = 0; y < 5; y++, drawn += ' ') {
            for (i32 x = 0; x < 5; x++) drawn += drawtarget.visible().row(y)[x] ? '#' : '.';
        }
        EXPECT_EQ(drawn, picture);
    }
}

// Left of the true edge a weight is below 0, and with the other two textures black so is the sum.
TEST_F(triangles, blendanegativesumtoblack) {
    std::ranges::fill(textures[0].all(), 0);
    std::ranges::fill(textures[1].all(), ~0U);
    std::ranges::fill(textures[2].all(), 0);
    rasterstate rs = showytriangle();
    setbounds(rs, CLAMPED);
    rs.colour.fill(0x7F7F7F7F);
    // The left edge moves 0.3 columns a row where the weights expect 0.35, so the second texture's
    // weight falls from 0 by about 137 a row.
    rs.vertex = {{{0, 0}, {0, 12}, {20, 6.5F}}};  // the edge rounds to column 6, the weights to 7
    foreveryisa([&] {
        std::ranges::fill(pixels, 0);
        drawtriangle(&tri::tri_blend3, rs);
        // Some pixel must be lit, or a wholly black picture would pass. White under a colour of
        // 0x7F comes to 126 at most, so anything over 127 would be a negative sum that wrapped
        // round.
        EXPECT_GT(std::ranges::max(pixels) & 255, 64U);
        EXPECT_EQ(std::ranges::count_if(pixels, [](u32 pixel) { return (pixel & 255) > 127; }), 0);
    });
}

// A routine that walked the rows outside the clip would not finish here.
TEST_F(triangles, touchnothingoutsidetheclipwhateverthevertices) {
    const auto spoil = [&](float& coordinate) {
        if (!random.onein(3)) return;
        // These lie around the limits of 16-bit and 32-bit conversions. The model is not asked
        // here, as it needs coordinates within 16 bits.
        coordinate = random.oneof({32767.F, 32768.F, 65535.F, 65536.F, 1e6F, 2e9F, 0x1p31F, 3e38F, INF, NOT_A_NUMBER});
        if (random.onein(2)) coordinate = -coordinate;
    };
    for (const namedroutine& routine : everyroutine()) {
        for (int i = 0; i < 100 && !HasFailure(); i++) {
            anytarget();
            rasterstate rs = anytriangle(routine.has("_axis"));
            for (screenpoint& p : rs.vertex) spoil(p.y), spoil(p.x);
            // Sorted wrongly, these ask for the slope INT32_MIN / -1.
            if (i < 6) rs.vertex = {{{float(i % 2), 0}, {NOT_A_NUMBER, 5}, {float(1 - i % 2), -32768}}};
            // Two orders from i % 2 and three rotations from i / 2 make the six cases, with the
            // NaN once in each position for either order.
            if (i < 6) std::rotate(rs.vertex.begin(), rs.vertex.begin() + i / 2, rs.vertex.end());
            foreveryisa([&] {
                drawafresh([&] { drawtriangle(routine.entry, rs); });
                // What was drawn inside the clip is taken over as expected, so the comparison
                // judges only the pixels outside it. This has to follow the drawing.
                paste(expectedclip(), drawtarget.visible(), 0, 0);
                EXPECT_TRUE(asexpected(rs)) << routine.name;
            });
        }
    }
}

TEST_F(triangles, drawnothingwithoutaclip) {
    rasterstate rs = showytriangle();
    setbounds(rs, CLAMPED);
    // Two clips have no width or no height, and two have their sides swapped, which makes width or
    // height negative.
    for (const rect& clip : {rect{9, 2, 9, 20}, rect{2, 9, 40, 9}, rect{40, 2, 9, 20}, rect{2, 20, 40, 9}}) {
        drawtarget.cliprect = clip;
        for (const namedroutine& routine : everyroutine()) compare(routine, rs);
    }
    // Opens the clip again, so that the missing image alone has to stop the drawing.
    drawtarget.cliprect = {0, 0, 64, 24};
    expectedclip();
    drawafresh([&] {
        image.reset();
        for (const namedroutine& routine : everyroutine()) drawtriangle(routine.entry, rs);
    });
    EXPECT_TRUE(std::ranges::equal(pixels, expected));
}

// Null if there is no such routine.
triangleentry named(const std::string& name) {
    const auto found = std::ranges::find(everyroutine(), name, &namedroutine::name);
    return found == everyroutine().end() ? nullptr : found->entry;
}

std::string word(bool present, const char* text) { return present ? text : ""; }

TEST_F(triangles, terraindispatcherschoosebytheirflags) {
    for (int flags = 0; flags < 8; flags++) {
        const bool map = flags & 1, alpha = flags & 2, fog = flags & 4;
        const std::string ending = word(map, "_map") + word(alpha, "_alpha") + word(fog, "_fog");
        SCOPED_TRACE(ending);
        expectchoice(named("tri_clamp" + ending), CLAMPED, [&](auto& rs) { dispatch_clamp(rs, map, alpha, fog); });
        expectchoice(named("tri_scaled" + ending), CLAMPED, [&](auto& rs) { dispatch_scaled(rs, map, alpha, fog); });
        // The blend3 dispatchers take no alpha flag, and the table has no such routines.
        if (alpha) continue;
        expectchoice(named("tri_blend3" + ending), CLAMPED, [&](auto& rs) { dispatch_blend3(rs, map, fog); });
        expectchoice(named("tri_blend3_scaled" + ending), CLAMPED,
                     [&](auto& rs) { dispatch_blend3_scaled(rs, map, fog); });
    }
}

TEST_F(triangles, modeldispatcherschoosebyblendtypeandflags) {
    expectchoice(&tri::tri_gouraud_alpha, STALE, dispatch_gouraud_alpha);
    for (const bool fog : {false, true}) {
        const std::string fogged = word(fog, "_fog");
        expectchoice(named("tri_wrap_texalpha" + fogged), STALE, [&](auto& rs) { dispatch_wrap_texalpha(rs, fog); });
        // Types 0 to 2 draw plainly and heed fog; 3 adds and 4 subtracts, both without fog. The
        // others draw nothing, and 256 would pass for 0 if its low byte alone were looked at.
        for (const u32 type : {0U, 1U, 2U, 3U, 4U, 5U, 256U, ~0U}) {
            const std::string ending = type < 3 ? fogged : type == 3 ? "_add" : type == 4 ? "_sub" : "_none";
            SCOPED_TRACE("blend type " + std::to_string(type) + fogged);
            const auto textured = [&](bool u, bool v) {
                return [=](rasterstate& rs) { dispatch_textured(rs, type, u, v, fog); };
            };
            // With both axes repeating, the blend type makes no difference and the bounds stay as
            // they were.
            expectchoice(named("tri_wrap" + fogged), STALE, textured(true, true));
            // Bounds are checked even for types that draw nothing, so the dispatcher has to set
            // them then as well.
            expectchoice(named("tri_axis" + ending), REPEAT_U, textured(true, false));
            expectchoice(named("tri_axis" + ending), REPEAT_V, textured(false, true));
            expectchoice(named("tri_clamp" + ending), CLAMPED, textured(false, false));
            expectchoice(named("tri_wrap_key" + ending), STALE, [&](auto& rs) { dispatch_wrap_key(rs, type, fog); });
            expectchoice(named("tri_wrap_alpha" + ending), STALE,
                         [&](auto& rs) { dispatch_wrap_alpha(rs, type, fog); });
        }
    }
}

}  // namespace
}  // namespace velk
