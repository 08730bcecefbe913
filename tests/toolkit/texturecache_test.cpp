#include <gmock/gmock.h>

#include <vector>

#include "support/fakeclient.h"
#include "support/seeded.h"
#include "toolkit/palette.h"

namespace velk {
namespace {

using testing::ElementsAre;

u32 plainsmoothed(const texturedesc& desc, const std::vector<u32>& texels, int x, int y) {
    const u32 centre = texels[y * 128 + x];
    u32 count = 0, red = 0, green = 0, blue = 0;
    for (int row = y - 1; row <= y + 1; row++) {
        for (int column = x - 1; column <= x + 1; column++) {
            if ((!desc.wrapv && (row < 0 || row > 127)) || (!desc.wrapu && (column < 0 || column > 127))) continue;
            const u32 texel = texels[(row + 128) % 128 * 128 + (column + 128) % 128];
            count += texel != 0;
            red += texel >> 16 & 0xFF;
            green += texel >> 8 & 0xFF;
            blue += texel & 0xFF;
        }
    }
    if (count == 0 || (centre == 0 && !desc.opaque)) return 0;
    return (centre & 0xFF000000) | red / count << 16 | green / count << 8 | blue / count;
}

class texturecachetest : public testing::Test {
protected:
    texturecachetest() {
        tk.fake().ontexture = [this](u16 id) {
            requests.push_back(id);
            cache.set(id, desc, texels);
            return true;
        };
    }

    testtoolkit tk;
    texturecache& cache = *tk.textures;
    texturedesc desc;
    std::vector<u32> texels = std::vector<u32>(TEXTURE_TEXELS);
    std::vector<int> requests;
};

TEST_F(texturecachetest, smoothsoverthenonzeroneighbours) {
    seeded random(3);
    for (u32& texel : texels) texel = random.oneof<u32>({0, 0, 0, 0x01000000, 0xFFFFFFFF, random.next()});
    for (u16 flags = 0; flags < 8; flags++) {
        desc = {.opaque = bool(flags & 1), .wrapu = bool(flags & 2), .wrapv = bool(flags & 4)};
        const u32* const stored = cache.get(flags)->texels;
        for (int i = 0; i < TEXTURE_TEXELS; i++) {
            ASSERT_EQ(stored[i], plainsmoothed(desc, texels, i % 128, i / 128)) << "flags " << flags << ", texel " << i;
        }
    }
}

TEST_F(texturecachetest, reusestheslotfetchedlongestago) {
    for (u16 id = 0; id < 200; id++) cache.get(id);
    requests.clear();
    cache.getdesc(0);
    for (const u16 id : {200, 0, 2, 199, 1, 3, int(TEXTURE_NONE)}) cache.get(id);
    EXPECT_THAT(requests, ElementsAre(200, 1, 3));
}

TEST_F(texturecachetest, amissisnullunlesstheclientdeliversandsaysso) {
    for (const bool delivers : {false, true}) {
        for (const bool answer : {false, true}) {
            tk.fake().ondesc = [&](u16 id) {
                if (delivers) cache.setdesc(id, {});
                return answer;
            };
            EXPECT_EQ(cache.getdesc(delivers * 2 + answer) != nullptr, delivers && answer);
        }
    }
}

TEST_F(texturecachetest, scrollsonlywhatwasfetched) {
    desc = {.scrollu = 2, .scrollv = -1};
    const textureentry* const entry = cache.get(1);
    cache.animate(2559);
    cache.animate(100);
    EXPECT_EQ(entry->uoffset, 254 * 511.9921875F);
    cache.get(1);
    cache.animate(-40);
    EXPECT_EQ(entry->voffset, 2 * 511.9921875F);
}

TEST(hslpalette, hastheknowncolours) {
    buildhslpalette();
    const auto colour = [](int hue, int saturation, int lightness) {
        return hslpalette[hue << 10 | saturation << 7 | lightness];
    };
    EXPECT_EQ(colour(0, 7, 0), 0x000000U);
    EXPECT_EQ(colour(0, 0, 1), 0x080808U);
    EXPECT_EQ(colour(0, 0, 127), 0xFEFEFEU);
    EXPECT_EQ(colour(10, 3, 100), 0xE9E8C4U);
    EXPECT_EQ(colour(21, 7, 64), 0x16FA1DU);
    EXPECT_EQ(colour(42, 7, 64), 0x161DFAU);
    EXPECT_EQ(colour(63, 7, 127), 0xFFFDFDU);
}

}  // namespace
}  // namespace velk
