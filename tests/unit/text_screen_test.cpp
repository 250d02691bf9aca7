// SPDX-License-Identifier: GPL-2.0-only
// Printing on a real curses screen: escapes, the readability rule, limits,
// wrapped and paged prompts, and the list helpers' labels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/settings.h"
#include "curses_screen.h"
#include "screen/colors.h"
#include "screen/list_item.h"
#include "screen/list_layout.h"
#include "screen/text.h"

namespace {

// Prints into a 12 x 30 window on a curses screen and reads the cells back, comparing characters,
// attributes, colour pairs and the cursor. The fixture starts the screen, sets up the colours and
// makes the window, in that order; put() prints one string from a given cell, and row() with the
// cell readers fetches what arrived. Reading a cell moves the window's cursor, so cursor positions
// are checked before any cell is read. Display options are global flags that a test sets just
// before the print they should affect.
struct colours {
    short foreground;
    short background;
};

colours cell_colours(WINDOW *window, int y, int x) {
    // Starts from a value that is no curses colour (-1 stands for the terminal's default), so a
    // failed pair lookup cannot match an expected colour.
    colours found{-2, -2};
    pair_content(static_cast<short>(PAIR_NUMBER(mvwinch(window, y, x))), &found.foreground,
                 &found.background);
    return found;
}

class TextScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body but TearDown still runs, which is why
        // TearDown tests the window for null.
        ASSERT_TRUE(screen.started());
        tvl_color_setup();
        window = newwin(12, 30, 0, 0);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The window goes here, before the screen member is destroyed along with the fixture.
        if (window != nullptr) delwin(window);
    }
    // Prints from (y, x) and returns the attribute word afterwards.
    int put(const char *text, int limit, int y = 0, int x = 0, int attribute = 0) {
        wmove(window, y, x);
        // The attribute word is both input and output: printing starts with the value given, and
        // the escapes in the text update it.
        tvl_text_put(window, text, limit, &attribute);
        return attribute;
    }
    std::string row(int y, int from = 0, int count = -1) {
        std::string text = row_text(window, y);
        // A negative count takes everything from the starting column to the end of the row.
        return text.substr(from, count < 0 ? std::string::npos : count);
    }

    curses_screen screen{"xterm"};
    WINDOW *window = nullptr;
};

TEST_F(TextScreen, ColourEscapesChangeTheAttributeAndTakeNoRoom) {
    tavlet_vars.colors = true;
    EXPECT_EQ(put("\\Z1Error\\Zn: x", 30), 0);
    EXPECT_EQ(row(0, 0, 9), "Error: x ");
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(cell_colours(window, 0, x).foreground, COLOR_RED) << x;
        EXPECT_EQ(cell_colours(window, 0, x).background, COLOR_BLACK) << x;
    }
    // Cells 5 to 7 hold the colon, the blank and the x, after \Zn has put the attribute back to 0.
    for (int x = 5; x < 8; ++x) EXPECT_EQ(cell_attribute(window, 0, x), 0) << x;
}

TEST_F(TextScreen, EscapesAreLiteralWithoutColorsOrAtTheEnd) {
    put("\\Z1Error\\Zn: x", 30, 0);
    EXPECT_EQ(row(0, 0, 14), "\\Z1Error\\Zn: x");
    EXPECT_EQ(cell_attribute(window, 0, 0), 0);
    tavlet_vars.colors = true;
    // An escape needs a character after \Z; with the string ending there, both bytes are printed
    // even though colours are on.
    put("ends\\Z", 30, 1);
    EXPECT_EQ(row(1, 0, 7), "ends\\Z ");
}

struct video_case {
    int x;
    int attribute;
};

