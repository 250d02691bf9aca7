// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <string>

#include "base/settings.h"
#include "curses_screen.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/windows.h"

namespace {

// A 7-row list frame: arrows on rows 0 and 6, the percentage on row 6.
struct indicator_case {
    int first, this_item, next, total;
    bool scrollbar;
    const char *top;     // row 0 from column 5, 4 cells
    const char *bottom;  // row 6 from column 5, 4 cells
    const char *percent; // at row 6, column right - 7; empty: none
};

TEST(ScrollIndicator, ArrowsAndPercentage) {
    const indicator_case cases[] = {
        {0, 0, 5, 10, false, "----", "v(+)", "50%"},
        {1, 5, 10, 10, false, "^(-)", "----", "100%"},
        {0, 0, 10, 10, false, "----", "----", ""},
        {0, 0, 10, 10, true, "----", "----", "100%"},
    };
    for (const auto &c : cases) {
        curses_screen screen("xterm");
        ASSERT_TRUE(screen.started());
        tavlet_vars.ascii_lines = true;
        tavlet_state.use_scrollbar = c.scrollbar;
        WINDOW *window = tvl_window_open(7, 30, 2, 2);
        tvl_mouse_origin(2, 2);  // regions are made relative to the box
        tvl_frame(window, 0, 0, 7, 30, 0, 0);
        tvl_scroll_indicator(window, c.first, c.this_item, c.next, c.total, 0, 29, 0, 6, 0, 0);
        EXPECT_EQ(row_text(window, 0).substr(5, 4), c.top) << c.next;
        EXPECT_EQ(row_text(window, 6).substr(5, 4), c.bottom) << c.next;
        std::string bottom = row_text(window, 6);
        if (*c.percent == '\0')
            EXPECT_EQ(bottom.find('%'), std::string::npos) << bottom;
        else
            EXPECT_EQ(bottom.substr(22, std::string(c.percent).size()), c.percent) << bottom;
        // The arrow places page the list when clicked.
        EXPECT_EQ(tvl_mouse_key_at(2, 2 + 5), TVL_MOUSE_BASE + KEY_PPAGE);
        EXPECT_EQ(tvl_mouse_key_at(2 + 6, 2 + 5), TVL_MOUSE_BASE + KEY_NPAGE);
        tvl_window_destroy(window);
        tvl_mouse_clear();
    }
}

TEST(ScrollIndicator, HelpLineOnlyWhenItFits) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = tvl_window_open(5, 20, 0, 0);
    tavlet_vars.help_line = "hint";
    tvl_hline_show(window, false);
    EXPECT_EQ(row_text(window, 4), "      [hint]        ");
    tvl_fill(window, 5, 20, 0);
    tavlet_vars.help_line = "a help line far too wide";
    tvl_hline_show(window, false);
    EXPECT_EQ(row_text(window, 4), std::string(20, ' '));
    tvl_window_destroy(window);
}

TEST(ScrollIndicator, ScrollBarTrackInTheWindowsOwnAttribute) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    tvl_color_setup();
    tavlet_state.use_scrollbar = true;
    WINDOW *window = tvl_window_open(12, 30, 2, 2);
    const int own = tvl_attr(TVL_MENUBOX);
    ASSERT_NE(own, tvl_attr(TVL_BORDER));
    wattrset(window, own);
    // Items 0-4 of 20 between the arrow rows 0 and 11: a 10-row track with
    // a thumb on its second and third rows.
    tvl_scroll_indicator(window, 0, 0, 5, 20, 0, 29, 0, 11, 0, 0);
    const int thumb = tvl_attr(TVL_POSITION_INDICATOR) | static_cast<int>(A_REVERSE);
    const int track = own | static_cast<int>(A_REVERSE);
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(cell_attribute(window, row, 29), row == 2 || row == 3 ? thumb : track) << row;
    EXPECT_EQ(tvl_window_attr(window), own);
    tvl_window_destroy(window);
    tvl_mouse_clear();
}

struct thumb_case {
    int track, this_item, next, total;
    bool shown;
    int start, length;
};

TEST(ScrollThumb, PlacedAlongTheTrack) {
    const thumb_case cases[] = {
        {10, 0, 5, 10, true, 0, 5},     // the first half
        {10, 5, 10, 10, true, 5, 5},    // the second half, ending at the bottom
        {10, 0, 10, 10, false, 0, 0},   // everything visible: no bar
        {10, 0, 1, 100, true, 0, 0},    // a tiny view: the track without a thumb
        {10, 50, 60, 100, true, 5, 1},  // the middle
        {0, 0, 5, 10, false, 0, 0},     // no room
        {10, 0, 5, 0, false, 0, 0},     // nothing to show
    };
    for (const auto &c : cases) {
        tvl_thumb thumb = tvl_scroll_thumb(c.track, c.this_item, c.next, c.total);
        EXPECT_EQ(thumb.shown, c.shown) << c.track << " " << c.this_item << " " << c.next << " " << c.total;
        EXPECT_EQ(thumb.start, c.start) << c.track << " " << c.this_item << " " << c.next << " " << c.total;
        EXPECT_EQ(thumb.length, c.length) << c.track << " " << c.this_item << " " << c.next << " " << c.total;
    }
}

}  // namespace
