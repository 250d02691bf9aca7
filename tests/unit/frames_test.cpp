// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <string>

#include "base/settings.h"
#include "curses_screen.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/windows.h"

namespace {

struct line_case {
    bool ascii_lines;
    bool no_lines;
    chtype ch;
    chtype drawn;  // 0: the character itself
};

TEST(LineChar, AsciiAndNoLinesSubstitutes) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    // The ACS_ names read a table that curses fills when the terminal starts, so this list has to
    // be built after the screen. The bold row shows that only the character is replaced and the
    // attribute is kept; ACS_BLOCK has no substitute and passes through.
    const line_case cases[] = {
        {true, false, ACS_ULCORNER, '+'}, {true, false, ACS_URCORNER, '+'},
        {true, false, ACS_LLCORNER, '+'}, {true, false, ACS_LRCORNER, '+'},
        {true, false, ACS_LTEE, '+'},     {true, false, ACS_RTEE, '+'},
        {true, false, ACS_HLINE, '-'},    {true, false, ACS_VLINE, '|'},
        {true, false, ACS_UARROW, '^'},   {true, false, ACS_DARROW, 'v'},
        {true, false, ACS_HLINE | A_BOLD, '-' | A_BOLD},
        {true, false, ACS_BLOCK, 0},      {true, false, 'x', 0},
        {false, true, ACS_ULCORNER, ' '}, {false, true, ACS_VLINE, ' '},
        {false, true, ACS_DARROW, ' '},   {false, true, 'q', 0},
        {false, false, ACS_HLINE, 0},     {false, false, ACS_ULCORNER, 0},
        // Both set (possible only through the records): ASCII wins.
        {true, true, ACS_HLINE, '-'},
    };
    for (const auto &c : cases) {
        tavlet_vars.ascii_lines = c.ascii_lines;
        tavlet_vars.no_lines = c.no_lines;
        EXPECT_EQ(tvl_line_char(c.ch), c.drawn != 0 ? c.drawn : c.ch)
            << "ascii " << c.ascii_lines << " no-lines " << c.no_lines << " ch " << c.ch;
    }
}

TEST(Frame, RaisedLookInBorderAndBorder2) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = newwin(5, 8, 0, 0);
    // Three different attributes let each cell show which argument coloured it. A_DIM is set
    // beforehand so that the check at the end can tell a restored attribute from a leftover one.
    const int box = A_REVERSE, border = A_BOLD, border2 = A_UNDERLINE;
    wattrset(window, A_DIM);
    tvl_frame_ex(window, 0, 0, 5, 8, box, border, border2);
    EXPECT_EQ(row_text(window, 0), "+------+");
    EXPECT_EQ(row_text(window, 2), "|      |");
    EXPECT_EQ(row_text(window, 4), "+------+");

    struct cell {
        int y, x, attribute;
    };
    // The corners show where the two border colours meet: top left and bottom left go with the
    // left side in border, top right and bottom right with the right side in border2.
    const cell cells[] = {
        {0, 0, border},  {0, 3, border},  {0, 7, border2},  // top edge, corner on the right
        {2, 0, border},  {2, 3, box},     {2, 7, border2},  // sides and interior
        {4, 0, border},  {4, 3, border2}, {4, 7, border2},  // bottom edge
    };
    for (const auto &c : cells)
        EXPECT_EQ(cell_attribute(window, c.y, c.x), c.attribute) << c.y << "," << c.x;
    EXPECT_EQ(getattrs(window), static_cast<int>(A_DIM));  // restored
    delwin(window);
}

