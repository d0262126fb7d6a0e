#include <gtest/gtest.h>

#include "base/heap.h"

namespace {

// The benchmarks' zero-allocation checks read this count, so a refused block must not
// count and a granted one must.
TEST(AllocationSeam, CountsTheBlocksItHandsOutAndNotTheRefusedOnes) {
    const long before = vesk::allocationsMade();
    int *granted = vesk::create<int>(7);
    ASSERT_NE(granted, nullptr);
    EXPECT_EQ(vesk::allocationsMade(), before + 1);

    vesk::failAllocationsFrom(1);
    EXPECT_EQ(vesk::create<int>(8), nullptr);
    vesk::failAllocationsFrom(0);
    EXPECT_EQ(vesk::allocationsMade(), before + 1);
    vesk::destroy(granted);
}

}  // namespace
