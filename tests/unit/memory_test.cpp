// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "base/memory.h"

namespace {

// Sizes past what a size_t holds must fail as a missing allocation, not
// wrap round to a small block the caller would then overrun (a real risk
// on 32-bit targets).
TEST(Allocation, SizesThatDoNotFitAreFatal) {
    const std::size_t too_many = SIZE_MAX / sizeof(int) + 1;
    EXPECT_EXIT(tvl_calloc<int>(too_many, "a unit test"), testing::ExitedWithCode(255),
                "cannot allocate memory in a unit test");
    EXPECT_EXIT(tvl_malloc<int>(too_many, "a unit test"), testing::ExitedWithCode(255),
                "cannot allocate memory in a unit test");
}

// A block of no bytes is still a block: realloc to 0 would otherwise free
// the block and hand back null, which reads as a failure.
TEST(Allocation, BlocksAreZeroedWhenAskedAndKeepTheirContentsWhenResized) {
    int *numbers = tvl_calloc<int>(4, "a unit test");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(numbers[i], 0);
    numbers[3] = 7;
    numbers = tvl_realloc(numbers, 1000, "a unit test");
    EXPECT_EQ(numbers[3], 7);
    numbers = tvl_realloc(numbers, 0, "a unit test");
    EXPECT_NE(numbers, nullptr);
    free(numbers);
    char *empty = tvl_malloc(0, "a unit test");
    EXPECT_NE(empty, nullptr);
    free(empty);
}

}  // namespace
