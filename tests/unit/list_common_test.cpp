// SPDX-License-Identifier: GPL-2.0-only
// The list boxes' shared arithmetic: which rows are shown after each move,
// the shortcuts, and the tag and text columns.
#include <gtest/gtest.h>

#include <string>

#include "boxes/list_common.h"
#include "boxes/menu.h"
#include "curses_screen.h"
#include "screen/list_item.h"
#include "screen/windows.h"
#include "settings_reset.h"

namespace {

// Runs the index and column calculations the list boxes share, most of them as plain functions
// with no screen. A tvl_list_view holds the first shown item, the highlighted row within the page,
// the page's row count and the number of items, so the current item is scroll_top + choice. A move
// takes two calls: tvl_list_step_row turns a step into a row, then tvl_list_move applies that row
// to the view. Some tests write switches in tavlet_vars and do not put them back themselves. The
// last test opens real curses windows.
class ListCommon : public settings_reset {};

struct step_case {
    const char *label;
    tvl_list_view before;
    tvl_list_step step;
    // When this is false, after repeats before: a refused step must leave the view untouched.
    bool moves;
    tvl_list_view after;
};

// Ten items, five rows shown.
TEST_F(ListCommon, StepsMoveTheHighlightAndScrollAtTheEdges) {
    // A page step moves by max_choice items and is capped at the ends. From {0, 1, 5, 10}, item 1
    // becomes item 6, shown as scroll_top 2 with choice 4; from {4, 2, 5, 10}, item 6 would become
    // 11 and stops at 9, the last.
    const step_case cases[] = {
        {"down within the page", {0, 2, 5, 10}, TVL_STEP_ITEM_NEXT, true, {0, 3, 5, 10}},
        {"down from the bottom row scrolls by one", {0, 4, 5, 10}, TVL_STEP_ITEM_NEXT, true, {1, 4, 5, 10}},
        {"down on the last item", {5, 4, 5, 10}, TVL_STEP_ITEM_NEXT, false, {5, 4, 5, 10}},
        {"up from the top row scrolls by one", {3, 0, 5, 10}, TVL_STEP_ITEM_PREV, true, {2, 0, 5, 10}},
        {"up on the first item", {0, 0, 5, 10}, TVL_STEP_ITEM_PREV, false, {0, 0, 5, 10}},
        {"first item", {4, 3, 5, 10}, TVL_STEP_FIRST, true, {0, 0, 5, 10}},
        {"last item lands on the bottom row", {0, 1, 5, 10}, TVL_STEP_LAST, true, {5, 4, 5, 10}},
        {"page down lands on the bottom row", {0, 1, 5, 10}, TVL_STEP_PAGE_NEXT, true, {2, 4, 5, 10}},
        {"page down stops at the last item", {4, 2, 5, 10}, TVL_STEP_PAGE_NEXT, true, {5, 4, 5, 10}},
        {"page up first goes to the top row", {3, 3, 5, 10}, TVL_STEP_PAGE_PREV, true, {3, 0, 5, 10}},
        {"page up from the top row scrolls a page", {5, 0, 5, 10}, TVL_STEP_PAGE_PREV, true, {0, 0, 5, 10}},
        {"page up scrolls at most to the top", {3, 0, 5, 10}, TVL_STEP_PAGE_PREV, true, {0, 0, 5, 10}},
        {"page up on the first page's top row", {0, 0, 5, 10}, TVL_STEP_PAGE_PREV, false, {0, 0, 5, 10}},
        // A list shorter than a page never scrolls.
        {"page down on a short list", {0, 0, 5, 3}, TVL_STEP_PAGE_NEXT, true, {0, 2, 5, 3}},
        {"first item when already there", {0, 0, 5, 10}, TVL_STEP_FIRST, false, {0, 0, 5, 10}},
    };
    for (const auto &c : cases) {
        tvl_list_view view = c.before;
        int row = 0;
        // The && keeps tvl_list_move from running on a row that tvl_list_step_row did not supply.
        const bool moved = tvl_list_step_row(view, c.step, &row) && tvl_list_move(&view, row);
        EXPECT_EQ(moved, c.moves) << c.label;
        EXPECT_EQ(view.scroll_top, c.after.scroll_top) << c.label;
        EXPECT_EQ(view.choice, c.after.choice) << c.label;
        EXPECT_EQ(tvl_list_current(view), c.after.scroll_top + c.after.choice) << c.label;
    }
}

// An index that fits the first page leaves scroll_top at 0. A later one gets scroll_top = index -
// max_choice + 1, so index 5 with five rows gives 5 - 5 + 1 = 1 and choice 4.
TEST_F(ListCommon, DefaultItemBeyondThePageIsShownOnTheLastRow) {
    const struct {
        int index, max_choice, scroll_top, choice;
    } cases[] = {
        {0, 5, 0, 0}, {4, 5, 0, 4}, {5, 5, 1, 4}, {9, 5, 5, 4}, {3, 1, 3, 0},
    };
    for (const auto &c : cases) {
        // Both positions start at a stale 7, so the call has to overwrite scroll_top and choice
        // even when the result is 0.
        tvl_list_view view{7, 7, c.max_choice, 10};
        tvl_list_show_index(&view, c.index);
        EXPECT_EQ(view.scroll_top, c.scroll_top) << c.index << " of " << c.max_choice;
        EXPECT_EQ(view.choice, c.choice) << c.index << " of " << c.max_choice;
    }
}

// Letters match without regard to case, and the current item is tried last. Pressing the same key
// repeatedly therefore walks through all the items that share a first letter.
TEST_F(ListCommon, HotKeySearchStartsAfterTheCurrentItemAndWraps) {
    tvl_list_item items[] = {
        {"apple", "Zebra", "", 0}, {"Avocado", "zoo", "", 0}, {"banana", "x", "", 0}, {nullptr, nullptr, nullptr, 0},
    };
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 0, 'a', false), 1);
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 1, 'A', false), 0);  // wraps past the end
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 2, 'b', false), 2);  // only the current one matches
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 0, 'c', false), -1);
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 0, 'z', true), 1);   // --no-tags: the item texts
    // A key code above the character range must not be cut down to its low byte, or 'a' + 256
    // would select an item as if it were 'a'.
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 0, 'a' + 256, false), -1);
    tavlet_vars.no_hot_list = true;
    EXPECT_EQ(tvl_list_hotkey_index(items, 3, 0, 'a', false), -1);
}

