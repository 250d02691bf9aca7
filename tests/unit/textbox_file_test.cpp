// SPDX-License-Identifier: GPL-2.0-only
// The text box's file reader: lines across blocks, stepping back, tab
// expansion, searching, the visible part of a line, and files over 4 GiB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "boxes/textbox_file.h"
#include "screen/text.h"
#include "settings_reset.h"
#include "sparse_file.h"
#include "temp_files.h"

namespace {

// "line 0000", "line 0001", ...: 10 bytes each with the newline, so a block
// of 10240 bytes holds exactly 1024 lines and line k starts at 10 x k.
std::string numbered(int count) {
    std::string text;
    char line[24];
    for (int i = 0; i < count; ++i) {
        snprintf(line, sizeof line, "line %04d\n", i);
        text += line;
    }
    return text;
}

std::string line_name(int k) {
    char line[16];
    snprintf(line, sizeof line, "line %04d", k);
    return line;
}

class TextFile : public settings_reset {
protected:
    void TearDown() override {
        if (opened_) tvl_text_close(&obj_);
        settings_reset::TearDown();
    }

    tvl_textbox_obj &open_text(const std::string &contents) {
        if (opened_) tvl_text_close(&obj_);
        const std::string path = files_.write("text", contents);
        tvl_text_open(&obj_, path.c_str());
        opened_ = true;
        return obj_;
    }

    // Reads lines as the page printer does, counting page_lines.
    std::vector<std::string> read_page(int rows) {
        std::vector<std::string> lines;
        obj_.page_lines = 0;
        bool ended = false;
        for (int row = 0; row < rows; ++row) {
            lines.emplace_back(tvl_text_get_line(&obj_));
            if (!ended) {
                ++obj_.page_lines;
                ended = obj_.at_end;
            }
        }
        return lines;
    }

