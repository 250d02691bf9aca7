// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/settings.h"
#include "curses_screen.h"
#include "screen/colors.h"
#include "screen/windows.h"

namespace {

using cell_set = std::set<std::pair<int, int>>;

cell_set shadow_of(const tvl_area &area) {
    cell_set cells;
    const int count = tvl_shadow_cell_count(area);
    for (int i = 0; i < count; ++i) {
        const tvl_cell cell = tvl_shadow_cell(area, i);
        EXPECT_TRUE(cells.insert({cell.y, cell.x}).second) << "cell " << i << " twice";
    }
    return cells;
}

TEST(ShadowCells, OneRowUnderAndTwoColumnsRightOffsetByOneAndTwo) {
    // A 3 x 4 window at row 1, column 2.
    const tvl_area area{1, 2, 3, 4};
    const cell_set expected = {
        {4, 4}, {4, 5}, {4, 6}, {4, 7},  // bottom row, columns x + 2 ... x + width + 1
        {2, 6}, {2, 7}, {3, 6}, {3, 7},  // right strip, rows y + 1 ... y + height
    };
    EXPECT_EQ(shadow_of(area), expected);
    EXPECT_EQ(shadow_of({6, 24, 10, 30}).size(), 30u + 2u * 9u);
    EXPECT_EQ(tvl_shadow_cell_count({0, 0, 0, 5}), 0);
}

struct membership_case {
    int y, x;
    bool in_shadow;
    bool in_extended_area;
};

TEST(ShadowCells, MembershipAroundAWindow) {
    const tvl_area area{1, 2, 3, 4};  // rows 1-3, columns 2-5
    const membership_case cases[] = {
        {4, 7, true, false},   // far corner of the shadow
        {4, 6, true, true},    // shadow cell under the window's right edge + 1
        {4, 3, false, true},   // under the window, left of the shadow
        {1, 6, false, true},   // beside the first row: the shadow starts a row lower
        {2, 5, false, true},   // inside the window
        {5, 4, false, false},  // below the shadow
        {0, 2, false, false},  // above the window
        {2, 8, false, false},  // right of the shadow
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tvl_in_shadow(area, {c.y, c.x}), c.in_shadow) << c.y << "," << c.x;
        EXPECT_EQ(tvl_in_extended_area(area, {c.y, c.x}), c.in_extended_area)
            << c.y << "," << c.x;
    }
    for (const auto &[y, x] : shadow_of(area)) EXPECT_TRUE(tvl_in_shadow(area, {y, x}));
}

// Box A lies on the screen; box B overlaps A's lower right part, so B's
// shadow falls partly on A (on A's bottom frame line too), partly on the
// screen, and partly into A's own shadow.
class stacked_boxes : public ::testing::Test {
protected:
    curses_screen screen{"xterm"};
    WINDOW *a = nullptr;

    void SetUp() override {
        ASSERT_TRUE(screen.started());
        tavlet_state.use_colors = true;
        tavlet_state.use_shadow = true;
        tvl_color_setup();
        tvl_fill_screen();
        a = tvl_window_open(10, 20, 2, 2);  // shadow: row 12 cols 4-23, rows 3-12 cols 22-23
        tvl_fill(a, 10, 20, tvl_attr(TVL_TAVLET));
        tvl_frame(a, 0, 0, 10, 20, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER));
    }
    void TearDown() override { tvl_window_destroy(a); }

    static int shadow() { return tvl_attr(TVL_SHADOW); }
};

TEST_F(stacked_boxes, FirstBoxShadowDarkensTheScreen) {
    EXPECT_EQ(cell_attribute(stdscr, 12, 4), shadow());
    EXPECT_EQ(cell_attribute(stdscr, 12, 23), shadow());
    EXPECT_EQ(cell_attribute(stdscr, 3, 22), shadow());
    EXPECT_EQ(cell_attribute(stdscr, 2, 22), tvl_attr(TVL_SCREEN));  // first row has none
    EXPECT_EQ(cell_attribute(stdscr, 12, 3), tvl_attr(TVL_SCREEN));
}

TEST_F(stacked_boxes, ClosingTheUpperBoxRestoresOnlyItsOwnShadow) {
    WINDOW *b = tvl_window_open(4, 12, 7, 14);  // shadow: row 11 cols 16-27, rows 8-11 cols 26-27

    // On A, converted to A's coordinates; the frame line stays a line.
    EXPECT_EQ(cell_attribute(a, 9, 14), shadow());
    EXPECT_EQ(mvwinch(a, 9, 14) & A_ALTCHARSET, A_ALTCHARSET);
    EXPECT_EQ(tvl_line_ascii(mvwinch(a, 9, 14)), '-');
    // On the screen, outside A.
    EXPECT_EQ(cell_attribute(stdscr, 11, 24), shadow());
    EXPECT_EQ(cell_attribute(stdscr, 9, 27), shadow());

    tvl_window_destroy(b);
    EXPECT_EQ(tvl_window_lookup(b), nullptr);
    EXPECT_EQ(cell_attribute(a, 9, 14), tvl_window_attr(a));
    EXPECT_EQ(tvl_line_ascii(mvwinch(a, 9, 14)), '-');
    EXPECT_EQ(cell_attribute(stdscr, 11, 24), tvl_attr(TVL_SCREEN));
    EXPECT_EQ(cell_attribute(stdscr, 9, 27), tvl_attr(TVL_SCREEN));
    // Column 23 is in A's own shadow: it stays dark.
    EXPECT_EQ(cell_attribute(stdscr, 11, 23), shadow());
    // A's shadow as a whole is untouched.
    EXPECT_EQ(cell_attribute(stdscr, 12, 20), shadow());
}

TEST_F(stacked_boxes, NoShadowWhenShadowsAreOff) {
    tavlet_state.use_shadow = false;
    WINDOW *b = tvl_window_open(4, 12, 7, 14);
    EXPECT_EQ(cell_attribute(stdscr, 11, 24), tvl_attr(TVL_SCREEN));
    EXPECT_EQ(cell_attribute(a, 9, 14), cell_attribute(a, 9, 13));
    tvl_window_destroy(b);
}

}  // namespace