// The result counts from 0 at the top shown row, so '5' gives 4. A digit beyond the rows on show
// gives -1, as do '0' and letters.
TEST_F(ListCommon, DigitsPickShownRowsOneToNine) {
    EXPECT_EQ(tvl_list_digit_row('1', 5), 0);
    EXPECT_EQ(tvl_list_digit_row('5', 5), 4);
    EXPECT_EQ(tvl_list_digit_row('6', 5), -1);
    EXPECT_EQ(tvl_list_digit_row('9', 10), 8);
    EXPECT_EQ(tvl_list_digit_row('9', 8), -1);
    EXPECT_EQ(tvl_list_digit_row('0', 10), -1);
    EXPECT_EQ(tvl_list_digit_row('a', 10), -1);
}

TEST_F(ListCommon, ActionTableGivesTheStep) {
    // The table is passed without a length; the entry with key 0 ends it.
    const tvl_list_action table[] = {{600, TVL_STEP_LAST}, {601, TVL_STEP_ITEM_PREV}, {0, TVL_STEP_FIRST}};
    // Starts at a step other than the expected one, so the check below fails if the lookup returns
    // true without storing its result.
    tvl_list_step step = TVL_STEP_FIRST;
    EXPECT_TRUE(tvl_list_action_step(table, 601, &step));
    EXPECT_EQ(step, TVL_STEP_ITEM_PREV);
    EXPECT_FALSE(tvl_list_action_step(table, 602, &step));
}

struct column_case {
    const char *label;
    int menu_width, name_width, text_width;
    bool input_menu, no_tags, no_items;
    int tag_x, item_x;
};

