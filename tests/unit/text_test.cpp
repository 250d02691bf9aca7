// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "input/actions.h"
#include "input/scroll_keys.h"
#include "screen/text.h"
#include "settings_reset.h"

namespace {

// Checks the text measuring, caching, wrapping and scrolling functions, mostly without a curses
// window. The measuring tests compare the offset tables and the widths derived from them; the
// cache tests take the counters before and after a call and look at the difference, so earlier
// measurements do not matter. The layout tests wrap text either into a memory stream or with a
// null window that only measures. Most inputs sit in tables whose loops set the global flags for
// each row.
class TextMeasure : public settings_reset {};

std::vector<int> column_table(const char *text) {
    const int *table = tvl_column_offsets(text);
    // A text of n bytes has n + 1 offsets, the last being its full width, followed by a closing
    // -1; hence the length plus 2.
    return std::vector<int>(table, table + strlen(text) + 2);
}

struct columns_case {
    const char *text;
    std::vector<int> columns;
};

TEST_F(TextMeasure, ColumnTableCountsTabsControlsAndHighBytes) {
    // Entry i is the column where byte i starts. In "ab\tc\t" the tab at column 2 leads to 8, c
    // takes 8, and the last tab leads from 9 to 16. A tab at column 7 moves just one column.
    const columns_case cases[] = {
        {"", {0, -1}},
        {"abc", {0, 1, 2, 3, -1}},
        {"\tx", {0, 8, 9, -1}},
        {"ab\tc\t", {0, 1, 2, 8, 9, 16, -1}},
        {"1234567\t8", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}},
        {"a\x01", {0, 1, 3, -1}},     // shown as ^A
        {"\x7f", {0, 2, -1}},          // ^?
        {"\x80z", {0, 2, 3, -1}},      // ~@ (a high byte is a negative char here)
        {"\xe9", {0, 3, -1}},          // M-i in the C locale
    };
    for (const auto &c : cases) EXPECT_EQ(column_table(c.text), c.columns) << c.text;
}

TEST_F(TextMeasure, CharOffsetsAreTheIndexes) {
    const int *offsets = tvl_char_offsets("a\tb");
    // A tab counts as one here, unlike in the column table; the loop includes the offset of the
    // terminator.
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(offsets[i], i);
}

struct width_case {
    const char *text;
    bool colors;
    int columns;
    int visible;
};

TEST_F(TextMeasure, VisibleColumnsLeaveOutColourEscapes) {
    // "\Z1Error\Zn: x" is 14 bytes with two escapes of three bytes each, so 8 columns are visible.
    // tvl_text_columns counts the escapes whether colours are on or off; only the visible width
    // depends on the flag.
    const width_case cases[] = {
        {"\\Z1Error\\Zn: x", true, 14, 8},
        {"\\Z1Error\\Zn: x", false, 14, 14},
        {"bold\\Z", true, 6, 6},  // no third character: not an escape
        {"\\Zb\\ZB", true, 6, 0},
        {"", true, 0, 0},
        {"\tab", true, 10, 10},
        {"ab\tc", true, 9, 9},
        {"a\x01", true, 3, 3},
    };
    for (const auto &c : cases) {
        tavlet_vars.colors = c.colors;
        EXPECT_EQ(tvl_text_columns(c.text), c.columns) << c.text;
        EXPECT_EQ(tvl_visible_columns(c.text), c.visible) << c.text << " colors " << c.colors;
        // The list layout's measure, which skips the tables, agrees.
        EXPECT_EQ(tvl_text_columns_uncached(c.text), c.columns) << c.text;
        EXPECT_EQ(tvl_visible_columns_uncached(c.text), c.visible) << c.text << " colors " << c.colors;
    }
}

struct fit_case {
    const char *text;
    int limit;
    int first;
    int fitted;
};