TEST_F(TextScreen, VideoEscapesSwitchBitsOnAndOff) {
    tavlet_vars.colors = true;
    // Leaving out the escapes, the text is "bnrnunxn": each n follows the escape that switches the
    // bit off again, so cells 1, 3, 5 and 7 must be plain. The closing \Zn clears bold and reverse
    // together, hence the returned 0.
    EXPECT_EQ(put("\\Zbb\\ZBn\\Zrr\\ZRn\\Zuu\\ZUn\\Zb\\Zr\\Zqx\\Znn", 30),
              0);
    const video_case cells[] = {
        {0, A_BOLD}, {1, 0}, {2, A_REVERSE}, {3, 0}, {4, A_UNDERLINE}, {5, 0},
        {6, A_BOLD | A_REVERSE},  // escapes in a row all apply; \Zq is ignored
        {7, 0},
    };
    for (const auto &c : cells) EXPECT_EQ(cell_attribute(window, 0, c.x), c.attribute) << c.x;
    EXPECT_EQ(row(0, 0, 8), "bnrnunxn");
}

TEST_F(TextScreen, ForegroundEscapeKeepsTheWindowBackground) {
    tavlet_vars.colors = true;
    // The blue background comes from the window's own attribute; the escape names only a
    // foreground, so yellow has to be paired with that blue.
    wattrset(window, tvl_color_pair(COLOR_WHITE, COLOR_BLUE));
    put("\\Z3x", 30);
    EXPECT_EQ(cell_colours(window, 0, 0).foreground, COLOR_YELLOW);
    EXPECT_EQ(cell_colours(window, 0, 0).background, COLOR_BLUE);
}

struct readable_case {
    short foreground;
    short background;
    bool bold;
    colours shown;
};

// When foreground and background are equal the background is changed: to white under black, to
// black under any other colour tried here, as with red on red. Bold black on black is left as it
// is, and so is a pair that already differs.
TEST_F(TextScreen, InvisibleColoursAreShownReadably) {
    const readable_case cases[] = {
        {COLOR_BLACK, COLOR_BLACK, false, {COLOR_BLACK, COLOR_WHITE}},
        {COLOR_RED, COLOR_RED, false, {COLOR_RED, COLOR_BLACK}},
        {COLOR_BLACK, COLOR_BLACK, true, {COLOR_BLACK, COLOR_BLACK}},
        {COLOR_RED, COLOR_WHITE, false, {COLOR_RED, COLOR_WHITE}},
    };
    for (const auto &c : cases) {
        int attribute = tvl_color_pair(c.foreground, c.background) | (c.bold ? A_BOLD : 0);
        put("x", 5, 0, 0, attribute);
        colours shown = cell_colours(window, 0, 0);
        EXPECT_EQ(shown.foreground, c.shown.foreground) << c.foreground << "/" << c.background;
        EXPECT_EQ(shown.background, c.shown.background) << c.foreground << "/" << c.background;
    }
}

// The limit counts printed characters other than tabs: "a\tbcdef" with limit 2 prints a, jumps to
// column 8 and prints b. The window edge stops printing as well: from column 26 of 30 only four
// letters fit, and nothing runs on to the next row.
TEST_F(TextScreen, PrintingStopsAtTheLimitOrTheWindowEdge) {
    put("abcdef", 3, 0, 0);
    EXPECT_EQ(row(0, 0, 4), "abc ");
    put("a\tbcdef", 2, 1, 0);  // tabs do not count against the limit
    EXPECT_EQ(row(1, 0, 10), "a       b ");
    put("abcdefgh", 50, 2, 26);
    EXPECT_EQ(row(2, 24), "  abcd");
    EXPECT_EQ(row(3), std::string(30, ' '));
    put("", 5, 4, 0);
    put("skipped", 0, 4, 0);
    EXPECT_EQ(row(4), std::string(30, ' '));
    tavlet_vars.colors = true;
    // The three letters use up the limit, yet the escapes behind them still take effect, so the
    // caller gets the right attribute for what follows.
    EXPECT_EQ(put("abc\\Zb\\Zudef", 3, 5, 0), A_BOLD | A_UNDERLINE);
    EXPECT_EQ(row(5, 0, 4), "abc ");
}