    temp_files files_;
    tvl_textbox_obj obj_{};
    bool opened_ = false;
};

TEST_F(TextFile, LinesRunAcrossBlocksAndEndWithAnEmptyLineAfterTheLastNewline) {
    // 3000 lines: three blocks, the third one partly filled.
    tvl_textbox_obj &obj = open_text(numbered(3000));
    EXPECT_TRUE(obj.at_begin);
    EXPECT_EQ(obj.file_size, 30000);
    for (int k = 0; k < 3000; ++k) {
        ASSERT_EQ(tvl_text_get_line(&obj), line_name(k));
        ASSERT_FALSE(obj.at_end) << k;
        EXPECT_EQ(tvl_text_offset(&obj), 10 * (k + 1));
    }
    EXPECT_STREQ(tvl_text_get_line(&obj), "");
    EXPECT_TRUE(obj.at_end);
    EXPECT_STREQ(tvl_text_get_line(&obj), "");  // and stays there
    EXPECT_TRUE(obj.at_end);
}

struct contents_case {
    const char *what;
    std::string contents;
    std::vector<std::string> lines;  // up to and including the one that ends the file
};

TEST_F(TextFile, LongLinesNulBytesAndMissingFinalNewline) {
    const std::string wide(5000, 'x');
    std::string nul_block = "a\nb";
    nul_block += '\0';
    nul_block += "hidden\n";
    nul_block.resize(tvl_text_block_size, 'h');
    std::string nul_last = "a\nb";
    nul_last += '\0';
    nul_last += "hidden\n";
    const contents_case cases[] = {
        {"empty", "", {""}},
        {"no final newline", "one\ntwo", {"one", "two"}},
        {"a blank line", "one\n\nthree\n", {"one", "", "three", ""}},
        {"cut at 2048", wide + "\nnext\n", {std::string(tvl_text_max_line, 'x'), "next", ""}},
        // The rest of the block is skipped; the line goes on in the next one.
        {"NUL in a block", nul_block + "c\n", {"a", "bc", ""}},
        {"NUL in the last block", nul_last, {"a", "b"}},
    };
    for (const auto &c : cases) {
        tvl_textbox_obj &obj = open_text(c.contents);
        std::vector<std::string> lines;
        do lines.emplace_back(tvl_text_get_line(&obj));
        while (!obj.at_end && lines.size() < 10);
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

struct back_case {
    int read;  // lines read first
    long back;
    int expected;  // the line read next, -1: the file's first with at_begin set
};

TEST_F(TextFile, BackLinesStepsBackOverBlocksToTheFileStart) {
    open_text(numbered(3000));
    const back_case cases[] = {
        {5, 1, 4},          // the line just read again
        {5, 3, 2},
        {5, 0, 5},          // no move
        {5, 5, -1},         // exactly to the start
        {5, 9, -1},         // more lines than there are
        {1100, 100, 1000},  // back into the first block
        {2900, 1500, 1400}, // over more than one half block
        {2049, 1, 2048},    // a line that starts a block
        {3001, 2, 2999},    // from the end of the file
    };
    for (const auto &c : cases) {
        tvl_text_goto_first(&obj_);
        for (int k = 0; k < c.read; ++k) tvl_text_get_line(&obj_);
        tvl_text_back_lines(&obj_, c.back);
        const bool at_begin = obj_.at_begin;
        const std::string next = tvl_text_get_line(&obj_);
        const int expected = c.expected < 0 ? 0 : c.expected;
        EXPECT_EQ(next, line_name(expected)) << c.read << " back " << c.back;
        EXPECT_EQ(at_begin, c.expected < 0) << c.read << " back " << c.back;
    }
}

TEST_F(TextFile, TabsExpandToTheTabLengthAndSteppingBackStillFindsTheLines) {
    tavlet_vars.tab_correct = true;
    tavlet_state.tab_len = 4;
    std::string contents;
    for (int i = 0; i < 4000; ++i) contents += "a\tb\t" + std::to_string(i) + "\n";
    tvl_textbox_obj &obj = open_text(contents);
    EXPECT_STREQ(tvl_text_get_line(&obj), "a   b   0");
    for (int i = 1; i < 3000; ++i) tvl_text_get_line(&obj);
    tvl_text_back_lines(&obj, 1500);  // over several expanded blocks
    EXPECT_STREQ(tvl_text_get_line(&obj), "a   b   1500");
    // The offset counts the file's bytes, not the expanded ones.
    std::string before;
    for (int i = 0; i <= 1500; ++i) before += "a\tb\t" + std::to_string(i) + "\n";
    EXPECT_EQ(tvl_text_offset(&obj), static_cast<off_t>(before.size()));
}

TEST_F(TextFile, FirstAndLastPages) {
    tvl_textbox_obj &obj = open_text(numbered(3000));
    tvl_text_goto_last(&obj, 5);
    // The last page ends with the empty line after the final newline.
    EXPECT_EQ(read_page(5), (std::vector<std::string>{line_name(2996), line_name(2997), line_name(2998),
                                                      line_name(2999), ""}));
    EXPECT_TRUE(obj.at_end);
    EXPECT_EQ(tvl_text_offset(&obj), 30000);
    tvl_text_goto_first(&obj);
    EXPECT_TRUE(obj.at_begin);
    EXPECT_EQ(read_page(2), (std::vector<std::string>{line_name(0), line_name(1)}));

    // A file of one block only moves within the buffer.
    tvl_textbox_obj &small = open_text("x\ny\nz\n");
    tvl_text_goto_last(&small, 8);
    EXPECT_TRUE(small.at_begin);
    EXPECT_EQ(read_page(8)[0], "x");
}

struct find_case {
    int top;  // the page's top line
    bool forward;
    const char *pattern;
    int expected;  // the new top line, -1: not found
};

TEST_F(TextFile, FindMovesTheMatchToTheTopOrLeavesThePageAsItWas) {
    open_text(numbered(3000));
    const find_case cases[] = {
        {10, true, "line 0014", 14},
        {10, true, "line 0010", -1},   // the top line itself is not searched
        {10, true, "line 0011", 11},
        {10, true, "line 2999", 2999}, // over two blocks
        {10, true, "nowhere", -1},
        {2500, false, "line 0003", 3}, // back over blocks
        {10, false, "line 0009", 9},
        {10, false, "line 0010", -1},  // nor by a backward search
        {10, false, "line 0000", 0},
        {10, false, "nowhere", -1},
    };
    for (const auto &c : cases) {
        tvl_text_goto_first(&obj_);
        for (int k = 0; k < c.top; ++k) tvl_text_get_line(&obj_);
        obj_.at_begin = c.top == 0;
        read_page(6);
        const bool found = tvl_text_find(&obj_, c.forward, c.pattern);
        EXPECT_EQ(found, c.expected >= 0) << c.pattern;
        const int top = found ? c.expected : c.top;
        EXPECT_EQ(read_page(6)[0], line_name(top)) << c.pattern;
    }
}

// Lines of 500 bytes, "L000 xxx...", with a NUL byte at `nul`.
std::string marked_lines(size_t size, size_t nul) {
    std::string text;
    for (int i = 0; text.size() < size; ++i) {
        char head[16];
        snprintf(head, sizeof head, "L%03d ", i % 1000);
        std::string line = head;
        line.resize(499, 'x');
        text += line + "\n";
    }
    text.resize(size);
    text[nul] = '\0';
    return text;
}

TEST_F(TextFile, BackwardSearchOverANulByteEndsAtTheFileStart) {
    // One block, and two: in the second the line with the NUL byte goes on
    // in the next block.
    for (size_t size : {size_t{10240}, size_t{10500}, size_t{30000}}) {
        tvl_textbox_obj &obj = open_text(marked_lines(size, 2802));
        tvl_text_goto_last(&obj, 5);
        read_page(5);
        EXPECT_FALSE(tvl_text_find(&obj, false, "zzz")) << size;
        EXPECT_TRUE(tvl_text_find(&obj, false, "L002")) << size;
        EXPECT_EQ(tvl_text_offset(&obj), 1000) << size;
        EXPECT_EQ(read_page(5)[0].substr(0, 4), "L002") << size;
    }
}

// Devices such as /dev/zero read without end and report position 0
// whatever was read.
TEST_F(TextFile, EndlessDevicesStayInsideTheBlock) {
    for (const char *device : {"/dev/zero", "/dev/urandom"}) {
        tvl_text_open(&obj_, device);
        opened_ = true;
        read_page(20);
        tvl_text_goto_last(&obj_, 20);
        EXPECT_GE(obj_.cursor, 0) << device;
        EXPECT_LE(obj_.cursor, obj_.data_len) << device;
        read_page(20);
        tvl_text_back_lines(&obj_, obj_.page_lines + 20);
        EXPECT_GE(obj_.cursor, 0) << device;
        EXPECT_LE(obj_.cursor, obj_.data_len) << device;
        tvl_text_find(&obj_, false, "zzz");
        tvl_text_close(&obj_);
        opened_ = false;
    }
}

struct shrink_case {
    const char *what;
    off_t size;      // of the file after it shrank
    int last_line;   // the last whole line left, -1: none
};

TEST_F(TextFile, AFileThatShrinksWhileShownIsShorter) {
    const shrink_case cases[] = {
        {"to a tenth", 3000, 299},
        {"into the first block", 10 * 1000 + 5, 999},
        {"to nothing", 0, -1},
    };
    for (const auto &c : cases) {
        tvl_textbox_obj &obj = open_text(numbered(3000));
        for (int k = 0; k < 2600; ++k) tvl_text_get_line(&obj);
        read_page(10);
        ASSERT_EQ(truncate(files_.path("text").c_str(), c.size), 0);
        // Up a page, a line, back to the page's top: all within what is left.
        tvl_text_back_lines(&obj, obj.page_lines + 10);
        read_page(10);
        tvl_text_back_lines(&obj, obj.page_lines + 1);
        read_page(10);
        tvl_text_goto_last(&obj, 3);
        const std::vector<std::string> last = read_page(3);
        EXPECT_EQ(obj.file_size, c.size) << c.what;
        EXPECT_TRUE(obj.at_end) << c.what;
        EXPECT_EQ(tvl_text_offset(&obj), c.size) << c.what;
        if (c.last_line >= 0) {
            EXPECT_EQ(last[1], line_name(c.last_line)) << c.what;
        }
        tvl_text_back_lines(&obj, obj.page_lines);
        tvl_text_goto_first(&obj);
        if (c.last_line >= 0) {
            EXPECT_EQ(read_page(1)[0], line_name(0)) << c.what;
        }
    }
}

TEST_F(TextFile, HugeTabLengthsStayWithinTheLongestLine) {
    tavlet_vars.tab_correct = true;
    std::string contents;
    for (int i = 0; i < 3000; ++i) contents += "\t\ta\tb\n";
    for (int tab : {2048, 65536, 2147483647}) {
        tavlet_state.tab_len = tab;
        tvl_textbox_obj &obj = open_text(contents);
        const std::string line = tvl_text_get_line(&obj);
        // The first tab reaches the longest kept line's end; the rest is cut.
        EXPECT_EQ(line, std::string(tvl_text_max_line, ' ')) << tab;
        EXPECT_LE(obj.data_len, tvl_text_block_size) << tab;
        for (int k = 0; k < 2000; ++k) tvl_text_get_line(&obj);
        tvl_text_back_lines(&obj, 1500);
        EXPECT_EQ(tvl_text_get_line(&obj), line) << tab;
    }
    // With a NUL byte in each block, a search still runs to the end: every
    // line read moves on, however much the tabs expand.
    std::string with_nul;
    const std::string nul_line("\t\t\0\n", 4);
    for (int i = 0; i < 6000; ++i) with_nul += i % 1500 == 700 ? nul_line : std::string("\t\ta\tb\n");
    tavlet_state.tab_len = 65536;
    tvl_textbox_obj &obj = open_text(with_nul);
    read_page(3);
    EXPECT_FALSE(tvl_text_find(&obj, true, "zzz"));
}

// The worst case for tab expansion, a file of lines that are one tab each:
// each line shows as the blanks up to the first tab stop (at most the
// longest kept line), and the block in memory stays the block as read,
// whatever the tab length, reading on, stepping back and on the last page.
TEST_F(TextFile, TabExpansionKeepsTheBlockInMemoryToOneBlock) {
    tavlet_vars.tab_correct = true;
    std::string contents;
    for (int i = 0; i < 12000; ++i) contents += "\t\n";  // 24000 bytes, three blocks
    contents += "end\n";
    for (int tab : {8, 2048, 65536}) {
        tavlet_state.tab_len = tab;
        tvl_textbox_obj &obj = open_text(contents);
        const std::string blanks(static_cast<size_t>(std::min(tab, tvl_text_max_line)), ' ');
        long held = obj.data_len;
        for (int k = 0; k < 11000; ++k) {
            ASSERT_EQ(tvl_text_get_line(&obj), blanks) << tab << " line " << k;
            held = std::max(held, obj.data_len);
        }
        EXPECT_EQ(tvl_text_offset(&obj), 22000) << tab;
        tvl_text_back_lines(&obj, 6000);
        held = std::max(held, obj.data_len);
        EXPECT_EQ(tvl_text_offset(&obj), 10000) << tab;
        EXPECT_EQ(tvl_text_get_line(&obj), blanks) << tab;
        tvl_text_goto_last(&obj, 3);
        held = std::max(held, obj.data_len);
        EXPECT_EQ(read_page(3), (std::vector<std::string>{blanks, "end", ""})) << tab;
        EXPECT_LE(held, tvl_text_block_size) << tab;

        // A NUL byte hides the rest of its block, here one-tab lines, and the
        // line goes on in the next block however far the tabs would expand.
        std::string block = "a\nb";
        block += '\0';
        while (block.size() < static_cast<size_t>(tvl_text_block_size)) block += "\t\n";
        block.resize(tvl_text_block_size);
        open_text(block + "c\nd\n");
        EXPECT_EQ(read_page(3), (std::vector<std::string>{"a", "bc", "d"})) << tab;
    }
}

// A sparse file of 64 MiB of NUL bytes between a first and a last line:
// one line may cost at most about tvl_text_max_scan bytes of reading.
TEST_F(TextFile, LinesThatNeverEndCostABoundedRead) {
    const std::string name = files_.write("sparse", "");
    const int fd = open(name.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const off_t size = static_cast<off_t>(64) << 20;
    if (!fill_sparse(fd, size, "head\n", "\ntail\n")) GTEST_SKIP() << "no room for a sparse file in /tmp";
    tvl_text_open(&obj_, name.c_str());
    opened_ = true;
    const off_t reach = tvl_text_max_scan + 2 * tvl_text_block_size;

    EXPECT_STREQ(tvl_text_get_line(&obj_), "head");
    const off_t before = tvl_text_offset(&obj_);
    tvl_text_get_line(&obj_);
    EXPECT_LE(tvl_text_offset(&obj_) - before, reach);
    EXPECT_FALSE(obj_.at_end);

    tvl_text_goto_last(&obj_, 4);
    EXPECT_GE(tvl_text_offset(&obj_), size - 4 * reach);
    read_page(4);
    EXPECT_TRUE(obj_.at_end);
    tvl_text_back_lines(&obj_, obj_.page_lines + 4);
    EXPECT_GE(tvl_text_offset(&obj_), size - 9 * reach);
    // A search still reaches both ends of the file.
    read_page(4);
    EXPECT_TRUE(tvl_text_find(&obj_, false, "head"));
    EXPECT_EQ(tvl_text_offset(&obj_), 0);
}

struct span_case {
    const char *line;
    int left_column;
    int usable;
    tvl_text_span span;
};

TEST(TextSpan, TheFirstCharacterStartsLeftOfTheLeftColumnAndTheRestFits) {
    const span_case cases[] = {
        {"abcdef", 0, 10, {0, 6}},
        {"abcdef", 1, 10, {0, 6}},  // the same as column 0
        {"abcdef", 3, 10, {2, 6}},
        {"abcdef", 0, 4, {0, 3}},   // columns 0-2 and the leading blank
        {"abcdef", 99, 10, {5, 6}}, // past the end: the last character
        {"", 5, 10, {0, 0}},
        {"a\tbc", 4, 10, {1, 4}},   // the tab starts left of column 4
        {"a\tbc", 8, 10, {1, 4}},
        {"a\tbc", 9, 10, {2, 4}},
        {"abc", 0, 0, {0, 0}},
    };
    for (const auto &c : cases) {
        const tvl_text_span span = tvl_text_visible_span(tvl_column_offsets(c.line), static_cast<int>(strlen(c.line)),
                                                         c.left_column, c.usable);
        EXPECT_EQ(span.first, c.span.first) << c.line << " from " << c.left_column;
        EXPECT_EQ(span.last, c.span.last) << c.line << " from " << c.left_column;
    }
}

// A sparse file of 5 GiB: offsets past 2 and 4 GiB must survive 32-bit
// builds, where long is 32 bits.
TEST_F(TextFile, FilesOverFourGigabytesReachTheirLastPage) {
    const std::string name = files_.path("big");
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const off_t size = static_cast<off_t>(5) << 30;
    if (!fill_sparse(fd, size, numbered(20), "\n" + numbered(20))) GTEST_SKIP() << "no room for a sparse file in /tmp";

    tvl_text_open(&obj_, name.c_str());
    opened_ = true;
    EXPECT_EQ(obj_.file_size, size);
    EXPECT_EQ(read_page(3)[0], line_name(0));
    tvl_text_goto_last(&obj_, 5);
    EXPECT_EQ(read_page(5)[0], line_name(16));
    EXPECT_EQ(tvl_text_offset(&obj_), size);
    tvl_text_back_lines(&obj_, obj_.page_lines);
    EXPECT_EQ(tvl_text_offset(&obj_), size - 40);
    read_page(5);
    EXPECT_TRUE(tvl_text_find(&obj_, false, "line 0003"));
    EXPECT_EQ(tvl_text_offset(&obj_), size - 170);
}

}  // namespace
