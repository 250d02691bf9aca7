// SPDX-License-Identifier: GPL-2.0-only
// The edit box's line list: splitting a file's text, the growth rule, the
// vertical scroll, the cursor offset of a screen column, and splitting and
// joining lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "boxes/editbox.h"

namespace {

// A line list made from words, freed with the fixture.
class line_list {
public:
    explicit line_list(const std::vector<std::string> &lines) {
        tvl_lines_grow(&list, &size, static_cast<int>(lines.size()) + 1);
        for (size_t i = 0; i < lines.size(); ++i) list[i] = strdup(lines[i].c_str());
    }
    line_list() = default;
    ~line_list() { tvl_lines_free(list); }
    line_list(const line_list &) = delete;
    line_list &operator=(const line_list &) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (char **line = list; line != nullptr && *line != nullptr; ++line) out.emplace_back(*line);
        return out;
    }

    char **list = nullptr;
    int size = 0;
};

using lines = std::vector<std::string>;

struct split_case {
    std::string text;
    lines expected;
};

TEST(EditboxLines, TextSplitsAtNewlinesWithOrWithoutTheLastOne) {
    const split_case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},  // the same lines as with the newline
        {"", {""}},            // an empty file is one empty line
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"one\n\nthree", {"one", "", "three"}},
        {"tab\there\r\n", {"tab\there\r"}},  // only newlines end lines
    };
    for (const split_case &c : cases) {
        std::string buffer = c.text + "??";  // the two spare bytes the split may use
        line_list made;
        const int count = tvl_lines_split_text(buffer.data(), c.text.size(), &made.list, &made.size);
        EXPECT_EQ(made.lines(), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
        EXPECT_GT(made.size, count);  // room for the null entry
        EXPECT_EQ(made.list[count], nullptr);
    }
}

TEST(EditboxLines, GrowthRoundsUpAndZeroesTheNewEntries) {
    struct row {
        int needed;
        int size_after;
    };
    const row rows[] = {{1, 34}, {31, 34}, {32, 66}, {34, 66}, {35, 66}, {64, 98}};
    for (const row &r : rows) {
        char **list = nullptr;
        int size = 0;
        tvl_lines_grow(&list, &size, r.needed);
        EXPECT_EQ(size, r.size_after) << r.needed;
        for (int i = 0; i < size; ++i) EXPECT_EQ(list[i], nullptr) << i;
        free(list);
    }

    // A list large enough stays as it is; a larger need keeps the lines.
    line_list made({"a", "b"});
    char **before = made.list;
    tvl_lines_grow(&made.list, &made.size, 34);
    EXPECT_EQ(made.list, before);
    EXPECT_EQ(made.size, 34);
    tvl_lines_grow(&made.list, &made.size, 35);
    EXPECT_EQ(made.size, 66);
    EXPECT_EQ(made.lines(), (lines{"a", "b"}));
    for (int i = 2; i < made.size; ++i) EXPECT_EQ(made.list[i], nullptr) << i;
}

struct scroll_case {
    const char *what;
    int page, count, base, cur, target;
    int base_after, cur_after;
    bool moved, refused;
};

TEST(EditboxLines, ScrollMovesTheCursorAndTheViewOnlyWhenNeeded) {
    const scroll_case cases[] = {
        // what                           page count base cur target -> base cur moved refused
        {"down inside the view",           5, 20, 0, 2, 3, 0, 3, false, false},
        {"down past the last shown line",  5, 20, 0, 4, 5, 5, 5, true, false},
        {"down near the end shows a page", 5, 20, 13, 17, 18, 15, 18, true, false},
        {"up inside the view",             5, 20, 5, 7, 6, 5, 6, false, false},
        {"up past the first shown line",   5, 20, 5, 5, 4, 4, 4, true, false},
        {"up from the first line",         5, 20, 0, 0, -1, 0, 0, false, true},
        {"page up before the start",       5, 20, 3, 3, -2, 0, 0, true, false},
        {"past the end goes to the end",   5, 20, 0, 2, 20, 15, 19, true, false},
        {"past the end on the last line",  5, 20, 15, 19, 20, 15, 19, false, true},
        {"all lines fit: no scrolling",    5, 3, 0, 1, 2, 0, 2, false, false},
        {"all fit, past the end",          5, 3, 0, 0, 7, 0, 2, true, false},
        {"a view beyond a shrunk list",    5, 6, 4, 4, 3, 1, 3, true, false},
        {"one line only",                  5, 1, 0, 0, 1, 0, 0, false, true},
    };
    for (const scroll_case &c : cases) {
        int base = c.base, cur = c.cur;
        bool refused = !c.refused;
        const bool moved = tvl_lines_scroll(c.page, c.count, &base, &cur, c.target, &refused);
        EXPECT_EQ(base, c.base_after) << c.what;
        EXPECT_EQ(cur, c.cur_after) << c.what;
        EXPECT_EQ(moved, c.moved) << c.what;
        EXPECT_EQ(refused, c.refused) << c.what;
    }
}