TEST_F(TextScreen, WrappedTextFillsTheTextAreaAndKeepsAttributes) {
    tavlet_vars.colors = true;
    wmove(window, 0, 0);
    // Lines start in column 2 and end before column 22, leaving 20 columns. The 30-character word
    // is cut after t; its remaining 10 characters, a blank and "bold" make 15, and " words" would
    // make 21, so "words" moves down. The last line, "words end", is 9 long and leaves the cursor
    // in column 11.
    tvl_text_wrap_simple(window, "abcdefghijklmnopqrstuvwxyz1234 \\Zbbold words\\Zn end", 6, 24);
    // The cursor is left at the end of the last line (reading cells moves it).
    EXPECT_EQ(getcury(window), 3);
    EXPECT_EQ(getcurx(window), 11);
    EXPECT_EQ(row(1, 0, 24), "  abcdefghijklmnopqrst  ");
    EXPECT_EQ(row(2, 0, 24), "  uvwxyz1234 bold       ");
    EXPECT_EQ(row(3, 0, 24), "  words end             ");
    EXPECT_EQ(cell_attribute(window, 2, 12), 0);
    EXPECT_EQ(cell_attribute(window, 2, 13), A_BOLD);
    EXPECT_EQ(cell_attribute(window, 3, 2), A_BOLD);  // carried to the next line
    EXPECT_EQ(cell_attribute(window, 3, 8), 0);
}

// Twenty numbered lines, shown five at a time in a 10 x 30 box.
std::string twenty_lines() {
    // Adding 100 and dropping the first digit pads the number to two places: 1 gives 101, then
    // "01".
    std::string text;
    for (int i = 1; i <= 20; ++i) text += "line" + std::to_string(100 + i).substr(1) + "\n";
    // Drops the last newline, which would otherwise end the text with an empty line after the
    // twentieth.
    text.pop_back();
    return text;
}

struct paged_case {
    int offset;
    const char *first_row;
    const char *percent;  // the 4 columns from width - 6 on the row under the text
    int last;
};

TEST_F(TextScreen, PagedPromptShowsItsPositionInPercent) {
    const std::string text = twenty_lines();
    const paged_case cases[] = {
        {0, "  line01", "25%-", 15},
        {3, "  line04", "40%-", 15},
        {15, "  line16", "100%", 15},
    };
    for (const auto &c : cases) {
        werase(window);
        wmove(window, 0, 3);
        // The result is the last useful offset, 20 lines less 5 shown, or 15. The percentage
        // counts lines up to the bottom of the page: offset 3 gives (3 + 5) / 20, or 40%. The
        // cursor must come back to where it stood before the call.
        EXPECT_EQ(tvl_text_scrolled(window, text.c_str(), c.offset, 5, 30, true), c.last);
        EXPECT_EQ(getcury(window), 0);
        EXPECT_EQ(getcurx(window), 3);
        EXPECT_EQ(row(1, 0, 8), c.first_row) << c.offset;
        EXPECT_EQ(row(6, 24, 4), c.percent) << c.offset;
    }
}

TEST_F(TextScreen, PagedPromptThatFitsShowsNoPercentage) {
    // One line in a page of five gives 1 - 5 = -4: a result of zero or less means there is nothing
    // to scroll to.
    EXPECT_EQ(tvl_text_scrolled(window, "short text", 0, 5, 30, true), -4);
    EXPECT_EQ(row(1, 0, 12), "  short text");
    EXPECT_EQ(row(6), std::string(30, ' '));
    // All five lines visible from the top: exactly 100, still not shown.
    EXPECT_EQ(tvl_text_scrolled(window, "1\n2\n3\n4\n5", 0, 5, 30, true), 0);
    EXPECT_EQ(row(6), std::string(30, ' '));
    werase(window);
    // With paging off the result is 0 even for twenty lines, and no percentage appears.
    EXPECT_EQ(tvl_text_scrolled(window, twenty_lines().c_str(), 0, 5, 30, false), 0);
    EXPECT_EQ(row(1, 0, 8), "  line01");
    EXPECT_EQ(row(6, 24, 4), "    ");
}

