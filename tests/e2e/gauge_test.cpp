// SPDX-License-Identifier: GPL-2.0-only
// The gauge fed by a script through standard input, and the mixed gauge
// drawn once: what they look like, how the piped lines move the bar and
// change the text, and that both end with status 0, no answer and a
// restored terminal.
#include "harness.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace tavlet::e2e {
namespace {

Options piped() { return Options().with_stdout_on_terminal().with_stdin_pipe(); }


// The cells of a row from `first` that have reverse video, as a pattern:
// 'r' reversed, '.' not.
std::string reverse_pattern(const Process& run, int row, int first, int count) {
    std::string pattern;
    for (int col = first; col < first + count; ++col) pattern += run.cell(row, col).reverse ? 'r' : '.';
    return pattern;
}

// Waits until the reverse-video pattern shows: the bar is written after the
// percentage, so seeing the digits is not enough.
testing::AssertionResult shows_bar(Process& run, int row, int first, const std::string& pattern) {
    return run.wait_until(
        [&](const Process& p) { return reverse_pattern(p, row, first, static_cast<int>(pattern.size())) == pattern; },
        "bar " + pattern);
}

TEST(Gauge, BarFollowsThePipedNumbersAndEndsWithTheInput) {
    Process run = start({"--title", "Copy", "--gauge", "Copying files", "0", "0", "20"}, piped());
    ASSERT_TRUE(run.wait_for_text(" 20%"));
    // The bar has 12 cells: 20% fills 2 of them.
    EXPECT_TRUE(shows_bar(run, 12, 33, "rr..........")) << run.screen_dump();
    run.write_stdin("50\n");
    ASSERT_TRUE(run.wait_for_text(" 50%"));
    // The filled half toggles reverse video, digits included.
    EXPECT_TRUE(shows_bar(run, 12, 33, "rrrrrr......")) << run.screen_dump();
    EXPECT_TRUE(run.wait_shows(8, 29, R"(
┌──────Copy────────┐
│ Copying files    │
│                  │
│  ┌────────────┐  │
│  │     50%    │  │
│  └────────────┘  │
└──────────────────┘
)")) << run.screen_dump();
    EXPECT_EQ(run.cell(12, 33).fg, run.cell(12, 44).fg);
    EXPECT_EQ(run.cell(12, 33).bg, run.cell(12, 44).bg);
    EXPECT_FALSE(run.cursor_visible());
    run.write_stdin("100\n");
    ASSERT_TRUE(run.wait_for_text("100%"));
    EXPECT_TRUE(shows_bar(run, 12, 33, "rrrrrrrrrrrr")) << run.screen_dump();
    run.close_stdin();
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(Gauge, BlocksReplaceTheTextAndStrayLinesAreIgnored) {
    Process run = start({"--gauge", "Starting", "10", "40"}, piped());
    ASSERT_TRUE(run.wait_for_text("Starting"));
    ASSERT_TRUE(run.wait_for_text("  0%"));

    // A block whose first line is a number moves the bar too.
    run.write_stdin("XXX\n30\nNew text\nXXX\n");
    ASSERT_TRUE(run.wait_for_text("New text"));
    ASSERT_TRUE(run.wait_for_text(" 30%"));
    EXPECT_FALSE(run.find_text("Starting").has_value()) << run.screen_dump();

    // Lines join as they came, each keeping its line break; the bar stays.
    run.write_stdin("XXXX\nfirst\nsecond\nXXXX\n");
    ASSERT_TRUE(run.wait_for_text("second"));
    std::optional<Position> first = run.find_text("first"), second = run.find_text("second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->row, first->row + 1);
    EXPECT_EQ(second->col, first->col);
    EXPECT_TRUE(run.find_text(" 30%").has_value()) << run.screen_dump();

    // Letters and negative numbers are ignored; blanks around a number are not.
    run.write_stdin("letters\n-5\n 42 \n");
    ASSERT_TRUE(run.wait_for_text(" 42%")) << run.screen_dump();
    // An empty line is 0.
    run.write_stdin("\n");
    ASSERT_TRUE(run.wait_for_text("  0%")) << run.screen_dump();

    // The input ending inside a block keeps what came of it, then ends.
    run.write_stdin("XXX\nlast words\n");
    run.close_stdin();
    EXPECT_EQ(finish(run).status, 0);
    EXPECT_TRUE(run.find_text("last words").has_value()) << run.screen_dump();
}

TEST(Gauge, KeysDoNotEndIt) {
    Process run = start({"--gauge", "Busy", "0", "0"}, piped());
    ASSERT_TRUE(run.wait_for_text("  0%"));
    run.send_keys({key::escape, key::enter, key::text("q"), key::tab, key::text(" ")});
    run.write_stdin("70\n");
    ASSERT_TRUE(run.wait_for_text(" 70%"));
    run.write_stdin("80\n");
    ASSERT_TRUE(run.wait_for_text(" 80%"));
    EXPECT_TRUE(run.running());
    run.close_stdin();
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

// The box is built again for the new screen from the command line: its text
// comes back, only the percentage carries over. Tab gives the gauge the
// focus; the resize still reaches it.
TEST(Gauge, ResizeRebuildsFromTheCommandLineKeepingThePercentage) {
    Files files;
    const std::string trace = files.path("trace");
    for (const bool tab_first : {false, true}) {
        std::remove(trace.c_str());
        Process run = start({"--trace", trace, "--gauge", "Copying files", "0", "0"}, piped());
        ASSERT_TRUE(run.wait_for_text("Copying files"));
        if (tab_first) {
            run.send_key(key::tab);
            // A resize is seen before keys still waiting: the Tab must be
            // read first.
            ASSERT_TRUE(run.wait_until(
                [&](const Process&) { return Files::read(trace).find("(ch=0x9,") != std::string::npos; },
                "the Tab read"));
        }
        run.write_stdin("XXX\n60\nchanged\nXXX\n");
        ASSERT_TRUE(run.wait_for_text("changed"));
        run.resize({30, 100});
        // Lines are read whole, so the resize may wait for the next one.
        run.write_stdin("60\n");
        ASSERT_TRUE(run.wait_until(
            [](const Process& p) { return p.find_text("Copying files") == Position{12, 41}; },
            "the box centred on the larger screen"))
            << tab_first;
        EXPECT_TRUE(run.wait_for_text_at(15, " 60%")) << tab_first;
        EXPECT_FALSE(run.find_text("changed").has_value()) << run.screen_dump();
        EXPECT_TRUE(shows_bar(run, 15, 43, "rrrrrrr.....")) << run.screen_dump();
        run.write_stdin("90\n");
        ASSERT_TRUE(run.wait_for_text_at(15, " 90%")) << tab_first;
        run.close_stdin();
        EXPECT_EQ(finish(run).status, 0) << tab_first;
    }
}

TEST(MixedGauge, DrawsItemsAndTheOverallBarThenReturnsAtOnce) {
    Process run = start({"--title", "Jobs", "--mixedgauge", "Overall text", "0", "0", "33", "one", "0", "two", "-40",
                         "three", "7", "four", "8", "five", "Working", "six", ""},
                        Options().with_stdout_on_terminal());
    // No key is sent: the box ends by itself and leaves its drawing.
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
    EXPECT_TRUE(run.wait_shows(4, 18, R"(
┌─────────────────Jobs───────────────────┐
│                                        │
│ one                     [ Succeeded  ] │
│ two                     [    40%     ] │
│ three                   [In Progress ] │
│                                        │
│ five                    [  Working   ] │
│                                        │
│                                        │
│ Overall text                           │
│                                        │
│  ┌─Overall Progress─────────────────┐  │
│  │                33%               │  │
│  └──────────────────────────────────┘  │
└────────────────────────────────────────┘
)")) << run.screen_dump();
    // 40% of the item's 13 cells rounds to 5; 33% of the 34 overall cells is 11.
    EXPECT_TRUE(shows_bar(run, 7, 45, "rrrrr.......")) << run.screen_dump();
    EXPECT_TRUE(shows_bar(run, 16, 22, "rrrrrrrrrrr.......................")) << run.screen_dump();
    EXPECT_EQ(run.cell(15, 23).fg, color::blue);  // the label in the title colour
}

// In a box narrower than the names, a name is cut before the status's
// bracket and leaves nothing inside it.
TEST(MixedGauge, ALongNameStopsBeforeTheStatus) {
    Process run = start({"--mixedgauge", "", "8", "30", "50", "abcdefghijklmnopqrstuvwxyz", "5", "xyz", "-40"},
                        Options().with_stdout_on_terminal());
    EXPECT_EQ(finish(run).status, 0);
    const std::optional<Position> corner = run.find_text("┌");
    ASSERT_TRUE(corner.has_value()) << run.screen_dump();
    EXPECT_TRUE(run.shows(corner->row, corner->col, R"(
┌────────────────────────────┐
│                            │
│ abcdefghijkl[   Done     ] │
│ xyz         [    40%     ] │
)")) << run.screen_dump();
}

TEST(MixedGauge, ItemsBeyondTheBoxAreLeftOut) {
    std::vector<std::string> args = {"--mixedgauge", "", "9", "40", "50"};
    for (char name = 'a'; name <= 'h'; ++name) {
        args.push_back(std::string("item-") + name);
        args.push_back("5");
    }
    Process run = start(args, Options().with_stdout_on_terminal());
    EXPECT_EQ(finish(run).status, 0);
    EXPECT_TRUE(run.find_text("item-a").has_value()) << run.screen_dump();
    EXPECT_TRUE(run.find_text("item-f").has_value()) << run.screen_dump();
    EXPECT_FALSE(run.find_text("item-g").has_value()) << run.screen_dump();
    EXPECT_FALSE(run.find_text("item-h").has_value()) << run.screen_dump();
}

}  // namespace
}  // namespace tavlet::e2e
