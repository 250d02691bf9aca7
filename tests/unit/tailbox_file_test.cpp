// SPDX-License-Identifier: GPL-2.0-only
// The tail box's file reader: where the last lines start, across block
// boundaries and in files over 2 GiB, and the display lines read from there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "boxes/tailbox_file.h"
#include "settings_reset.h"

namespace {

class TailFile : public settings_reset {
protected:
    void TearDown() override {
        if (stream_ != nullptr) fclose(stream_);
        settings_reset::TearDown();
    }

    FILE *open_text(const std::string &contents) {
        if (stream_ != nullptr) fclose(stream_);
        stream_ = tmpfile();
        EXPECT_NE(stream_, nullptr);
        EXPECT_EQ(fwrite(contents.data(), 1, contents.size(), stream_), contents.size());
        rewind(stream_);
        obj_ = {};
        obj_.callback.data_in = stream_;
        return stream_;
    }

    std::string rest() {
        std::string text;
        for (int c; (c = getc(stream_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

    FILE *stream_ = nullptr;
    tvl_tail_obj obj_{};
};

std::string numbered(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

struct last_case {
    const char *what;
    std::string contents;
    int n;
    std::string shown;  // what remains to be read from the position found
};

TEST_F(TailFile, LastLinesStartsAfterTheNPlusFirstNewlineFromTheEnd) {
    const std::string b_line = "t1" + std::string(8191 - 6, 'y') + "\nt2\n";  // 8191 bytes
    const last_case cases[] = {
        {"empty", "", 5, ""},
        {"the last n lines", numbered(1, 10), 3, numbered(8, 10)},
        {"fewer lines than asked: all of them", "a\nb\n", 5, "a\nb\n"},
        {"one line more than asked: all of them", "a\nb\nc\n", 2, "a\nb\nc\n"},
        // The line being written counts as a line: it must stay in the area.
        {"no final newline", "l0\nl1\nl2\nl3\npartial", 2, "l2\nl3\npartial"},
        {"no final newline, one line too many for the area", "l1\nl2\nl3\npartial", 2, "l2\nl3\npartial"},
        {"no final newline, fewer lines", "l1\npartial", 2, "l1\npartial"},
        {"no line at all asked", "a\nb\nhalf", 0, "half"},
        // A newline that is the first byte of a block counts like any other.
        {"a newline on the block boundary", "first\nsecond\n" + b_line, 2, b_line},
        // The start found in one block, the newline before it in an earlier one.
        {"the start and the newline before it in different blocks", "a\n" + std::string(10000, 'y') + "\nz\n", 1,
         "z\n"},
        {"one line longer than a block", "a\nb\n" + std::string(20000, 'x') + "\n", 1, std::string(20000, 'x') + "\n"},
        {"exactly one block", "y\n" + std::string(8188, 'x') + "\n\n", 1, "\n"},
    };
    for (const auto &c : cases) {
        FILE *stream = open_text(c.contents);
        EXPECT_EQ(last_lines(stream, c.n), static_cast<off_t>(c.contents.size())) << c.what;
        EXPECT_EQ(rest(), c.shown) << c.what;
    }
}

TEST_F(TailFile, LastLinesFindsTheEndOfAFileOver2GiB) {
    // A sparse file: 3 GiB of nothing, then the lines.
    FILE *stream = open_text("");
    const std::string tail = "\nx\na\nb\nc\n";
    const off_t size = (static_cast<off_t>(3) << 30) + static_cast<off_t>(tail.size());
    ASSERT_EQ(ftruncate(fileno(stream), size - static_cast<off_t>(tail.size())), 0);
    ASSERT_EQ(pwrite(fileno(stream), tail.data(), tail.size(), size - static_cast<off_t>(tail.size())),
              static_cast<ssize_t>(tail.size()));
    EXPECT_EQ(last_lines(stream, 2), size);
    EXPECT_EQ(ftello(stream), size - 4);
    EXPECT_EQ(rest(), "b\nc\n");
}

struct line_case {
    const char *what;
    std::string contents;
    int left_column;
    bool tab_correct;
    int tab_len;
    std::vector<std::string> lines;  // successive get_line results
};

TEST_F(TailFile, GetLineReadsOneDisplayLineFromTheLeftColumnOn) {
    const std::string x2100 = std::string(2100, 'x') + "\n";
    const line_case cases[] = {
        {"lines, then empty ones at the end", "abc\ndef\n", 0, false, 8, {"abc", "def", "", ""}},
        {"no final newline", "abc", 0, false, 8, {"abc", ""}},
        {"from the left column", "abcdef\nxy\n", 2, false, 8, {"cdef", ""}},
        {"a line shorter than the left column", "ab\nxyz\n", 5, false, 8, {"", ""}},
        {"tabs as they are", "a\tb\n", 0, false, 8, {"a\tb"}},
        {"tabs to the next stop", "a\tb\n", 0, true, 4, {"a   b"}},
        {"tab stops count from the line's start", "a\tb\tc\n", 2, true, 4, {"  b   c"}},
        {"a tab straddling the left column", "abcdef\tg\n", 7, true, 4, {" g"}},
        {"a tab length of 0 counts as 8", "a\tb\n", 0, true, 0, {"a       b"}},
        // 2048 characters, then the rest of the line as a line of its own.
        {"a line over 2048 characters", x2100, 0, false, 8, {std::string(2048, 'x'), std::string(52, 'x'), ""}},
        {"the same after a left column", x2100, 10, false, 8, {std::string(2048, 'x'), std::string(32, 'x')}},
        {"a tab at the end of 2048 columns", std::string(2046, 'x') + "\tz\n", 0, true, 8,
         {std::string(2046, 'x') + "  ", "z"}},
        // A tab never reaches past the line's end, however long a tab is.
        {"a huge tab length", "a\tb\n", 0, true, 2147483647, {"a" + std::string(2047, ' '), "b"}},
    };
    for (const auto &c : cases) {
        open_text(c.contents);
        obj_.left_column = c.left_column;
        tavlet_vars.tab_correct = c.tab_correct;
        tavlet_state.tab_len = c.tab_len;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(get_line(&obj_), c.lines[i]) << c.what << ", line " << i;
    }
}

}  // namespace
