#include "util/memorymanager/memorymanager.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/fakeclient.h"
#include "support/lastwords.h"
#include "support/raises.h"
#include "support/seeded.h"

namespace velk {
namespace {

using testing::Each;

TEST(memorymanager, packsblocksinorderwiththeiralignment) {
    memorymanager manager(1000);
    auto gap = manager.allocate<u8>(40);
    const std::byte* const start = reinterpret_cast<std::byte*>(gap.data());
    const auto offset = [&](const auto& array) { return reinterpret_cast<std::byte*>(array.data()) - start; };
    auto bytes = manager.allocate<u8>(3);
    auto points = manager.allocate<vec4f>(4);
    EXPECT_EQ(offset(points), 48);

    const auto sharer = points;
    gap.release();
    manager.compact();
    EXPECT_EQ(offset(bytes), 0);
    EXPECT_EQ(offset(points), 16);
    EXPECT_EQ(offset(sharer), 16);

    points.shrink(1);
    EXPECT_EQ(offset(manager.allocate<u8>(1)), 32);
}

TEST(memorymanager, countsablockuntilitslasthandlegoes) {
    const u32 before = memoryinuse;
    auto manager = std::make_unique<memorymanager>(1000);
    auto first = manager->allocate<u32>(10), empty = manager->allocate<u32>(0);
    auto second = first;
    first.copyfrom({}, 0);
    EXPECT_TRUE(first.isnull());
    EXPECT_FALSE(empty.isnull());
    EXPECT_EQ(memoryinuse, before + 40);
    second = empty;
    EXPECT_EQ(memoryinuse, before);

    first = manager->allocate<u32>(10);
    manager.reset();
    EXPECT_EQ(memoryinuse, before);
    EXPECT_TRUE(first.isorphan());
    first.release();
    EXPECT_EQ(memoryinuse, before);
}

TEST(memorymanager, contentssurvivecompactionandgrowthfromnothing) {
    seeded random(1);
    for (const u32 capacity : {0, 1, 9, 5000}) {
        memorymanager manager(capacity);
        std::vector<allocatedarray<u32>> arrays(16);
        for (int round = 0; round < 500; round++) {
            const u32 i = random.next() % arrays.size();
            ASSERT_THAT(arrays[i].items(), Each(i));
            arrays[i] = manager.allocate<u32>(random.between(0, round == 0 ? 300'000 : 500));
            std::ranges::fill(arrays[i].items(), i);
        }
    }
}

TEST(memorymanager, refusessizesthatoverflow) {
    EXPECT_EQ(raised([] { memorymanager{UINT32_MAX - 1000}; }), "OutOfMemoryError: native(MPA)");
    memorymanager manager(100);
    const auto kept = manager.allocatezeroed<u32>(5);
    EXPECT_EQ(raised([&] { manager.allocate<u32>(1 << 30); }), "OutOfMemoryError: native(MPR: 4194304)");
    EXPECT_THROW(manager.allocate<vec4f>(UINT64_MAX / 8), OutOfMemory);
    EXPECT_EQ(manager.capacity(), 100U);
    EXPECT_THAT(kept.items(), Each(0U));
}

TEST(memorypool, asksonceandgrowsonlywhenlittleisfree) {
    struct sample {
        u32 freed, requested, capacity;
    };
    for (const auto [freed, requested, capacity] :
         {sample{307'200, 1000, 1'000'000}, {307'199, 1000, 1'100'000}, {307'200, 600'000, 1'331'000}}) {
        testtoolkit tk;
        memorypool pool(tk, 1'000'000);
        auto spare = pool.allocate<u8>(freed);
        const auto rest = pool.allocate<u8>(1'000'000 - freed);
        int requests = 0;
        tk.fake().onrelease = [&, &spare = spare] {
            requests++;
            spare.release();
        };
        pool.allocate<u8>(requested);
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(pool.capacity(), capacity);
    }
}

TEST(memorypool, aclientmayallocatewhileitisasked) {
    testtoolkit tk;
    memorypool pool(tk, 10);
    allocatedarray<u32> inner;
    tk.fake().onrelease = [&] { inner = pool.allocatezeroed<u32>(100); };
    std::ranges::fill(pool.allocate<u32>(100).items(), 7);
    ASSERT_EQ(inner.length(), 100U);
    EXPECT_THAT(inner.items(), Each(0U));
}

// Releases the handle as a fault releases those on the stretch of stack that it abandons: through its block's list.
bool foundinitslist(const allocatedarray<u32>* array) {
    const auto* const start = reinterpret_cast<const std::byte*>(array);
    memorymanager::releasehandlesbetween(start, start + sizeof(*array));
    return array->isnull();
}

// A Java thread may still be inside the library while the process exits, and so the lists outlive every static object.
TEST(memorymanagerdeathtest, listsoutlivethestaticobjects) {
    if (!CHECKS_AFTER_STATICS) GTEST_SKIP() << "the order of construction cannot be chosen here";
    const auto exitwithablockineachlist = [] {
        // Never destroyed, as with a pool that Java has not finalized when it exits.
        auto* const pool = new memorymanager(64);
        auto* const live = new allocatedarray<u32>(pool->allocate<u32>(1));
        auto* const orphan = new allocatedarray<u32>;
        {
            memorymanager gone(64);
            *orphan = gone.allocate<u32>(1);
        }
        exitandcheck([=] { return foundinitslist(live) && foundinitslist(orphan); });
    };
    EXPECT_EXIT(exitwithablockineachlist(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velk