// The list is two columns narrower than the box, and two columns separate tag from text. In the
// centred case W is 38, so tag_x is (38 - 6 - 10) / 2 = 11 and item_x is 11 + 6 + 2 = 19.
TEST_F(ListCommon, MenuColumnsShrinkTheTagsAndCentreWhatFits) {
    const column_case cases[] = {
        // W = 38 < 80: the tag column keeps max(30 x 38 / 80, 11) = 14.
        {"too wide", 40, 30, 50, false, false, false, 0, 16},
        {"too wide, short tags kept", 40, 8, 50, false, false, false, 0, 10},
        {"fits, centred", 40, 6, 10, false, false, false, 11, 19},
        {"fits, input menu at the left", 40, 6, 10, true, false, false, 0, 8},
        {"no tags, centred on the texts", 40, 6, 10, false, true, false, 14, 14},
        {"no items, centred on the tags", 40, 6, 0, false, false, true, 16, 16},
        {"no tags, text wider than the list", 20, 6, 30, false, true, false, 0, 0},
        {"no tags, input menu", 40, 6, 10, true, true, false, 0, 0},
    };
    for (const auto &c : cases) {
        // The placement reads these switches from the globals, so both are written on every round
        // to keep one case from leaking into the next.
        tavlet_vars.no_tags = c.no_tags;
        tavlet_vars.no_items = c.no_items;
        tvl_menu_columns columns = tvl_menu_place_columns(c.menu_width, c.name_width, c.text_width, c.input_menu);
        EXPECT_EQ(columns.tag_x, c.tag_x) << c.label;
        EXPECT_EQ(columns.item_x, c.item_x) << c.label;
    }
}

TEST_F(ListCommon, TagColumnNeverGrowsAndKeepsItsShare) {
    // The checklist's share is a quarter.
    tvl_list_columns fit = tvl_list_fit_columns(38, 30, 50, 0.25);
    EXPECT_EQ(fit.name_width, 14);
    EXPECT_EQ(fit.offset, 0);
    fit = tvl_list_fit_columns(20, 10, 100, 0.3);
    EXPECT_EQ(fit.name_width, 6);  // 10 x 20 / 110 = 1, raised to the share
    fit = tvl_list_fit_columns(0, 10, 4, 0.3);
    EXPECT_EQ(fit.name_width, 10);  // no room at all: nothing is shrunk
    // (0 - 10 - 4) / 2: the offset is not held at zero here, so code using it must expect a
    // negative value when there is no width.
    EXPECT_EQ(fit.offset, -7);
}

TEST_F(ListCommon, InputMenuShowsWholeThreeRowCells) {
    EXPECT_EQ(tvl_menu_max_choice(8, 4, true), 2);
    // Three whole cells would fit in nine rows, but there are only two items.
    EXPECT_EQ(tvl_menu_max_choice(9, 2, true), 2);
    EXPECT_EQ(tvl_menu_max_choice(2, 4, true), 1);  // no whole cell: still one
    EXPECT_EQ(tvl_menu_max_choice(8, 4, false), 4);
    EXPECT_EQ(tvl_menu_max_choice(3, 4, false), 3);
    // Cell 2 covers rows 6 to 8 and the item sits on the middle one, 2 x 3 + 1 = 7.
    EXPECT_EQ(tvl_menu_item_row(2, true), 7);
    EXPECT_EQ(tvl_menu_item_row(2, false), 2);
}

TEST_F(ListCommon, ListRowsFollowTheBoxHeight) {
    // The flag is worth one row: the same 15-row box gives 8 with it and 7 without.
    EXPECT_EQ(tvl_list_rows(15, 1, true), 8);
    EXPECT_EQ(tvl_list_rows(15, 1, false), 7);
    EXPECT_EQ(tvl_list_rows(5, 1, true), 1);  // never less than one row
}

TEST(ListWindow, ClippedToTheBoxItSitsIn) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *box = newwin(10, 30, 2, 4);
    // Sizes go in as wishes and come back as what fits in the box, so they must be set again
    // before the second call.
    int rows = 20, columns = 24;
    WINDOW *list = tvl_list_window_open(box, 3, 3, &rows, &columns);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows, 7);  // the rows left under row 3
    EXPECT_EQ(columns, 24);
    EXPECT_EQ(getbegy(list), 5);
    EXPECT_EQ(getbegx(list), 7);
    // A list that would start beyond the box keeps one cell at its edge.
    rows = 0;
    columns = 5;
    WINDOW *edge = tvl_list_window_open(box, 12, 40, &rows, &columns);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 1);
    // The start is pulled back to the box's last cell, row 9 and column 29, which is 2 + 9 = 11
    // and 4 + 29 = 33 on the screen.
    EXPECT_EQ(getbegy(edge), 11);
    EXPECT_EQ(getbegx(edge), 33);
    tvl_window_destroy(box);
}

}  // namespace
