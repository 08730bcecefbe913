#include "sprite/walks.h"

#include <gmock/gmock.h>

namespace velk {
namespace {

// Only a sliver has steps this large. u enters the picture at column 2, by when v has gone once round 32 bits.
TEST(affinewalk, vwrapsoverthecolumnsthatuskips) {
    constexpr i32 ONE = 1 << transformstate::FRACTION_BITS;
    const std::array<u32, 2> source = {7, 8};
    std::array<u32, 4> row = {};
    const surface target = {row.data(), 4, 1, 4};
    const blitter copy = blitters().tuned32({PREBLEND_NONE, 0, BLEND_OPAQUE});
    const walk sliver = {target, picture::of(grid<const u32>{source.data(), 2, 1, 2}), copy, 0};
    sliver.transformspan({0, 0, target.bounds(), -2 * ONE, 2, ONE, INT32_MAX, 0, 0}, nullptr);
    EXPECT_THAT(row, testing::ElementsAre(0, 0, 7, 0));
}

}  // namespace
}  // namespace velk
