// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <curses.h>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <vector>
#include <sys/ioctl.h>
#include <unistd.h>

#include "screen/list_layout.h"
#include "settings_reset.h"
#include "temp_files.h"
#include "screen/list_item.h"
#include "screen/sizing.h"

namespace {

// Sizes before curses runs: the screen is the fallback size of the state.
class SizingScreen : public settings_reset {
protected:
    // The base class saves the settings records and loads defaults first, because on_screen() then
    // writes into those records and would otherwise be overwritten.
    void SetUp() override {
        settings_reset::SetUp();
        // LINES and COLS are curses globals outside the two settings records, so the base class
        // does not put them back. They are saved here and set to 0, which makes the fallback size
        // in tavlet_state count.
        saved_lines = LINES;
        saved_columns = COLS;
        LINES = 0;
        COLS = 0;
        on_screen(24, 80, true);
    }
    void TearDown() override {
        LINES = saved_lines;
        COLS = saved_columns;
        settings_reset::TearDown();
    }
    // A shadow costs one row and two columns: 24 x 80 leaves 23 x 78 for a box, the limit that
    // recurs in the expected sizes below.
    void on_screen(int lines, int columns, bool shadow) {
        tavlet_state.screen_height = lines;
        tavlet_state.screen_width = columns;
        tavlet_state.use_shadow = shadow;
    }
    void begin_at(int y, int x) {
        tavlet_vars.begin_set = true;
        tavlet_vars.begin_y = y;
        tavlet_vars.begin_x = x;
    }

private:
    int saved_lines = 0;
    int saved_columns = 0;
};

// Twenty short words, 100 columns in all.
const std::string hundred_columns = [] {
    std::string text;
    for (int i = 0; i < 19; ++i) text += "abcd ";
    // The last word has a fifth letter in place of the trailing space: 19 x 5 + 5 = 100.
    return text + "abcde";
}();
// The newline makes these two prompts pre-formatted text, so the width search starts from the long
// first line and not from the square root rule.
const std::string too_wide = std::string(70, 'x') + "\ny";
const std::string much_too_wide = std::string(74, 'x') + "\ny";

// One call of tvl_auto_size(). A requested height and width of 0 mean fit to the text, a negative
// one the whole screen. The last four numbers are the box size handed back and the text size left
// in tavlet_state.
struct auto_case {
    const char *label;
    const char *title;
    const char *prompt;
    int height, width, box_rows, min_columns;
    int screen_lines, screen_columns;
    bool shadow;
    int sized_height, sized_width, text_height, text_width;
};

// A fitted box is the text plus 4 columns, and the text plus 2 rows and box_rows: 4 lines of 27
// give 4 + 2 + 2 = 8 by 31. Where the width has to be cut to the screen, the height gains a row:
// on 30 columns the same text gives 9 by 30, and a requested 10 x 100 becomes 11 x 78. With a
// width given the prompt is not measured, so the text height is 0 and the text width is the
// requested one.
TEST_F(SizingScreen, AutoSizeFitsPromptTitleAndScreen) {
    const auto_case cases[] = {
        // sqrt(9 x 100) = 30 columns: four lines of at most 27 columns.
        {"square root width", nullptr, hundred_columns.c_str(), 0, 0, 2, 0, 24, 80, true, 8, 31, 4, 27},
        {"square root, narrow screen", nullptr, hundred_columns.c_str(), 0, 0, 2, 0, 10, 30, false, 9, 30, 4, 27},
        {"whole screen", nullptr, "hi", -1, -1, 2, 0, 24, 80, true, 23, 78, 1, 4},
        {"whole screen, no shadow", nullptr, "hi", -1, -1, 2, 0, 24, 80, false, 24, 80, 1, 4},
        {"any negative size", nullptr, "hi", -7, -3, 2, 0, 24, 80, true, 23, 78, 1, 4},
        {"wider than the screen", nullptr, "hi", 10, 100, 2, 0, 24, 80, true, 11, 78, 0, 100},
        {"huge", nullptr, "hi", 100000, 100000, 2, 0, 24, 80, true, 23, 78, 0, 100000},
        {"width given, height to fit", nullptr, "hi", 0, 40, 3, 0, 24, 80, true, 5, 40, 0, 40},
        {"both given", nullptr, "hi", 12, 40, 3, 0, 24, 80, true, 12, 40, 0, 40},
        {"no prompt", nullptr, nullptr, 0, 0, 2, 0, 24, 80, true, 23, 78, 1, 2},
        {"title wider than the text", "A very long title here", "hi", 0, 0, 0, 0, 24, 80, true, 3, 26, 1, 22},
        {"minimum columns", nullptr, "hi", 0, 0, 0, 30, 24, 80, true, 3, 34, 1, 4},
        {"pre-formatted", nullptr, "line one\nline two", 0, 0, 0, 0, 24, 80, true, 4, 14, 2, 10},
        // 72 / 2 is far beyond the ratio: narrowed to 22, widened by 4s to 38.
        {"pre-formatted, too wide", nullptr, too_wide.c_str(), 0, 0, 0, 0, 24, 80, true, 5, 42, 3, 38},
        // 76 / (38 / 9) is 18 in floating point (19 in integers), then 22 ... 38.
        {"pre-formatted, narrowed exactly", nullptr, much_too_wide.c_str(), 0, 0, 0, 0, 24, 80, true, 6, 42, 4, 38},
    };
    for (const auto &c : cases) {
        on_screen(c.screen_lines, c.screen_columns, c.shadow);
        int height = c.height, width = c.width;
        tvl_auto_size(c.title, c.prompt, &height, &width, c.box_rows, c.min_columns);
        EXPECT_EQ(height, c.sized_height) << c.label;
        EXPECT_EQ(width, c.sized_width) << c.label;
        EXPECT_EQ(tavlet_state.text_height, c.text_height) << c.label;
        EXPECT_EQ(tavlet_state.text_width, c.text_width) << c.label;
    }
}

// The begin position comes off what the shadow leaves: 23 - 2 = 21 rows and 78 - 5 = 73 columns.
TEST_F(SizingScreen, AutoSizeWholeScreenLeavesTheBeginPosition) {
    begin_at(2, 5);
    int height = -1, width = -1;
    tvl_auto_size(nullptr, "hi", &height, &width, 2, 0);
    EXPECT_EQ(height, 21);
    EXPECT_EQ(width, 73);
}

// A --begin position anywhere in the int range: the sizes counted from it
// stay within the screen, and (in the sanitizer build) nothing overflows.
TEST_F(SizingScreen, BeginFarOffTheScreenKeepsTheSizesOnIt) {
    // Subtracting INT_MIN from a row count does not fit in an int, and -100000 would yield a size
    // far above the screen if the result were not capped.
    const int far[] = {INT_MIN, -100000, 100000, INT_MAX};
    for (int y : far)
        for (int x : far) {
            begin_at(y, x);
            // -1 takes the whole screen path and 0 the path that measures the prompt; both count
            // from the begin position.
            for (int asked : {-1, 0}) {
                int height = asked, width = asked;
                tvl_auto_size(nullptr, "some words to measure", &height, &width, 2, 0);
                EXPECT_LE(height, 23) << y << "," << x;
                EXPECT_LE(width, 78) << y << "," << x;
                // The list height has no expected value here; the call is made so that its own
                // arithmetic runs with these positions.
                int list_height = 0;
                tvl_list_height(&height, &list_height, 5);
            }
        }
}

class SizingFile : public SizingScreen {
protected:
    // Writes the content under a new name, numbered by the paths stored so far. The returned
    // pointer belongs to a string in the vector and holds only until the next call, which may move
    // the strings, so use it before making another file.
    const char *file_with(const std::string &content) {
        paths.push_back(files.write("file" + std::to_string(paths.size()), content));
        return paths.back().c_str();
    }
    temp_files files;
    std::vector<std::string> paths;
};

struct file_case {
    const char *label;
    std::string content;
    bool tab_correct;
    int tab_len;
    const char *title;
    int height, width, box_rows, min_columns;
    int sized_height, sized_width;
};

// Height is lines + 2 + box_rows, and an empty file counts as one line: 1 + 2 + 2 = 5. Width is
// the widest line or title + 4, but at least min_columns. Unlike in tvl_auto_size(), that minimum
// is the full box width: 20 stays 20, where 30 became 34 there. With tab stops of 8, a tab and
// "ab" measure 10 columns, so 14 wide.
TEST_F(SizingFile, FileSizeFollowsItsLines) {
    const file_case cases[] = {
        {"empty", "", false, 8, nullptr, 0, 0, 2, 0, 5, 4},
        {"empty, titled", "", false, 8, "Title", 0, 0, 2, 0, 5, 9},
        {"empty, minimum", "", false, 8, "Title", 0, 0, 2, 20, 5, 20},
        {"final newline makes a line", "abc\n", false, 8, nullptr, 0, 0, 0, 0, 4, 7},
        {"widest line", "abc\ndefgh", false, 8, nullptr, 0, 0, 0, 0, 4, 9},
        {"tab as a character", "\tab", false, 8, nullptr, 0, 0, 0, 0, 3, 7},
        {"tab to the next stop", "\tab", true, 8, nullptr, 0, 0, 0, 0, 3, 14},
        {"tab length 4", "a\tb", true, 4, nullptr, 0, 0, 0, 0, 3, 9},
        {"one size given: both measured", "abc", false, 8, nullptr, 10, 0, 0, 0, 3, 7},
        {"both given", "abc", false, 8, nullptr, 10, 40, 0, 0, 10, 40},
        {"both given, too large", "abc", false, 8, nullptr, 100, 200, 0, 0, 23, 78},
        {"whole screen", "abc", false, 8, nullptr, -1, 0, 0, 0, 23, 78},
        {"many lines", std::string(200, '\n'), false, 8, nullptr, 0, 0, 0, 0, 23, 4},
        {"long line", std::string(200, 'x'), false, 8, nullptr, 0, 0, 0, 0, 3, 78},
    };
    for (const auto &c : cases) {
        // The fixture resets settings once per test, not per case, so both tab settings are
        // written each time round.
        tavlet_vars.tab_correct = c.tab_correct;
        tavlet_state.tab_len = c.tab_len;
        int height = c.height, width = c.width;
        tvl_auto_sizefile(c.title, file_with(c.content), &height, &width, c.box_rows, c.min_columns);
        EXPECT_EQ(height, c.sized_height) << c.label;
        EXPECT_EQ(width, c.sized_width) << c.label;
    }
}

// The size a whole read of the file gives: every line counted, the widest
// measured. Sizing that stops early must come to the same.
void sized_by_whole_read(const std::string &content, int title, int lines, int columns, int box_rows,
                         int min_columns, bool tab_correct, int tab_len, int *height, int *width) {
    // The count starts at 1 for the text after the last newline, even when that is empty, and the
    // title competes with the lines for the widest.
    long long count = 1, widest = title, length = 0;
    for (char c : content) {
        if (c == '\n') {
            widest = std::max(widest, length);
            length = 0;
            ++count;
        } else if (c == '\t' && tab_correct) {
            // Moves to the next multiple of tab_len, and a full stop further when already on one:
            // with 8, length 3 becomes 8 and length 8 becomes 16.
            length = tab_len * (length / tab_len) + tab_len;
        } else {
            ++length;
        }
    }
    // A last line without a newline has not been compared yet.
    widest = std::max(widest, length);
    *height = static_cast<int>(std::min<long long>(lines, count + 2 + box_rows));
    *width = static_cast<int>(std::min<long long>(columns, std::max<long long>(widest + 4, min_columns)));
}

TEST_F(SizingFile, StoppingOnceTheScreenIsFilledGivesTheWholeReadsSize) {
    // These contents catch a reader that stops once the rows alone are filled. In logs the lines
    // grow from 27 to 30 columns, reached only at request 1000, so the width is 34 and not 31. In
    // wide_last and the last entry of contents the widest line comes at the end.
    std::string logs, ragged, wide_last, tabs;
    for (int i = 0; i < 5000; ++i) logs += "2027-01-03 request " + std::to_string(i) + " served\n";
    for (int i = 0; i < 3000; ++i) ragged += std::string(static_cast<size_t>(i * 7 % 130), 'r') + "\n";
    for (int i = 0; i < 40; ++i) wide_last += "short\n";
    wide_last += std::string(300, 'w') + "\n";
    for (int i = 0; i < 100; ++i) tabs += std::string(static_cast<size_t>(i % 12), '\t') + "t\n";
    const std::string contents[] = {logs, ragged, wide_last, tabs, std::string(100000, 'x'), "a\nb\n",
                                 std::string(30, '\n') + std::string(90, 'y')};
    struct screen {
        int lines, columns;
        bool shadow;
    } const screens[] = {{24, 80, true}, {50, 200, false}, {10, 30, true}};
    for (const std::string &content : contents) {
        const char *path = file_with(content);
        for (const screen &on : screens) {
            for (bool tab_correct : {false, true}) {
                for (int box_rows : {0, 2}) {
                    on_screen(on.lines, on.columns, on.shadow);
                    tavlet_vars.tab_correct = tab_correct;
                    tavlet_state.tab_len = 8;
                    int height = 0, width = 0, want_height = 0, want_width = 0;
                    tvl_auto_sizefile("Title", path, &height, &width, box_rows, 12);
                    // The title's 5 columns, the minimum of 12 and the tab length of 8 must match
                    // the call above. For "a\nb\n" the minimum decides, as 5 + 4 is only 9.
                    sized_by_whole_read(content, 5, on.lines - (on.shadow ? 1 : 0),
                                        on.columns - (on.shadow ? 2 : 0), box_rows, 12, tab_correct, 8,
                                        &want_height, &want_width);
                    EXPECT_EQ(height, want_height) << content.size() << " bytes on " << on.lines << "x" << on.columns;
                    EXPECT_EQ(width, want_width) << content.size() << " bytes on " << on.lines << "x" << on.columns;
                }
            }
        }
    }
}

// A device that never ends its line is sized as one line of the bound's
// length, and the sizing returns.
TEST_F(SizingFile, AFileWithoutEndGetsABoundedSize) {
    int height = 0, width = 0;
    tvl_auto_sizefile(nullptr, "/dev/zero", &height, &width, 2, 0);
    EXPECT_EQ(height, 5);
    EXPECT_EQ(width, 78);
}

// The root is rounded down, as 899 and 900 show, and a negative value gives 0. The largest value
// is 2147483647 squared, whose root just fits in an int.
TEST(IntegerRoot, IsTheWholePartOfTheSquareRoot) {
    const struct {
        long long value;
        int root;
    } cases[] = {{-4, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {899, 29}, {900, 30},
                 {2147483647, 46340}, {4611686014132420609LL, 2147483647}};
    for (const auto &c : cases) EXPECT_EQ(tvl_isqrt(c.value), c.root) << c.value;
}

TEST_F(SizingFile, WholeScreenLeavesTheBeginPosition) {
    begin_at(2, 5);
    // One negative size is enough to ask for the whole screen in both directions.
    int height = 0, width = -1;
    tvl_auto_sizefile(nullptr, file_with("abc"), &height, &width, 0, 0);
    EXPECT_EQ(height, 21);
    EXPECT_EQ(width, 73);
}

TEST_F(SizingFile, AFileThatCannotBeOpenedIsFatal) {
    int height = 0, width = 0;
    // The call ends the process, so it runs in a child process whose exit status and error output
    // are matched.
    EXPECT_EXIT(tvl_auto_sizefile(nullptr, "/nonexistent/tavlet", &height, &width, 0, 0),
                testing::ExitedWithCode(255),
                "tvl_auto_sizefile: Cannot open input file /nonexistent/tavlet");
}

TEST_F(SizingScreen, SizeReportOnlyWithPrintSize) {
    char *buffer = nullptr;
    size_t size = 0;
    tavlet_state.output = open_memstream(&buffer, &size);
    // print_size is still off from the fixture's defaults, so this call must add nothing to the
    // output.
    tvl_size_report(5, 6);
    tavlet_vars.print_size = true;
    tvl_size_report(10, 40);
    // The buffer and its size are only up to date after the stream is flushed or closed, and the
    // buffer must then be freed by the caller.
    fclose(tavlet_state.output);
    EXPECT_EQ(std::string(buffer, size), "Size: 10, 40\n");
    free(buffer);
}

struct list_height_case {
    int height, list_height, items, begin_y;
    int grown_height, grown_list;
};

// With a list height of 0, the list gets the smaller of the item count and the rows left: 23 - 10
// = 13 for 30 items, or 23 - 5 - 10 = 8 below row 5. The height grows by the same number.
TEST_F(SizingScreen, ListHeightTakesTheRowsLeft) {
    const list_height_case cases[] = {
        {10, 0, 5, -1, 15, 5},   // all items fit
        {10, 0, 30, -1, 23, 13},  // as many as the screen has rows
        {10, 0, 30, 5, 18, 8},    // below --begin
        {23, 4, 9, -1, 27, 4},    // no rows left: grows by the list given
        {25, 4, 9, -1, 29, 4},
    };
    for (const auto &c : cases) {
        // A begin_y of -1 in the table stands for no --begin.
        tavlet_vars.begin_set = c.begin_y >= 0;
        tavlet_vars.begin_y = c.begin_y;
        int height = c.height, list_height = c.list_height;
        tvl_list_height(&height, &list_height, c.items);
        EXPECT_EQ(height, c.grown_height) << c.height << " + " << c.items;
        EXPECT_EQ(list_height, c.grown_list) << c.height << " + " << c.items;
    }
}

TEST_F(SizingScreen, ListWidthAndDefaultItem) {
    const tvl_list_item items[] = {
        {"a", "apple", "", 0}, {"bbb", "x", "", 0}, {"\\Z1c\\Zn", "cc", "", 0}, {nullptr, nullptr, nullptr, 0}};
    // The width is the widest tag plus the widest item text. The tag with escapes has 7 characters
    // but shows one, so with colors on "bbb" is the widest at 3.
    EXPECT_EQ(tvl_list_width(3, items), 7 + 5);  // escapes count as text without --colors
    tavlet_vars.colors = true;
    EXPECT_EQ(tvl_list_width(3, items), 3 + 5);
    tavlet_vars.no_items = true;
    EXPECT_EQ(tvl_list_width(3, items), 3);
    EXPECT_EQ(tvl_list_width(0, items), 0);

    // No count is passed here, so the null entry ends the search. Without a default item, or
    // without a match, the first item is chosen.
    EXPECT_EQ(tvl_default_index(items), 0);
    tavlet_vars.default_item = "bbb";
    EXPECT_EQ(tvl_default_index(items), 1);
    // A prefix of a tag is not a match.
    tavlet_vars.default_item = "bb";
    EXPECT_EQ(tvl_default_index(items), 0);
    EXPECT_STREQ(tvl_empty_text(), "");
    // Compares addresses, not text: repeated calls must return the same pointer.
    EXPECT_EQ(tvl_empty_text(), tvl_empty_text());
}

TEST_F(SizingScreen, TtySizeAsksOnlyTerminals) {
    int master = -1, slave = -1;
    struct winsize size = {};
    size.ws_row = 33;
    size.ws_col = 101;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    int rows = -1, columns = -1;
    EXPECT_EQ(tvl_tty_size(slave, &rows, &columns), 0);
    EXPECT_EQ(rows, 33);
    EXPECT_EQ(columns, 101);
    close(master);
    close(slave);

    int null = open("/dev/null", O_RDONLY);
    // Reset to -1 to show that a failed query leaves both values alone.
    rows = columns = -1;
    EXPECT_EQ(tvl_tty_size(null, &rows, &columns), -1);
    EXPECT_EQ(tvl_tty_size(-1, &rows, &columns), -1);
    EXPECT_EQ(rows, -1);
    EXPECT_EQ(columns, -1);
    close(null);
}

}  // namespace