TEST_F(TextScreen, ListLabelMarksTheHotKey) {
    const int tag_key = tvl_attr(TVL_TAG_KEY), tag = tvl_attr(TVL_TAG);
    // Without two different attributes the checks below could not tell the hot key from the rest.
    ASSERT_NE(tag_key, tag);
    wmove(window, 0, 0);
    // The limit of 3 applies after the hot key, so A and three more letters appear. With
    // no_hot_list set there is no separate first letter and the same limit shows just "App".
    tvl_list_label(window, "Apple", 3, true, false);
    EXPECT_EQ(row(0, 0, 5), "Appl ");
    EXPECT_EQ(cell_attribute(window, 0, 0), tag_key);
    for (int x = 1; x < 4; ++x) EXPECT_EQ(cell_attribute(window, 0, x), tag) << x;

    tavlet_vars.no_hot_list = true;
    wmove(window, 1, 0);
    tvl_list_label(window, "Apple", 3, true, true);
    EXPECT_EQ(row(1, 0, 4), "App ");
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(cell_attribute(window, 1, x), tvl_attr(TVL_ITEM_SELECTED)) << x;
}

struct padded_case {
    const char *text;
    int width;
    const char *shown;
    int cursor;
};

TEST_F(TextScreen, PaddedTextFillsItsField) {
    const padded_case cases[] = {
        {"ab", 5, "|-ab-|", 5},
        {"abcdef", 4, "|-ab|", 4},
        {"ab", 1, "|-|", 2},
        {nullptr, 3, "|--|", 3},
    };
    for (const auto &c : cases) {
        werase(window);
        mvwaddch(window, 0, 0, '|');
        // Starting in column 1, the field ends at column width: width 5 gives one leading blank,
        // "ab" and one blank of padding. Longer text is cut, null text gives blanks only, and
        // width 1 still writes the leading blank, leaving the cursor in column 2.
        tvl_text_padded(window, c.text, c.width);
        EXPECT_EQ(getcurx(window), c.cursor);
        // The closing bar marks where the field ended, and blanks are turned into dashes so that a
        // failure message shows them.
        waddch(window, '|');
        std::string shown = row(0, 0, strlen(c.shown));
        for (char &ch : shown)
            if (ch == ' ') ch = '-';
        EXPECT_EQ(shown, c.shown) << (c.text ? c.text : "(null)") << " in " << c.width;
    }
}

TEST_F(TextScreen, ItemHelpFillsTheLastLine) {
    // The first call is made before item_help is set and must leave the line blank.
    tvl_item_help_line("help me");
    EXPECT_EQ(static_cast<char>(mvwinch(stdscr, LINES - 1, 1) & A_CHARTEXT), ' ');
    tavlet_vars.item_help = true;
    tvl_item_help_line("help me");
    EXPECT_EQ(row_text(stdscr, LINES - 1).substr(0, 9), " help me ");
    const int help = tvl_attr(TVL_ITEMHELP);
    ASSERT_NE(PAIR_NUMBER(help), 0);
    EXPECT_EQ(cell_attribute(stdscr, LINES - 1, 3), help);
    EXPECT_EQ(cell_attribute(stdscr, LINES - 1, COLS - 2), help);
    // Up to the screen's last cell, without scrolling the screen.
    EXPECT_EQ(cell_attribute(stdscr, LINES - 1, COLS - 1), help);
    EXPECT_EQ(row_text(stdscr, LINES - 1).substr(0, 9), " help me ");
    EXPECT_EQ(getcury(stdscr), LINES - 1);
}

}  // namespace