TEST(Frame, OneRowHighIsATopEdgeAndPlainFrameUsesBoxForBorder2) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = newwin(3, 6, 0, 0);
    tvl_frame(window, 0, 0, 1, 6, A_REVERSE, A_BOLD);
    EXPECT_EQ(row_text(window, 0), "+----+");
    // The right corner takes the box attribute, because the plain frame has no separate colour for
    // the right and bottom edges.
    EXPECT_EQ(cell_attribute(window, 0, 5), static_cast<int>(A_REVERSE));
    tavlet_vars.ascii_lines = true;
    tvl_frame(window, 1, 1, 2, 4, A_REVERSE, A_BOLD);
    // row_text would show '+' for a line-drawing corner as well, so this looks at the raw cell:
    // with A_ALTCHARSET in the mask, only a plain '+' without that flag matches.
    EXPECT_EQ(mvwinch(window, 1, 1) & (A_CHARTEXT | A_ALTCHARSET), chtype('+'));
    delwin(window);
}

TEST(Frame, NoLinesLeavesOnlyBlanksAndColours) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = newwin(3, 5, 0, 0);
    tavlet_vars.no_lines = true;
    tvl_frame_ex(window, 0, 0, 3, 5, A_REVERSE, A_BOLD, A_UNDERLINE);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(row_text(window, y), "     ") << y;
    // The edge cells are blank but still carry their border colour, here border2 in the bottom
    // right corner.
    EXPECT_EQ(cell_attribute(window, 2, 4), static_cast<int>(A_UNDERLINE));
    delwin(window);
}

struct title_case {
    int window_width;
    int title_width;
    int column;
};

TEST(Title, ColumnCentredOneLeftOfMiddle) {
    // The column is half the spare width, rounded down, less one, and never below 0: 31 and 10
    // give 21 / 2 - 1 = 9, while 30 and 29 would give -1 and so start at 0.
    const title_case cases[] = {
        {30, 10, 9}, {31, 10, 9}, {30, 11, 8}, {30, 28, 0}, {30, 29, 0},
        {30, 30, 0}, {10, 13, 0}, {10, 30, 0}, {2, 0, 0},   {80, 1, 38},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tvl_title_column(c.window_width, c.title_width), c.column)
            << c.title_width << " in " << c.window_width;
}

TEST(Title, DrawnOnRowZeroAndCutAtTheEdge) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = newwin(3, 12, 0, 0);
    tvl_frame(window, 0, 0, 3, 12, A_REVERSE, A_BOLD);
    tvl_frame_title(window, " Hi ");
    EXPECT_EQ(row_text(window, 0), "+-- Hi ----+");  // (12 - 4) / 2 - 1 = 3
    EXPECT_EQ(cell_attribute(window, 0, 3), tvl_attr(TVL_TITLE));
    EXPECT_EQ(cell_attribute(window, 0, 7), static_cast<int>(A_BOLD));  // restored after

    // The 20 characters don't fit in 12 columns, so the title starts at column 0 and its first 12
    // are drawn. Curses would otherwise carry the rest on to the next row.
    tvl_frame_title(window, "A title far too wide");
    EXPECT_EQ(row_text(window, 0), "A title far ");
    EXPECT_EQ(row_text(window, 1).substr(0, 1), "|");  // nothing wrapped onto row 1

    // A null or empty title draws nothing, so the row keeps the earlier one.
    tvl_frame_title(window, nullptr);
    tvl_frame_title(window, "");
    EXPECT_EQ(row_text(window, 0), "A title far ");
    delwin(window);
}

TEST(ButtonRule, TeesAndLineAboveABlankButtonRow) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = newwin(6, 10, 0, 0);
    tvl_fill(window, 6, 10, A_NORMAL);
    // The x's show how far the blanking reaches. In a window 6 rows high the rule goes on row 3
    // and row 4 is cleared from column 1 to 8, leaving the outermost cells, where a box has its
    // sides.
    mvwaddstr(window, 4, 0, "xxxxxxxxxx");
    tvl_button_rule_ex(window, A_BOLD, A_UNDERLINE, A_REVERSE);
    EXPECT_EQ(row_text(window, 3), "+--------+");
    EXPECT_EQ(row_text(window, 4), "x        x");
    EXPECT_EQ(cell_attribute(window, 3, 0), static_cast<int>(A_BOLD));
    EXPECT_EQ(cell_attribute(window, 3, 8), static_cast<int>(A_BOLD));
    EXPECT_EQ(cell_attribute(window, 3, 9), static_cast<int>(A_UNDERLINE));
    EXPECT_EQ(cell_attribute(window, 4, 1), static_cast<int>(A_REVERSE));
    delwin(window);
}

