#include <gmock/gmock.h>

#include "support/fakeclient.h"

namespace velk {
namespace {

TEST(toolkit, heightfogputsbackthecolouritfound) {
    testtoolkit tk;
    tk.setfog(0xFFFF0080, true);
    EXPECT_EQ(tk.fogcolour, 0xFCFC0480);
    tk.endheightfog();
    EXPECT_EQ(tk.fogcolour, 0U);

    tk.setfog(0x102030, true);
    tk.startheightfog(5, 0x405060);
    tk.endheightfog();
    EXPECT_EQ(tk.fogcolour, 0x102030U);
}

TEST(toolkit, derivesshadowoffsetsandlightranges) {
    testtoolkit tk;
    tk.setlight(0, 1, 1, {1, 2, -2});
    EXPECT_EQ(tk.shadowdx, 128);
    EXPECT_EQ(tk.shadowdz, -256);

    std::array<i32, 20> lights;
    lights.fill(10);
    tk.setlights(6, lights, std::array{0.5F, 3.0F, __builtin_nanf(""), 0.0F});
    EXPECT_EQ(tk.pointlightcount, 4);
    EXPECT_THAT(tk.pointlightrange, testing::ElementsAre(12800, 25600, 25600, 0));
}

}  // namespace
}  // namespace velk
