// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/settings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "key_screen.h"
#include "screen/windows.h"

namespace {

// Maps screen cells to key codes through one global list of mouse regions, first by asking
// tvl_mouse_key_at directly, then by sending clicks through a curses screen to the reading calls.
// Regions are registered relative to the box, whose corner tvl_mouse_origin sets, while lookups
// take screen positions. A hit gives 768 plus the region's code and a miss gives -1. The list, the
// origin and the code base outlive a test, so the first fixture resets them before and after each
// one.
class MouseRegions : public testing::Test {
protected:
    void SetUp() override {
        tvl_mouse_clear();
        tvl_mouse_origin(0, 0);
        tvl_mouse_setcode(0);
    }
    void TearDown() override {
        tvl_mouse_clear();
        tvl_mouse_origin(0, 0);
        tvl_mouse_setcode(0);
        if (tavlet_state.trace_output != nullptr) fclose(tavlet_state.trace_output);
        // Nulled after closing, so that later code does not write to a closed stream.
        tavlet_state.trace_output = nullptr;
    }
    int region_count() const {
        int count = 0;
        for (const tvl_mouse_region *r = tvl_mouse_regions(); r != nullptr; r = r->link) ++count;
        return count;
    }
    // Everything traced since the last call.
    std::string traced() {
        // The stream is both written and read, so it needs a flush and a seek before reading.
        // Reading up to end of file then allows writing again without another seek.
        FILE *trace = tavlet_state.trace_output;
        std::string text;
        fflush(trace);
        fseek(trace, read_from_, SEEK_SET);
        // An int, because a char could not tell EOF from a real byte.
        for (int c; (c = fgetc(trace)) != EOF;) text += static_cast<char>(c);
        read_from_ = ftell(trace);
        return text;
    }
    long read_from_ = 0;
};

TEST_F(MouseRegions, ButtonRegionAnswersOnEveryCell) {
    // The column comes first here, while regions and lookups take the row first. Box row 8 is thus
    // screen row 5 + 8 = 13, and box column 4 is 10 + 4 = 14.
    tvl_mouse_origin(10, 5);              // the box's column and row
    tvl_mouse_mkregion(8, 4, 1, 8, 2);    // button 2 on box row 8, columns 4-11
    for (int column = 14; column < 22; ++column) EXPECT_EQ(tvl_mouse_key_at(13, column), 770) << column;
    EXPECT_EQ(tvl_mouse_key_at(13, 13), -1);
    EXPECT_EQ(tvl_mouse_key_at(13, 22), -1);  // right edge is exclusive
    EXPECT_EQ(tvl_mouse_key_at(12, 14), -1);
    EXPECT_EQ(tvl_mouse_key_at(14, 14), -1);
}

TEST_F(MouseRegions, CellModes) {
    struct row {
        int mode;
        int click_row;
        int click_column;
        int key;
    };
    // A 4 x 12 area at row 3, column 0 with cells 3 columns wide, code 10.
    const row rows[] = {
        {TVL_MOUSE_ROWS, 5, 0, 768 + 10 + 2},
        {TVL_MOUSE_ROWS, 3, 11, 768 + 10},
        {TVL_MOUSE_COLUMNS, 6, 7, 768 + 10 + 2},
        {TVL_MOUSE_GRID, 4, 7, 768 + 10 + 1 * 4 + 2},
        {0, 6, 11, 768 + 10 + 3 * 4 + 3},  // any other mode is a grid
        {TVL_MOUSE_ROWS, 7, 0, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.mode << " " << r.click_row << "," << r.click_column);
        tvl_mouse_mkcells(3, 0, 4, 12, 10, 1, 3, r.mode);
        EXPECT_EQ(tvl_mouse_key_at(r.click_row, r.click_column), r.key);
    }
    // Registering the same code again replaces the region, its mode included, so six rounds leave
    // one entry.
    EXPECT_EQ(region_count(), 1);
}

TEST_F(MouseRegions, PlainRegionsWinOverCellsAndTheNewestWins) {
    tvl_mouse_mkcells(0, 0, 10, 40, 511, 1, 1, TVL_MOUSE_ROWS);
    tvl_mouse_mkregion(2, 0, 1, 10, 1);
    tvl_mouse_mkregion(2, 5, 1, 10, 2);
    EXPECT_EQ(tvl_mouse_key_at(2, 0), 769);
    // Column 7 lies in both plain regions and in the cell area; the plain region added last
    // answers.
    EXPECT_EQ(tvl_mouse_key_at(2, 7), 770);
    EXPECT_EQ(tvl_mouse_key_at(4, 7), 768 + 511 + 4);
}

TEST_F(MouseRegions, CellWidthBelowOneIsOne) {
    // A width of 0 must not reach the division that turns a column into a cell.
    tvl_mouse_mkcells(0, 0, 1, 5, 0, 0, 0, TVL_MOUSE_COLUMNS);
    EXPECT_EQ(tvl_mouse_key_at(0, 4), 768 + 4);
}

TEST_F(MouseRegions, CodeBaseIsAddedToPlainRegions) {
    tvl_mouse_setcode(100);
    tvl_mouse_mkregion(0, 0, 1, 1, 5);
    EXPECT_EQ(tvl_mouse_key_at(0, 0), 768 + 105);
}

TEST_F(MouseRegions, SameCodeMovesTheRegionAndTracesOnlyChanges) {
    tavlet_state.trace_output = tmpfile();
    ASSERT_NE(tavlet_state.trace_output, nullptr);
    tvl_mouse_mkregion(1, 1, 1, 6, 10);
    EXPECT_EQ(traced(), "# mouse_mkregion 1,1 1x6 0 (10)\n");
    tvl_mouse_mkregion(1, 1, 1, 6, 10);
    EXPECT_EQ(traced(), "");
    tvl_mouse_mkregion(2, 1, 1, 6, 10);
    // The number before the brackets is 0 for a new region and the existing code when a region is
    // moved.
    EXPECT_EQ(traced(), "# mouse_mkregion 2,1 1x6 10 (10)\n");
    EXPECT_EQ(region_count(), 1);
    EXPECT_EQ(tvl_mouse_key_at(1, 1), -1);
    EXPECT_EQ(tvl_mouse_key_at(2, 1), 778);
}

TEST_F(MouseRegions, ClearDropsEverything) {
    tvl_mouse_mkregion(0, 0, 5, 5, 1);
    tvl_mouse_mkcells(5, 0, 5, 5, 2, 1, 1, TVL_MOUSE_ROWS);
    tvl_mouse_clear();
    EXPECT_EQ(tvl_mouse_regions(), nullptr);
    EXPECT_EQ(tvl_mouse_key_at(0, 0), -1);
}

class MouseReader : public testing::Test {
protected:
    // Curses has to be running before the mouse calls and the window. The region lands on screen
    // row 10, columns 12 to 17.
    void SetUp() override {
        ASSERT_TRUE(screen.started());
        mousemask(BUTTON1_PRESSED, nullptr);
        mouseinterval(0);  // a press is reported at once, not held back for clicks
        window = tvl_window_open(10, 30, 2, 2);
        tvl_mouse_origin(2, 2);
        tvl_mouse_mkregion(8, 10, 1, 6, 0);  // the OK button
    }
    // Runs before the screen member is destroyed, so the window goes while curses still exists.
    void TearDown() override { tvl_window_destroy(window); }
    key_screen screen;
    WINDOW *window = nullptr;
};

TEST_F(MouseReader, ClickInARegionGivesItsCode) {
    screen.click(10, 14);
    int fkey = 0;
    EXPECT_EQ(tvl_mouse_getc(window, &fkey), 768);
    EXPECT_NE(fkey, 0);  // boxes handle it like a function key
}

TEST_F(MouseReader, ClickOutsideIsSkipped) {
    screen.click(0, 0);
    screen.type("x");
    int fkey = 0;
    EXPECT_EQ(tvl_mouse_getc(window, &fkey), 'x');
    EXPECT_EQ(fkey, 0);
}

// Nothing else is queued, so a read that skipped the click would find no key to return.
TEST_F(MouseReader, ClickOutsideEndsAReadOnce) {
    screen.click(0, 0);
    int fkey = 0;
    EXPECT_EQ(tvl_mouse_getc_once(window, &fkey), KEY_MOUSE);
}

}  // namespace
