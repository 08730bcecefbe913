/*
 * Checks the projection of points and particles against exact floats, so the expected values
 * repeat the order of the arithmetic and not just its formula. Screen positions hold the vertical
 * coordinate first. A result of true reports a point before the near plane.
 */
#include "matrix/transform.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/seeded.h"

namespace velk {
namespace {

using testing::FieldsAre;

TEST(transform, sumsinthebatchorderandmultipliesbythereciprocal) {
    inittrigtables();
    seeded random(2);
    const projection view = {50, 320.5F, 240, 512, 500};
    for (int round = 0; round < 2000; round++) {
        const matrix m =
            matrix::fromangles(10, -20, -3000, random.between(-999, 999), random.between(-999, 999), round);
        const vec4f p = {{random.real(-900, 900), random.real(-900, 900), random.real(-900, 900)}};
        const vec3f a = m.row(AXIS_X), b = m.row(AXIS_Y), c = m.row(AXIS_Z), t = m.translation();
        // Each row adds its products in an order of its own. Float addition is not associative, so
        // another order could change the last bit and fail the match.
        const float x = p.x * a.x + p.z * a.z + p.y * a.y + t.x;
        const float y = p.y * b.y + p.x * b.x + p.z * b.z + t.y;
        const float z = p.z * c.z + p.y * c.y + p.x * c.x + t.z;

        projectedvertex once, twice;
        ASSERT_FALSE(transformproject(m, {&p, 1}, &once, view));
        transformpoints(m, {&p, 1}, &twice, view.near);
        projectpoints({&twice, 1}, view);
        for (const projectedvertex& out : {once, twice}) {
            ASSERT_THAT(vec3f(out.camera), FieldsAre(x, y, z));
            ASSERT_EQ(out.q, 1 / z);
            ASSERT_THAT(out.screen, FieldsAre(std::rint(1 / z * 500 * y + 240), std::rint(1 / z * 512 * x + 320.5F)));
        }
    }
}

TEST(transform, projectsfromthenearplaneonandroundstiestoeven) {
    const std::array<vec4f, 2> points = {{{{1, 3, 2}}, {{1, 3, 1.999F}}}};
    std::array<projectedvertex, 2> out;
    out[1].screen = {77, 88};
    EXPECT_TRUE(transformproject(matrix(), points, out.data(), {2, 0, 0, 1, 1}));
    // 3 / 2 = 1.5 and 1 / 2 = 0.5 are ties, which go to the even 2 and 0.
    EXPECT_THAT(out[0].screen, FieldsAre(2, 0));
    EXPECT_THAT(out[1].screen, FieldsAre(77, 88));

    EXPECT_FALSE(transformprojectscaled(matrix(), points, out.data(), {1, 5, 0, 256, 1}, 8));
    EXPECT_THAT(out[0].screen, FieldsAre(0, 37));
    EXPECT_EQ(out[0].q, 0.5F);
}

TEST(transform, particlesdroptheirfractionandwidenthedepthrange) {
    const std::array<i32, 6> positions = {-1, 3 << 12, 4 << 12, 0, 0, -2 * 4096};
    std::array<particle, 2> out;
    depthrange depths;
    EXPECT_TRUE(transformparticles(matrix(), positions, out.data(), {1, 10, 20, 2, 2}, depths));
    // An x of -1, in 1/4096, is rounded down to -1 and not to 0: 2 * -1 / 4 + 10 = 9.5.
    EXPECT_THAT(out[0].screen, FieldsAre(21.5F, 9.5F));
    // The second particle lies before the near plane and still widens the range.
    EXPECT_THAT(depths, FieldsAre(-2, 4));
}

TEST(transformdeathtest, namesthebrokenpromise) {
    alignas(16) std::array<std::byte, 64> bytes = {};
    // Four bytes past a multiple of 16. The check must fire even without points.
    auto* const misaligned = reinterpret_cast<projectedvertex*>(&bytes[4]);
    EXPECT_DEATH(transformpoints(matrix(), {}, misaligned, 1), "pt_out & 0xF.*transform.cpp, line");
}

}  // namespace
}  // namespace velk
