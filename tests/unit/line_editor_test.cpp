// SPDX-License-Identifier: GPL-2.0-only
// The line editor: what each key does to the string and its cursor, the
// field limit, the sideways scroll, and what a field looks like drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/settings.h"
#include "curses_screen.h"
#include "edit_case.h"
#include "input/actions.h"
#include "input/line_editor.h"

namespace {

class LineEditor : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(screen.started()); }
    curses_screen screen{"xterm"};  // for the bell
};

TEST_F(LineEditor, KeysEditTheStringAndMoveTheCursor) {
    const int ch = 0, fk = 1;
    const edit_case cases[] = {
        // Characters go in at the cursor.
        {"", 0, 'a', ch, "a", 1, true},
        {"ac", 1, 'b', ch, "abc", 2, true},
        {"bc", 0, 'a', ch, "abc", 1, true},
        {"ab", 2, '\t', ch, "ab\t", 3, true},
        {"ab", 2, 0xe9, ch, "ab\xe9", 3, true},
        // Moves stop at either end.
        {"abc", 2, TVLK_BEGIN, fk, "abc", 0, true},
        {"abc", 0, TVLK_FINAL, fk, "abc", 3, true},
        {"abc", 0, TVLK_GRID_LEFT, fk, "abc", 0, true},
        {"abc", 2, TVLK_GRID_LEFT, fk, "abc", 1, true},
        {"abc", 3, TVLK_GRID_RIGHT, fk, "abc", 3, true},
        {"abc", 1, TVLK_GRID_RIGHT, fk, "abc", 2, true},
        // Deleting to the left takes the character before the cursor.
        {"abc", 0, TVLK_DELETE_LEFT, fk, "abc", 0, true},
        {"abc", 2, TVLK_DELETE_LEFT, fk, "ac", 1, true},
        {"abc", 3, TVLK_DELETE_LEFT, fk, "ab", 2, true},
        // Deleting to the right takes the character under the cursor, or
        // the last one when the cursor is past the end.
        {"", 0, TVLK_DELETE_RIGHT, fk, "", 0, true},
        {"x", 1, TVLK_DELETE_RIGHT, fk, "", 0, true},
        {"x", 0, TVLK_DELETE_RIGHT, fk, "", 0, true},
        {"abc", 0, TVLK_DELETE_RIGHT, fk, "bc", 0, true},
        {"abc", 1, TVLK_DELETE_RIGHT, fk, "ac", 1, true},
        {"abc", 3, TVLK_DELETE_RIGHT, fk, "ab", 2, true},
        {"abc", 2, TVLK_DELETE_ALL, fk, "", 0, true},
        // Keys the box handles: nothing changes.
        {"abc", 1, TVLK_FIELD_NEXT, fk, "abc", 1, false},
        {"abc", 1, TVLK_FIELD_PREV, fk, "abc", 1, false},
        {"abc", 1, TVLK_GRID_UP, fk, "abc", 1, false},
        {"abc", 1, TVLK_GRID_DOWN, fk, "abc", 1, false},
        {"abc", 1, TVLK_ENTER, fk, "abc", 1, false},
        {"abc", 1, KEY_RESIZE, fk, "abc", 1, false},
        {"abc", 1, -1, fk, "abc", 1, false},
        {"abc", 1, 27, ch, "abc", 1, false},
        {"abc", 1, -1, ch, "abc", 1, false},
        // Keys a field has no use for are refused with the bell.
        {"abc", 1, TVLK_FORM_NEXT, fk, "abc", 1, true},
        {"abc", 1, TVLK_FORM_FIRST, fk, "abc", 1, true},
        {"abc", 1, TVLK_OK, fk, "abc", 1, true},
        {"abc", 1, TVLK_FIELD_LAST, fk, "abc", 1, true},
        {"abc", 1, TVLK_SELECT, fk, "abc", 1, true},
        {"abc", 1, TVLK_LEAVE, fk, "abc", 1, true},
        {"abc", 1, 768 + 105, fk, "abc", 1, true},
        {"abc", 1, KEY_UP, fk, "abc", 1, true},
        {"abc", 1, KEY_F(5), fk, "abc", 1, true},
        // Bound actions arrive with their code as the flag.
        {"abc", 1, TVLK_DELETE_LEFT, TVLK_DELETE_LEFT, "bc", 0, true},
    };
    for (const edit_case &c : cases) check_edit(c);
}

