// SPDX-License-Identifier: GPL-2.0-only
// The measurement tables in a UTF-8 locale: characters are UTF-8 sequences
// with their zero-width marks, columns are display columns, and a byte that
// is no UTF-8 is one character of one column.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "settings_reset.h"
#include "boxes/items.h"
#include "screen/columns.h"
#include "screen/text.h"
#include "utf8_locale.h"

namespace {

class Utf8Text : public in_utf8_locale<settings_reset> {};

std::vector<int> offsets_of(const std::string &text) {
    const int *table = tvl_char_offsets(text.c_str());
    return std::vector<int>(table, table + tvl_char_count(text.c_str()) + 1);
}

std::vector<int> columns_of(const std::string &text) {
    const int *table = tvl_column_offsets(text.c_str());
    return std::vector<int>(table, table + tvl_char_count(text.c_str()) + 2);
}

struct table_case {
    const char *what;
    std::string text;
    std::vector<int> offsets;
    std::vector<int> columns;
};

TEST_F(Utf8Text, TablesCountCharactersAndDisplayColumns) {
    const table_case cases[] = {
        {"ascii", "ab\tc", {0, 1, 2, 3, 4}, {0, 1, 2, 8, 9, -1}},
        {"control", "a\x01", {0, 1, 2}, {0, 1, 3, -1}},
        {"2-byte", "Caf\xc3\xa9!", {0, 1, 2, 3, 5, 6}, {0, 1, 2, 3, 4, 5, -1}},
        {"3-byte wide", "\xe6\x97\xa5\xe6\x9c\xac" "x", {0, 3, 6, 7}, {0, 2, 4, 5, -1}},
        {"4-byte emoji", "\xf0\x9f\x98\x80" "a", {0, 4, 5}, {0, 2, 3, -1}},
        // e + COMBINING ACUTE ACCENT is one character of one column.
        {"combining mark", "e\xcc\x81x", {0, 3, 4}, {0, 1, 2, -1}},
        {"leading mark", "\xcc\x81x", {0, 2, 3}, {0, 1, 2, -1}},
        {"tab after wide", "\xe6\x97\xa5\t", {0, 3, 4}, {0, 2, 8, -1}},
        {"invalid byte", "a\xe9z", {0, 1, 2, 3}, {0, 1, 2, 3, -1}},
        {"stray continuation", "\x80\x80", {0, 1, 2}, {0, 1, 2, -1}},
        {"overlong", "\xc0\xaf", {0, 1, 2}, {0, 1, 2, -1}},
        {"surrogate", "\xed\xa0\x80", {0, 1, 2, 3}, {0, 1, 2, 3, -1}},
        {"truncated at the end", "x\xe6\x97", {0, 1, 2, 3}, {0, 1, 2, 3, -1}},
        {"truncated before ascii", "\xe6\x97z", {0, 1, 2, 3}, {0, 1, 2, 3, -1}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(offsets_of(c.text), c.offsets) << c.what;
        EXPECT_EQ(columns_of(c.text), c.columns) << c.what;
        // The list layout's measure, which skips the tables, agrees.
        EXPECT_EQ(tvl_text_columns_uncached(c.text.c_str()), c.columns[c.columns.size() - 2]) << c.what;
    }
}

TEST_F(Utf8Text, WidthAndFitCountWholeCharacters) {
    const char *text = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";  // three wide characters
    EXPECT_EQ(tvl_text_columns(text), 6);
    EXPECT_EQ(tvl_char_count(text), 3);
    // Five columns hold two of them, never half of the third.
    EXPECT_EQ(tvl_fit_chars(text, 5, 0), 2);
    EXPECT_EQ(tvl_fit_chars(text, 1, 0), 0);
    tavlet_vars.colors = true;
    EXPECT_EQ(tvl_visible_columns("\\Z1Caf\xc3\xa9\\Zn"), 4);
}

TEST_F(Utf8Text, StepsMoveByWholeCharacters) {
    const std::string text = "a\xc3\xa9\xe6\x97\xa5" "e\xcc\x81";
    const char *s = text.c_str();
    EXPECT_EQ(tvl_char_forward(s, 0), 1);
    EXPECT_EQ(tvl_char_forward(s, 1), 3);
    EXPECT_EQ(tvl_char_forward(s, 3), 6);
    EXPECT_EQ(tvl_char_forward(s, 6), 9);
    EXPECT_EQ(tvl_char_forward(s, 9), 9);
    EXPECT_EQ(tvl_char_back(s, 9), 6);
    EXPECT_EQ(tvl_char_back(s, 6), 3);
    EXPECT_EQ(tvl_char_back(s, 3), 1);
    EXPECT_EQ(tvl_char_back(s, 1), 0);
    EXPECT_EQ(tvl_char_index(s, 4), 2);  // inside the wide character
}

// Wrapping measures display columns and never cuts inside a character.
TEST_F(Utf8Text, WrappingBreaksAtBlanksAndCutsBetweenCharacters) {
    struct wrap_case {
        const char *text;
        int width;
        int rows;
        int widest;
    };
    const wrap_case cases[] = {
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 9, 2, 8},
        // One word of seven wide characters in 5 columns: two a line.
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x83\x86\xe3\x82\xad\xe3\x82\xb9\xe3\x83\x88", 7, 4, 6},
        {"Caf\xc3\xa9 cr\xc3\xa8me", 8, 2, 7},
    };
    for (const auto &c : cases) {
        int rows = 0, widest = 0;
        tvl_text_wrap(nullptr, c.text, 10, c.width, &rows, &widest);
        EXPECT_EQ(rows, c.rows) << c.text;
        EXPECT_EQ(widest, c.widest) << c.text;
    }
}

// Columns line up by display width: a wide piece needs fewer blanks than
// its bytes would suggest.
TEST_F(Utf8Text, ColumnAlignmentCountsDisplayColumns) {
    tavlet_vars.column_separator = "|";
    std::vector<tvl_list_item> items = {{"a", "\xe6\x97\xa5\xe6\x9c\xac|x", "", 0},
                                        {"b", "abc|\xc3\xa9t\xc3\xa9", "", 0},
                                        {"c", "a\xff" "b|", "", 0}};
    const int count = static_cast<int>(items.size());
    tvl_align_columns(&items[0].text, sizeof(tvl_list_item), count);
    EXPECT_STREQ(items[0].text, "\xe6\x97\xa5\xe6\x9c\xac x  ");
    EXPECT_STREQ(items[1].text, "abc  \xc3\xa9t\xc3\xa9");
    EXPECT_STREQ(items[2].text, "a\xff" "b     ");
    for (const auto &item : items) EXPECT_EQ(tvl_text_columns(item.text), 8) << item.text;
    tvl_free_aligned(&items[0].text, sizeof(tvl_list_item), count);
}

TEST_F(Utf8Text, TheLocaleChangeIsSeenByTheCache) {
    const std::string text = "\xc3\xa9";
    EXPECT_EQ(tvl_text_columns(text.c_str()), 1);
    setlocale(LC_ALL, "C");
    tvl_text_locale();
    EXPECT_FALSE(tvl_text_utf8());
    EXPECT_EQ(tvl_text_columns(text.c_str()), 6);  // M-C M-) in the C locale
}

}  // namespace