TEST(Backtitle, TopLineAndRuleOnTheScreen) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    tvl_fill_screen();
    tvl_show_backtitle();  // none set: nothing drawn
    EXPECT_EQ(row_text(stdscr, 1), std::string(80, ' '));

    tavlet_vars.backtitle = "Setup";
    tvl_show_backtitle();
    EXPECT_EQ(row_text(stdscr, 0), " Setup" + std::string(74, ' '));
    EXPECT_EQ(row_text(stdscr, 1), " " + std::string(78, '-') + " ");
    EXPECT_EQ(cell_attribute(stdscr, 0, 1), tvl_attr(TVL_SCREEN));

    // On 80 columns the text starts at column 1 and is cut to 78 characters, so the last column
    // stays blank like the first.
    const std::string wide(100, 'w');
    tavlet_vars.backtitle = wide.c_str();
    tvl_show_backtitle();
    EXPECT_EQ(row_text(stdscr, 0), " " + std::string(78, 'w') + " ");
}

TEST(Fill, BlanksInTheAttributeWhichStaysSet) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    WINDOW *window = newwin(3, 4, 0, 0);
    mvwaddstr(window, 0, 0, "abcd");
    mvwaddstr(window, 2, 0, "wxyz");
    // Two rows by three columns are filled, so the 'd' in column 3 and the whole of row 2 survive.
    tvl_fill(window, 2, 3, A_BOLD);
    EXPECT_EQ(row_text(window, 0), "   d");
    EXPECT_EQ(row_text(window, 2), "wxyz");
    EXPECT_EQ(cell_attribute(window, 1, 2), static_cast<int>(A_BOLD));
    EXPECT_EQ(tvl_window_attr(window), static_cast<int>(A_BOLD));
    tvl_fill(window, 50, 50, A_NORMAL);  // larger than the window: clipped
    EXPECT_EQ(row_text(window, 2), "    ");
    EXPECT_EQ(tvl_window_attr(nullptr), 0);
    delwin(window);
}

// Before a box lays itself out again: a clean screen in the screen colour,
// the back title, the old window and its mouse regions gone.
TEST(ResetScreen, ClearsScreenAndDropsWindowAndRegions) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    tavlet_vars.backtitle = "Back";
    mvwaddstr(stdscr, 5, 5, "left over");
    WINDOW *box = tvl_window_open(5, 10, 3, 3);
    // A region is registered and checked first, so that the empty list after the reset shows it
    // was dropped.
    tvl_mouse_mkregion(3, 3, 5, 10, 'x');
    ASSERT_NE(tvl_mouse_regions(), nullptr);

    tvl_reset_screen(box);
    // The window is gone by now, so box serves only as a key for the lookup and must not be drawn
    // on.
    EXPECT_EQ(tvl_window_lookup(box), nullptr);
    EXPECT_EQ(tvl_mouse_regions(), nullptr);
    EXPECT_EQ(row_text(stdscr, 0).substr(0, 6), " Back ");
    EXPECT_EQ(row_text(stdscr, 5), std::string(80, ' '));
    EXPECT_EQ(cell_attribute(stdscr, 5, 5), tvl_attr(TVL_SCREEN));

    // With --keep-window the window stays for the next box to draw over.
    box = tvl_window_open(5, 10, 3, 3);
    tavlet_vars.keep_window = true;
    tvl_reset_screen(box);
    EXPECT_NE(tvl_window_lookup(box), nullptr);
    // The reset left this window open, so the test has to destroy it itself before the screen
    // ends.
    tvl_window_destroy(box);
}

}  // namespace