TEST_F(TextMeasure, FitCharsFindsTheLastCharacterWithinTheLimit) {
    // The result is an index into the text, not a count: 3 columns from index 2 of "abcdef" end at
    // 5. A character that fits only in part is left out, so a tab needs the full 8 columns and
    // "a\x01" needs 3. A negative limit gives back the starting index.
    const fit_case cases[] = {
        {"abcdef", 3, 0, 3}, {"abcdef", 3, 2, 5}, {"abcdef", 10, 0, 6}, {"abcdef", 0, 0, 0},
        {"abc", -1, 1, 1},   {"", 5, 0, 0},       {"\tab", 7, 0, 0},    {"\tab", 8, 0, 1},
        {"a\x01z", 2, 0, 1}, {"a\x01z", 3, 0, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tvl_fit_chars(c.text, c.limit, c.first), c.fitted)
            << c.text << " limit " << c.limit << " from " << c.first;
}

class TextCache : public settings_reset {};

TEST_F(TextCache, ReusesAnEntryWhileTheTextIsUnchanged) {
    static const char text[] = "measured again and again";
    const int *first = tvl_column_offsets(text);
    tvl_text_cache_counts before = tvl_text_cache_statistics();
    // Equal pointers show that the very same table is returned, not an equal one built again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tvl_column_offsets(text), first);
    EXPECT_EQ(tvl_text_columns(text), 24);
    tvl_text_cache_counts after = tvl_text_cache_statistics();
    // Five calls in the loop and one for the width, which is read from the same column table.
    EXPECT_EQ(after.reused - before.reused, 6);
    EXPECT_EQ(after.computed, before.computed);
}

TEST_F(TextCache, RevalidatesWhenTheTextAtTheSameAddressChanges) {
    char buffer[64] = "abc";
    EXPECT_EQ(tvl_text_columns(buffer), 3);
    // The cache cannot go by address alone: the buffer stays in place while its text grows,
    // shrinks and then changes at the same length. Each step must give values for the new text.
    strcpy(buffer, "a\tbcd");  // longer, same address
    EXPECT_EQ(column_table(buffer), (std::vector<int>{0, 1, 8, 9, 10, 11, -1}));
    strcpy(buffer, "xy");  // shorter
    EXPECT_EQ(column_table(buffer), (std::vector<int>{0, 1, 2, -1}));
    buffer[1] = '\x01';  // same length, different content
    EXPECT_EQ(tvl_text_columns(buffer), 3);
    // x takes the one column allowed; ^A would need two more.
    EXPECT_EQ(tvl_fit_chars(buffer, 1, 0), 1);
}

TEST_F(TextCache, KindsAreCachedSeparately) {
    static const char text[] = "\tx";
    const int *offsets = tvl_char_offsets(text);
    const int *columns = tvl_column_offsets(text);
    // One text has two tables that are live together, so asking for the second must not replace or
    // return the first.
    EXPECT_NE(offsets, columns);
    EXPECT_EQ(offsets[1], 1);
    EXPECT_EQ(columns[1], 8);
}

TEST_F(TextCache, ForgetDropsTheEntriesOfTheText) {
    static const char text[] = "gauge prompt";
    static const char other[] = "another text";
    tvl_text_columns(text);
    tvl_text_columns(other);
    tvl_forget_text(other);
    // Counted after the other text is forgotten: measuring this one must not compute anything, as
    // its entry has to survive.
    tvl_text_cache_counts kept = tvl_text_cache_statistics();
    tvl_text_columns(text);
    EXPECT_EQ(tvl_text_cache_statistics().computed, kept.computed);

    tvl_forget_text(text);
    tvl_text_cache_counts dropped = tvl_text_cache_statistics();
    EXPECT_EQ(tvl_text_columns(text), 12);
    EXPECT_EQ(tvl_text_cache_statistics().computed, dropped.computed + 1);
}

// The text as --print-text-only lays it out for a box of height x width.
class TextLayout : public settings_reset {
protected:
    std::string laid_out(const char *text, int height, int width) {
        char *buffer = nullptr;
        size_t size = 0;
        FILE *out = open_memstream(&buffer, &size);
        tavlet_state.output = out;
        tvl_text_print_only(text, height, width, &rows, &widest);
        // Closing the memory stream brings buffer and size up to date, so the result is copied
        // only afterwards. The buffer was allocated by open_memstream and is the caller's to free.
        fclose(out);
        std::string result(buffer, size);
        free(buffer);
        return result;
    }
    // Starts at a value no layout gives, so a count that was not written shows up as a mismatch.
    int rows = -1;
    int widest = -1;
};

struct layout_case {
    const char *text;
    bool colors;
    int height;
    int width;  // the text area is width - 4 columns, height - 2 rows
    const char *shown;
    int rows;
    int widest;
};

TEST_F(TextLayout, WrapsAtBlanksAndCutsOverlongWords) {
    // The widest figure includes the two columns left of the text: width 12 leaves 8 for text,
    // "one two" takes 7, and the result is 9. Blanks at a break are dropped, an empty or null text
    // still makes one row, and a height of 2 leaves no rows at all, so both figures are 0.
    const layout_case cases[] = {
        // A 30-character word in a 20-column text area.
        {"abcdefghijklmnopqrstuvwxyz1234", false, 10, 24, "abcdefghijklmnopqrst\nuvwxyz1234\n", 2, 22},
        {"one two three", false, 10, 12, "one two\nthree\n", 2, 9},
        {"one two three", false, 10, 13, "one two\nthree\n", 2, 9},
        {"one two three", false, 10, 17, "one two three\n", 1, 15},
        {"a\n\nb", false, 10, 20, "a\n\nb\n", 3, 3},
        {"abc   \nd", false, 10, 20, "abc\nd\n", 2, 5},
        {"a  b", false, 10, 7, "a\nb\n", 2, 3},
        {"", false, 10, 20, "\n", 1, 2},
        {nullptr, false, 10, 20, "\n", 1, 2},
        // Only the rows inside the frame are used.
        {"a b c d", false, 4, 5, "a\nb\n", 2, 3},
        {"a\n\n\n\nb", false, 5, 20, "a\n\n\n", 3, 3},
        {"a b", false, 2, 20, "", 0, 0},
        // Escapes take no room and are not shown; literal without --colors.
        {"\\Z1Error\\Zn: x", true, 10, 12, "Error: x\n", 1, 10},
        {"\\Z1Error\\Zn: x", false, 10, 12, "\\Z1Error\n\\Zn: x\n", 2, 10},
        {"a\tb", false, 10, 30, "a       b\n", 1, 11},
        {"a\tb cdefgh", false, 10, 14, "a       b\ncdefgh\n", 2, 11},
        {"ends with \\Z", true, 10, 30, "ends with \\Z\n", 1, 14},
    };
    for (const auto &c : cases) {
        tavlet_vars.colors = c.colors;
        EXPECT_EQ(laid_out(c.text, c.height, c.width), c.shown)
            << (c.text ? c.text : "(null)") << " in " << c.height << "x" << c.width;
        EXPECT_EQ(rows, c.rows) << (c.text ? c.text : "(null)");
        EXPECT_EQ(widest, c.widest) << (c.text ? c.text : "(null)");
    }
}

TEST_F(TextLayout, EscapesBeforeABreakTakeNoRoom) {
    tavlet_vars.colors = true;
    int attribute = 0;
    int end;
    // A null window means measuring only. From column 2 the four visible letters of "bold" end at
    // column 6, and " words" would pass 8. The rest returned starts after the blank at the break.
    const char *rest = tvl_text_line(nullptr, &attribute, "\\Zbbold\\ZB words", 2, 8, &end);
    EXPECT_EQ(end, 6);
    EXPECT_STREQ(rest, "words");
}

struct measure_case {
    const char *text;
    int height;
    int width;  // lines end before this column
    int rows;
    int widest;
};

TEST_F(TextLayout, MeasuringUsesTheWholeSize) {
    // Height and width are used as given here, with no frame taken off: a height of 1 still holds
    // one row. For "\tab" the 20 is 2 for the left columns, 8 for the tab, 2 for the letters and
    // the extra 8.
    const measure_case cases[] = {
        {"one two three", 10, 10, 2, 9},
        {"one two three", 1, 10, 1, 9},
        {"one two three", 0, 10, 0, 0},
        {"", 5, 10, 1, 2},
        {"\tab", 5, 40, 1, 20},  // a line starting with a tab counts 8 more
        {"xxxxx", 3, 2, 3, 2},   // nothing fits: every row stays empty
    };
    for (const auto &c : cases) {
        int found_rows = -1, found_widest = -1;
        tvl_text_wrap(nullptr, c.text, c.height, c.width, &found_rows, &found_widest);
        EXPECT_EQ(found_rows, c.rows) << c.text << " " << c.height << "x" << c.width;
        EXPECT_EQ(found_widest, c.widest) << c.text << " " << c.height << "x" << c.width;
        // The same two figures are also left in the global state.
        EXPECT_EQ(tavlet_state.text_height, c.rows);
        EXPECT_EQ(tavlet_state.text_width, c.widest);
    }
}

// Wrapping measures each line as it goes: a long text in a narrow box
// costs no table per line (which made memory and time grow with the square
// of the text's length).
TEST_F(TextLayout, WrappingALongTextKeepsNoTablePerLine) {
    std::string text;
    // Six letters and a blank repeat every 7 characters; 2857 such groups make 19999, so the text
    // ends in a single x.
    for (int i = 0; i < 20000; ++i) text += i % 7 == 6 ? ' ' : 'x';
    const tvl_text_cache_counts before = tvl_text_cache_statistics();
    int found_rows = -1, found_widest = -1;
    tvl_text_wrap(nullptr, text.c_str(), 100000, 5, &found_rows, &found_widest);
    const tvl_text_cache_counts after = tvl_text_cache_statistics();
    // Lines of three columns: each six-letter word takes two, the last "x" one.
    EXPECT_EQ(found_rows, 2857 * 2 + 1);
    EXPECT_EQ(found_widest, 5);
    // Tables computed and tables reused are added together, so fetching a cached table for each
    // line would fail as well.
    EXPECT_LE(after.computed + after.reused - before.computed - before.reused, 2);
}

struct scroll_case {
    int action;
    int offset;
    int result;
    int moved_to;
};

TEST(TextScrollKey, MovesTheOffsetWithinZeroAndLast) {
    const int last = 10, page = 4;
    // A page moves by 4 and is held within 0 and 10: from 8 forward gives 10, from 2 back gives 0.
    // The result is 0 for a scrolling action even when the offset cannot move, and -1 for one that
    // is not handled.
    const scroll_case cases[] = {
        {TVLK_PAGE_FIRST, 5, 0, 0},  {TVLK_PAGE_FIRST, 0, 0, 0},
        {TVLK_PAGE_LAST, 5, 0, 10},  {TVLK_PAGE_LAST, 10, 0, 10},
        {TVLK_PAGE_NEXT, 5, 0, 9},   {TVLK_PAGE_NEXT, 8, 0, 10},  {TVLK_PAGE_NEXT, 10, 0, 10},
        {TVLK_PAGE_PREV, 5, 0, 1},   {TVLK_PAGE_PREV, 2, 0, 0},   {TVLK_PAGE_PREV, 0, 0, 0},
        {TVLK_GRID_UP, 5, 0, 4},     {TVLK_GRID_UP, 0, 0, 0},
        {TVLK_GRID_DOWN, 5, 0, 6},   {TVLK_GRID_DOWN, 10, 0, 10},
        {TVLK_GRID_LEFT, 5, -1, 5},  {TVLK_ENTER, 5, -1, 5},      {'j', 5, -1, 5},
    };
    for (const auto &c : cases) {
        int offset = c.offset;
        // Starts as true, so the call has to clear it whenever the offset stays put, including for
        // actions it does not handle.
        bool changed = true;
        EXPECT_EQ(tvl_scroll_key(c.action, last, page, &changed, &offset), c.result) << c.action;
        EXPECT_EQ(offset, c.moved_to) << c.action << " from " << c.offset;
        EXPECT_EQ(changed, c.moved_to != c.offset) << c.action << " from " << c.offset;
    }
}

}  // namespace
