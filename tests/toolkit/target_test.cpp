/*
 * Checks what becomes of the draw target when its pixels move, when its pool goes away and when
 * the process exits, and that primitives draw alike with each instruction set. Two views are
 * compared throughout: the toolkit's own, and the one published through `drawtarget`.
 */
#include <gmock/gmock.h>

#include <vector>

#include "support/everyisa.h"
#include "support/fakeclient.h"
#include "support/lastwords.h"
#include "support/seeded.h"

namespace velk {
namespace {

TEST(target, followsitspixelsthroughcompactionandgrowth) {
    for (const bool published : {true, false}) {
        testtoolkit tk;
        memorypool pool(tk, 1000);
        auto gap = pool.allocate<u32>(100);
        targetimage image(pool, 10, 10);
        tk.settarget(&image);
        tk.setclip({2, 3, 9, 9});
        // This withdraws only what is published. The toolkit itself is still expected to follow
        // the image below.
        if (!published) tk.settarget(nullptr);
        gap.release();
        // Gap and image take 400 of the 1000 bytes each. With the gap released, 400 bytes are free
        // only in two pieces, so the pool must compact; 100,000 bytes make it grow.
        for (const u32 size : {400, 100'000}) {
            const u32* const before = image.pixels().data;
            gap = pool.allocate<u32>(size / 4);
            ASSERT_NE(image.pixels().data, before);
            EXPECT_EQ(tk.pixels().data, image.pixels().data);
            // The clip starts at column 2 of row 3, and rows are 10 wide: 3 * 10 + 2 = 32.
            EXPECT_EQ(drawtarget.visible().data, published ? image.pixels().data + 32 : nullptr);
        }
    }
}

TEST(target, isgonewithitspool) {
    testtoolkit tk;
    auto pool = std::make_unique<memorypool>(tk, 1000);
    targetimage image(*pool, 10, 10);
    tk.settarget(&image);
    pool.reset();
    EXPECT_TRUE(tk.clip().empty());
    EXPECT_EQ(drawtarget.visible().height, 0);
    // Must simply return, as no pixels are left to write to.
    tk.fillrect(0, 0, 10, 10, 1, BLEND_OPAQUE);
}

// The Java tests hold the best instruction set to a model; this holds the other to it.
TEST(target, primitivesdrawthesamewitheveryinstructionset) {
    std::vector<std::vector<u32>> frames;
    foreveryisa([&] {
        testtoolkit tk;
        // 37 is a multiple of neither 4 nor 8, so whole vectors never fill a row.
        targetimage image(37, 23);
        tk.settarget(&image);
        seeded random(4);
        const auto place = [&] { return random.onein(20) ? i32(random.next()) : random.between(-10, 45); };
        std::vector<u32>& all = frames.emplace_back();
        for (int round = 0; round < 500; round++) {
            const std::array p = {place(), place(), place(), place()};
            const u32 colour = random.next();
            // The remainder picks the primitive and the quotient the blend: round 7 draws a line
            // with blend 2. Nine rounds cover every pair.
            if (round % 3 == 0) tk.fillrect(p[0], p[1], p[2], p[3], colour, round / 3 % 3);
            if (round % 3 == 1) tk.line(p[0], p[1], p[2], p[3], colour, round / 3 % 3);
            if (round % 3 == 2) tk.fillcircle(p[0], p[1], p[2], colour, round / 3 % 3);
            all.insert(all.end(), tk.pixels().data, tk.pixels().row(23));
        }
    });
    // With only one instruction set, the frame is compared with itself.
    EXPECT_TRUE(frames.front() == frames.back());
}

// A Java thread may still change the target while the process exits.
TEST(targetdeathtest, outlivesthestaticobjects) {
    if (!CHECKS_AFTER_STATICS) GTEST_SKIP() << "the order of construction cannot be chosen here";
    const auto exitwithatargetpublished = [] {
        {
            testtoolkit tk;
            targetimage image(4, 4);
            tk.settarget(&image);
        }
        // The published target is now all that holds the image's link, which knows that the image has gone.
        exitandcheck([] { return drawtarget.image.broken(); });
    };
    EXPECT_EXIT(exitwithatargetpublished(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velk
