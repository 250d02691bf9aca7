// SPDX-License-Identifier: GPL-2.0-only
// The range box's arithmetic: the slider's scale, how much of it a value
// fills, and typing over one digit of the number.
#include "boxes/rangebox.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    long long range;
    int usable;
    int step;
    int cells;
};

TEST(RangeScale, ValuesPerCellOrCellsPerValue) {
    const ScaleCase cases[] = {
        {101, 50, 3, 34},                 // more values than columns: three to a cell
        {5, 50, 10, 50},                  // fewer: ten cells each
        {7, 50, 7, 49},                   // cells left over stay outside the slider
        {50, 50, 1, 50},
        {100, 50, 2, 50},                 // two to a cell fill the width, no cell more
        {102, 50, 3, 34},
        {4294967296LL, 74, 58040099, 74},  // every int: the range does not fit in one
        {3, 0, 3, 1},                     // no room at all still gives one column
    };
    for (const auto& c : cases) {
        tvl_range_scale scale = tvl_range_scale_for(c.range, c.usable);
        EXPECT_EQ(scale.step, c.step) << c.range << " in " << c.usable;
        EXPECT_EQ(scale.cells, c.cells) << c.range << " in " << c.usable;
    }
}

TEST(RangeScale, FilledCellsFromTheLowestToTheHighestValue) {
    const tvl_range_scale shared = tvl_range_scale_for(101, 50);
    EXPECT_EQ(tvl_range_filled(shared, 101, 0), 1);
    EXPECT_EQ(tvl_range_filled(shared, 101, 50), 17);
    EXPECT_EQ(tvl_range_filled(shared, 101, 100), 34);
    const tvl_range_scale spread = tvl_range_scale_for(5, 50);
    EXPECT_EQ(tvl_range_filled(spread, 5, 0), 10);
    EXPECT_EQ(tvl_range_filled(spread, 5, 4), 50);
    // One cell to a value: the lowest fills one, the highest all of them.
    const tvl_range_scale even = tvl_range_scale_for(50, 50);
    EXPECT_EQ(tvl_range_filled(even, 50, 0), 1);
    EXPECT_EQ(tvl_range_filled(even, 50, 49), 50);
    const tvl_range_scale pairs = tvl_range_scale_for(100, 50);
    EXPECT_EQ(tvl_range_filled(pairs, 100, 0), 1);
    EXPECT_EQ(tvl_range_filled(pairs, 100, 99), 50);
    const tvl_range_scale every_int = tvl_range_scale_for(4294967296LL, 74);
    EXPECT_EQ(tvl_range_filled(every_int, 4294967296LL, 4294967295LL), 74);
}

TEST(RangeDigits, TheWiderEndWithItsSign) {
    EXPECT_EQ(tvl_range_digits(0, 100), 3);
    EXPECT_EQ(tvl_range_digits(-1000, 5), 5);
    EXPECT_EQ(tvl_range_digits(INT_MIN, INT_MAX), 11);
}

struct TypeCase {
    int value, digits, at;
    char digit;
    int min, max;
    int expected;
};

TEST(RangeTyping, ADigitIsTakenOnlyWhenTheNumberStaysInRange) {
    const TypeCase cases[] = {
        {50, 3, 1, '7', 0, 100, 70},
        {50, 3, 2, '9', 0, 100, 59},
        {50, 3, 0, '1', 0, 100, 50},    // 150
        {50, 3, 0, '0', 0, 100, 50},    // "050" reads as 50
        {5, 3, 1, '4', 0, 100, 45},     // over a leading blank that is the last one
        {5, 3, 0, '4', 0, 100, 5},      // "4 5" is not a number
        {-5, 3, 0, '9', -50, 50, -5},  // " 95" is above 50
        {-5, 2, 0, '3', -50, 50, 35},
        {20, 2, 1, '0', 10, 99, 20},
        {21, 2, 0, '0', 10, 99, 21},    // 1 is below 10
        {2147483647, 10, 0, '9', 0, INT_MAX, 2147483647},  // 9147483647 does not fit
        {50, 3, 3, '1', 0, 100, 50},    // past the number
    };
    for (const auto& c : cases)
        EXPECT_EQ(tvl_range_type_digit(c.value, c.digits, c.at, c.digit, c.min, c.max), c.expected)
            << c.value << " digit " << c.at << " := " << c.digit;
}

TEST(RangeTyping, StepsStopAtTheEndsWithoutOverflow) {
    EXPECT_EQ(tvl_range_moved(95, 10, 0, 100), 100);
    EXPECT_EQ(tvl_range_moved(5, -10, 0, 100), 0);
    EXPECT_EQ(tvl_range_moved(INT_MAX - 1, 10000000000LL, INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(tvl_range_moved(INT_MIN + 1, -10000000000LL, INT_MIN, INT_MAX), INT_MIN);
}

}  // namespace
