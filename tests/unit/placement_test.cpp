// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <curses.h>

#include "base/settings.h"
#include "screen/windows.h"

namespace {

// Sets the screen size curses reports, restoring it and the settings after.
class placement : public ::testing::Test {
protected:
    void SetUp() override {
        saved_lines_ = LINES;
        saved_columns_ = COLS;
        tavlet_vars = {};
        tavlet_state = {};
        LINES = 24;
        COLS = 80;
        tavlet_state.use_shadow = true;
    }
    void TearDown() override {
        LINES = saved_lines_;
        COLS = saved_columns_;
        tavlet_vars = {};
        tavlet_state = {};
    }

private:
    int saved_lines_ = 0;
    int saved_columns_ = 0;
};

struct centring_case {
    int lines, columns;
    bool shadow;
    int height, width;
    int row, column;
};

TEST_F(placement, CentresLeavingRoomForTheShadow) {
    // A shadow takes one row and two columns from the free space before it is halved: (24 - 10 -
    // 1) / 2 = 6 and (80 - 30 - 2) / 2 = 24. Without it the results are 14 / 2 = 7 and 50 / 2 =
    // 25.
    const centring_case cases[] = {
        {24, 80, true, 10, 30, 6, 24},
        {24, 80, false, 10, 30, 7, 25},
        {24, 80, true, 23, 78, 0, 0},
        {25, 81, true, 11, 31, 6, 24},  // odd remainders round down
        {24, 80, true, 24, 80, 0, 0},    // no room for the shadow: at the edge, not off it
        {24, 20, true, 10, 19, 6, 0},
        {24, 80, true, 30, 90, 0, 0},    // too big: still never a negative position
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tvl_centered_row(c.lines, c.shadow, c.height), c.row)
            << c.height << " rows on " << c.lines;
        EXPECT_EQ(tvl_centered_column(c.columns, c.shadow, c.width), c.column)
            << c.width << " columns on " << c.columns;
    }
}

TEST_F(placement, FollowsShadowSettingAndFallbackSize) {
    EXPECT_EQ(tvl_center_row(10), 6);
    EXPECT_EQ(tvl_center_column(30), 24);
    tavlet_state.use_shadow = false;
    EXPECT_EQ(tvl_center_row(10), 7);
    EXPECT_EQ(tvl_center_column(30), 25);

    // Before curses runs it reports 0: the fallback size is used.
    LINES = 0;
    COLS = 0;
    tavlet_state.screen_height = 24;
    tavlet_state.screen_width = 80;
    tavlet_state.use_shadow = true;
    EXPECT_EQ(tvl_center_row(10), 6);
    EXPECT_EQ(tvl_center_column(30), 24);
}

TEST_F(placement, BeginOverridesCentringWhateverTheSize) {
    tavlet_vars.begin_set = true;
    tavlet_vars.begin_y = 2;
    tavlet_vars.begin_x = 5;
    for (int size : {1, 10, 30, 200}) {
        EXPECT_EQ(tvl_center_row(size), 2) << size;
        EXPECT_EQ(tvl_center_column(size), 5) << size;
    }
}

struct begin_case {
    int begin;
    int box_size;
    int placed;   // on a screen of 24 rows
    int counted;  // by the sizing
};

// A corner on the screen stays where it is, even when the box then runs off
// the edge; one past the edge brings the box back to end at that edge.
TEST_F(placement, BeginPastTheScreenEdgeEndsTheBoxThere) {
    const begin_case cases[] = {
        {0, 10, 0, 0},          {2, 30, 2, 2},    {23, 10, 23, 23},
        {24, 10, 14, 0},        {100000, 5, 19, 0}, {2147483647, 5, 19, 0},
        {2147483647, 40, 0, 0},
        {-5, 10, -5, 0},  // refused when the window is made
    };
    tavlet_vars.begin_set = true;
    for (const auto &c : cases) {
        tavlet_vars.begin_y = c.begin;
        tavlet_vars.begin_x = c.begin;
        EXPECT_EQ(tvl_center_row(c.box_size), c.placed) << c.begin << ", " << c.box_size << " rows";
        EXPECT_EQ(tvl_begin_row(), c.counted) << c.begin;
    }
    tavlet_vars.begin_x = 100000;
    EXPECT_EQ(tvl_center_column(20), 60);
    tavlet_vars.begin_set = false;
    tavlet_vars.begin_y = 2147483647;
    EXPECT_EQ(tvl_begin_row(), 0);
}

struct fit_case {
    int height, width;
    bool shadow_fits;
};

TEST_F(placement, ShadowNeedsTwoColumnsAndOneRow) {
    // Height plus one must stay within 24 and width plus two within 80, so 78 columns fit with a
    // shadow and 79 do not.
    const fit_case cases[] = {
        {23, 78, true}, {23, 79, false}, {24, 78, false}, {10, 80, false}, {1, 1, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tvl_shadow_fits(24, 80, c.height, c.width), c.shadow_fits)
            << c.height << "x" << c.width;
}

TEST_F(placement, SizeCheckSwitchesShadowsOffOnlyWithSizeErr) {
    // SetUp left size_err false, so a width with no room for the shadow changes nothing yet.
    tvl_check_fit(10, 79);
    EXPECT_TRUE(tavlet_state.use_shadow);

    tavlet_vars.size_err = true;
    tvl_check_fit(10, 78);
    EXPECT_TRUE(tavlet_state.use_shadow);
    tvl_check_fit(10, 79);
    EXPECT_FALSE(tavlet_state.use_shadow);
    // Off for the rest of the run, whatever fits later.
    tvl_check_fit(5, 5);
    EXPECT_FALSE(tavlet_state.use_shadow);
}

TEST_F(placement, SizeCheckStopsOnABoxLargerThanTheScreen) {
    tavlet_vars.size_err = true;
    // EXPECT_EXIT runs its statement in a child process, so the exit does not end the test and
    // this process keeps its settings.
    EXPECT_EXIT(tvl_check_fit(30, 40), ::testing::ExitedWithCode(255),
                "Window too big. \\(height, width\\) = \\(30, 40\\). Max allowed \\(24, 80\\).");
    EXPECT_EXIT(tvl_check_fit(20, 81), ::testing::ExitedWithCode(255), "Window too big");
    tvl_check_fit(24, 80);  // exactly the screen: runs, without a shadow
    EXPECT_FALSE(tavlet_state.use_shadow);
}

}  // namespace