TEST_F(LineEditor, KeyZeroIsUsedOnlyWhenForced) {
    for (int fkey : {0, 1}) {
        char buffer[8] = "ab";
        int cursor = 1;
        EXPECT_FALSE(tvl_field_edit(buffer, &cursor, 0, fkey, false));
        EXPECT_TRUE(tvl_field_edit(buffer, &cursor, 0, fkey, true));
        EXPECT_STREQ(buffer, "ab");
        EXPECT_EQ(cursor, 1);
    }
}

TEST_F(LineEditor, AFullFieldRefusesCharactersButStillEdits) {
    tavlet_vars.max_input = 5;
    char buffer[16] = "abcd";
    int cursor = 2;
    ASSERT_TRUE(tvl_field_edit(buffer, &cursor, 'x', 0, false));
    EXPECT_STREQ(buffer, "abxcd");
    EXPECT_TRUE(tvl_field_edit(buffer, &cursor, 'y', 0, false));  // refused, with the bell
    EXPECT_STREQ(buffer, "abxcd");
    EXPECT_EQ(cursor, 3);
    EXPECT_TRUE(tvl_field_edit(buffer, &cursor, TVLK_DELETE_LEFT, 1, false));
    EXPECT_TRUE(tvl_field_edit(buffer, &cursor, 'z', 0, false));
    EXPECT_STREQ(buffer, "abzcd");

    // A text given longer than the limit is kept, but cannot grow.
    char longer[16] = "abcdefg";
    cursor = 7;
    EXPECT_TRUE(tvl_field_edit(longer, &cursor, 'h', 0, false));
    EXPECT_STREQ(longer, "abcdefg");
}

// A form field's own limit stands in for --max-input, in both directions.
TEST_F(LineEditor, AFieldLimitOverridesMaxInput) {
    tavlet_vars.max_input = 3;
    char buffer[16] = "abc";
    int cursor = 3;
    EXPECT_TRUE(tvl_field_edit_within(buffer, &cursor, 'd', 0, false, 4));
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_TRUE(tvl_field_edit_within(buffer, &cursor, 'e', 0, false, 4));  // refused, with the bell
    EXPECT_STREQ(buffer, "abcd");
    tavlet_vars.max_input = 8;
    EXPECT_TRUE(tvl_field_edit_within(buffer, &cursor, 'e', 0, false, 4));
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(tavlet_vars.max_input, 8);  // the setting itself is left alone
}

TEST(InputLimit, MaxInputBoundsWhatIsWanted) {
    struct row {
        int max_input, wanted, limit;
    };
    const row rows[] = {
        {0, -1, 2048}, {0, 0, 2048},  {0, 100, 100},   {0, 5000, 2048}, {-3, 10, 10},
        {5, -1, 5},    {5, 3, 3},     {5, 6, 5},       {4096, 3000, 3000}, {4096, -1, 4096},
    };
    tavlet_vars_t saved = tavlet_vars;
    for (const row &r : rows) {
        tavlet_vars.max_input = r.max_input;
        EXPECT_EQ(tvl_input_limit(r.wanted), r.limit) << r.max_input << " " << r.wanted;
    }
    tavlet_vars = saved;
}

