// GrowArray: the list's blocks of columns and rows.
#include <gtest/gtest.h>

#include <vector>

#include "controls/grow_array.h"
#include "base/heap.h"

namespace {

// Takes GrowArray through start, append, trim and free, checking values, count and capacity when
// blocks grow, shrink or are refused. Each test starts its own array and frees it at the end. The
// allocation switch lives outside the array: 1 makes the next allocation fail and 0 lets them
// succeed again, so a test that sets it resets it before going on.
TEST(GrowArray, GrowsGeometricallyAndKeepsEveryValue) {
    vesk::GrowArray<int> a;
    a.start(vesk::kGrowArrayStart);
    std::vector<int> capacities;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(a.append(i));
        if (capacities.empty() || capacities.back() != a.capacity) capacities.push_back(a.capacity);
    }
    EXPECT_EQ(capacities, (std::vector<int>{10, 20, 40, 80, 160, 320, 640, 1280}));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.block[i], i);
    EXPECT_EQ(a.at(1000), nullptr);
    EXPECT_EQ(a.at(-1), nullptr);
    a.free();
}

TEST(GrowArray, AValueWhoseBlockCannotBeHadIsLeftOut) {
    vesk::GrowArray<int> a;
    a.start(vesk::kGrowArrayStart);
    for (int i = 0; i < 10; ++i) a.append(i);
    vesk::failAllocationsFrom(1);
    EXPECT_FALSE(a.append(10));
    vesk::failAllocationsFrom(0);
    EXPECT_EQ(a.count, 10);
    EXPECT_EQ(a.capacity, 10);
    EXPECT_TRUE(a.append(11)) << "the array goes on once blocks can be had again";
    // The refused 10 left no gap: 11 takes slot 10, the first one after the old count.
    EXPECT_EQ(a.block[10], 11);
    a.free();

    vesk::failAllocationsFrom(1);
    a.start(vesk::kGrowArrayStart);  // no first block: capacity 0, still usable
    vesk::failAllocationsFrom(0);
    EXPECT_EQ(a.capacity, 0);
    // Doubling a capacity of 0 would stay at 0, so this append has to get a first block some other
    // way.
    EXPECT_TRUE(a.append(7));
    EXPECT_EQ(a.block[0], 7);
    a.free();
}

TEST(GrowArray, TrimGivesBackABlockFourTimesTooLarge) {
    // Trimmed to twice the values, never below the starting capacity.
    struct Case {
        int kept, capacity;
    };
    // 320 * 4 = 1280 keeps the block; 319 * 4 = 1276 falls short of it, so the block shrinks to 2
    // * 319 = 638. Three values would give 6, and the starting 10 wins.
    for (Case c : {Case{320, 1280}, Case{319, 638}, Case{7, 14}, Case{3, vesk::kGrowArrayStart}}) {
        SCOPED_TRACE(c.kept);
        vesk::GrowArray<int> a;
        a.start(vesk::kGrowArrayStart);
        for (int i = 0; i < 1000; ++i) a.append(i);
        ASSERT_EQ(a.capacity, 1280);
        while (a.count > c.kept) a.removeLast();
        a.trim();
        EXPECT_EQ(a.capacity, c.capacity);
        EXPECT_EQ(a.count, c.kept);
        for (int i = 0; i < c.kept; ++i) ASSERT_EQ(a.block[i], i) << "the values move along";
        a.free();
    }
}

TEST(GrowArray, ATrimWhoseBlockCannotBeHadKeepsTheOldOne) {
    vesk::GrowArray<int> a;
    a.start(vesk::kGrowArrayStart);
    for (int i = 0; i < 100; ++i) a.append(i);
    const int capacity = a.capacity;
    // Far below a quarter of the capacity, so trim does ask for a smaller block and meets the
    // refusal.
    a.count = 3;
    vesk::failAllocationsFrom(1);
    a.trim();
    vesk::failAllocationsFrom(0);
    EXPECT_EQ(a.capacity, capacity);
    EXPECT_EQ(a.block[2], 2);
    a.free();
}

}  // namespace