TEST(EditboxLines, ColumnToOffsetFollowsTheScreenColumns) {
    struct row {
        const char *line;
        int column;
        int offset;
    };
    const row rows[] = {
        {"hello", 0, 0},
        {"hello", 3, 3},
        {"hello", 5, 5},     // just after the last character: the end
        {"hello", 6, 0},     // beyond it: the start
        {"hello", 40, 0},
        {"", 0, 0},
        {"", 7, 0},
        {"a\tb", 1, 1},      // the tab spans columns 1 to 7
        {"a\tb", 7, 1},
        {"a\tb", 8, 2},
        {"a\tb", 9, 3},
        {"a\tb", 10, 0},
        {"\x01x", 1, 0},     // a control character shows as two columns
        {"\x01x", 2, 1},
    };
    for (const row &r : rows)
        EXPECT_EQ(tvl_lines_col_offset(r.line, r.column), r.offset) << '"' << r.line << "\" column " << r.column;
}

TEST(EditboxLines, SplittingALineInsertsTheRestAfterIt) {
    struct row {
        int row, at;
        lines after;
    };
    const row rows[] = {
        {0, 2, {"ab", "cd", "ef"}},
        {0, 0, {"", "abcd", "ef"}},
        {0, 4, {"abcd", "", "ef"}},  // at the end: an empty line
        {1, 2, {"abcd", "ef", ""}},
    };
    for (const row &r : rows) {
        line_list made({"abcd", "ef"});
        EXPECT_EQ(tvl_lines_split_at(&made.list, &made.size, 2, r.row, r.at), 3);
        EXPECT_EQ(made.lines(), r.after) << r.row << " at " << r.at;
    }

    // The list grows as needed: a full one is reallocated.
    line_list full({"x"});
    int count = 1;
    for (int i = 0; i < 40; ++i) count = tvl_lines_split_at(&full.list, &full.size, count, count - 1, 0);
    EXPECT_EQ(count, 41);
    EXPECT_EQ(full.lines().size(), 41u);
    EXPECT_EQ(full.lines().back(), "x");
    EXPECT_GE(full.size, 42);
}

TEST(EditboxLines, JoiningAppendsALineToThePreviousOneWithinTheLimit) {
    line_list made({"ab", "cd", "ef"});
    int at = -1;
    ASSERT_TRUE(tvl_lines_join(made.list, 3, 2, 10, &at));
    EXPECT_EQ(made.lines(), (lines{"ab", "cdef"}));
    EXPECT_EQ(at, 2);
    ASSERT_TRUE(tvl_lines_join(made.list, 2, 1, 6, &at));  // exactly the limit
    EXPECT_EQ(made.lines(), (lines{"abcdef"}));
    EXPECT_EQ(at, 2);

    // The first line has nothing before it; a join longer than the limit
    // would lose text, so it is refused and both lines stay.
    line_list kept({"abc", "def"});
    EXPECT_FALSE(tvl_lines_join(kept.list, 2, 0, 10, &at));
    EXPECT_FALSE(tvl_lines_join(kept.list, 2, 1, 5, &at));
    EXPECT_EQ(kept.lines(), (lines{"abc", "def"}));

    line_list empty({"", ""});
    ASSERT_TRUE(tvl_lines_join(empty.list, 2, 1, 0, &at));
    EXPECT_EQ(empty.lines(), (lines{""}));
    EXPECT_EQ(at, 0);
}

}  // namespace