TEST(FieldScroll, TheCursorAndItsCharacterStayInTheField) {
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    struct row {
        std::string text;
        int cursor, width, first, column;
    };
    const row rows[] = {
        {thirty, 30, 10, 21, 9},  // at the end: the end position is the last column
        {thirty, 0, 10, 0, 0},
        {thirty, 8, 10, 0, 8},
        {thirty, 9, 10, 1, 8},    // the character under the cursor must fit too
        {thirty, 15, 10, 7, 8},
        {"short", 5, 10, 0, 5},
        {"", 0, 10, 0, 0},
        {"a\tb", 2, 10, 0, 8},    // the tab spans columns 1 to 7
        {"a\tbcdef", 2, 5, 2, 0}, // the tab alone is wider than the field: scroll past it
        {"a\tbcdef", 1, 5, 0, 1}, // the cursor on the tab: it cannot fit, so no scroll
        {"\x01x", 2, 10, 0, 3},   // a control character takes two columns
        {thirty, 5, 1, 0, 5},     // no start fits a one-column field
        {thirty, 5, 0, 0, 5},
    };
    for (const row &r : rows) {
        int column = -1, first = -1;
        EXPECT_EQ(tvl_field_scroll(r.text.c_str(), r.cursor, r.width, &column, &first), r.column)
            << r.text << " cursor " << r.cursor << " width " << r.width;
        EXPECT_EQ(first, r.first) << r.text << " cursor " << r.cursor << " width " << r.width;
        EXPECT_EQ(column, r.column);
        EXPECT_EQ(tvl_field_column(r.text.c_str(), r.cursor, r.width), r.column);
    }
}

struct Position {
    int y, x;
    bool operator==(const Position &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Position &p) { return out << p.y << "," << p.x; }

class FieldShow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.started());
        window = newwin(3, 20, 0, 0);
        ASSERT_NE(window, nullptr);
        for (int y = 0; y < 3; ++y) mvwhline(window, y, 0, '.', 20);
    }
    void TearDown() override {
        if (window != nullptr) delwin(window);
    }
    // Draws the field and returns where it left the window's cursor.
    Position show(const char *text, int cursor, int attribute, int y, int x, int width, bool hidden,
                  bool force) {
        tvl_field_show(window, text, cursor, attribute, y, x, width, hidden, force);
        return {getcury(window), getcurx(window)};
    }
    // Reading cells moves the cursor.
    std::string row(int y) { return row_text(window, y); }

    curses_screen screen{"xterm"};
    WINDOW *window = nullptr;
};

TEST_F(FieldShow, ShowsTheScrolledTextAndPutsTheCursor) {
    const char *thirty = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(show(thirty, 30, A_BOLD, 1, 2, 10, false, false), (Position{1, 11}));
    EXPECT_EQ(row(1), "..vwxyz0123 ........");
    EXPECT_EQ(cell_attribute(window, 1, 2) & A_BOLD, static_cast<int>(A_BOLD));
    EXPECT_EQ(cell_attribute(window, 1, 11) & A_BOLD, static_cast<int>(A_BOLD));  // the fill too
    EXPECT_EQ(cell_attribute(window, 1, 12) & A_BOLD, 0);

    // A shorter text afterwards leaves no trace of the longer one.
    EXPECT_EQ(show("ab", 1, A_BOLD, 1, 2, 10, false, false), (Position{1, 3}));
    EXPECT_EQ(row(1), "..ab        ........");
}

TEST_F(FieldShow, TabsAndControlCharactersTakeTheirColumns) {
    EXPECT_EQ(show("a\tb\x01", 4, 0, 0, 0, 20, false, false), (Position{0, 11}));
    EXPECT_EQ(row(0), "a       b^A         ");
}

TEST_F(FieldShow, TheFieldIsCutAtTheWindowEdge) {
    EXPECT_EQ(show("abcdefghij", 0, 0, 2, 15, 10, false, false), (Position{2, 15}));
    EXPECT_EQ(row(2), "...............abcde");
    EXPECT_EQ(show("abcdefghij", 10, 0, 2, 15, 10, false, false), (Position{2, 19}));
    EXPECT_EQ(row(2), "...............ghij ");
}

TEST_F(FieldShow, APasswordShowsNothingOrAsterisks) {
    show("secret", 6, 0, 1, 2, 10, true, false);
    EXPECT_EQ(row(1), "....................");
    // Forced: only the cursor moves, to the field's start.
    EXPECT_EQ(show("secret", 6, 0, 1, 2, 10, true, true), (Position{1, 2}));
    EXPECT_EQ(row(1), "....................");

    tavlet_vars.insecure = true;
    EXPECT_EQ(show("secret", 6, 0, 1, 2, 10, true, false), (Position{1, 8}));
    EXPECT_EQ(row(1), "..******    ........");
}

}  // namespace
