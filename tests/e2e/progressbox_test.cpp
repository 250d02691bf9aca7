// SPDX-License-Identifier: GPL-2.0-only
// The progress, program and command boxes as a script and its user meet
// them: lines arriving through a pipe or from a command, the area that
// scrolls, the OK wait, the exit status and the terminal left as it was.
#include "harness.h"

#include <string>
#include <vector>

namespace tavlet::e2e {
namespace {

Options piped() { return Options().with_stdout_on_terminal().with_stdin_pipe(); }


// The top-left corner of the one box on the screen.
Position corner(const Process& run) {
    std::optional<Position> at = run.find_text("┌");
    return at ? *at : Position{-1, -1};
}

// Waits for the one box on the screen to show the picture: lines arrive
// and scroll while the test looks, so a single look can be too early.
testing::AssertionResult box_shows(Process& run, std::string_view picture) {
    testing::AssertionResult last = testing::AssertionFailure() << "no box\n" << run.screen_dump();
    run.wait_until(
        [&](const Process& p) {
            Position at = corner(p);
            if (at.row < 0) return false;
            last = p.shows(at.row, at.col, picture);
            return static_cast<bool>(last);
        },
        "the box's picture");
    return last;
}

// The OK wait has begun once the rule above the buttons is drawn.
// The OK wait has begun once the buttons stand under the rule (drawn after
// it, so the rule alone is too early).
testing::AssertionResult waits_for_ok(Process& run) {
    return run.wait_until(
        [](const Process& p) {
            auto rule = p.find_text("├");
            return rule && rule->row + 1 < p.size().rows &&
                   p.row_text(rule->row + 1).find('>') != std::string::npos;
        },
        "the OK row under the rule");
}

// Eight lines in a program box of 10 x 30: they fill the area, and two
// scroll away for the button row.
const char* const eight_lines = "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\n";
const char* const full_area = R"(
┌────────────────────────────┐
│l3                          │
│l4                          │
│l5                          │
│l6                          │
│l7                          │
│l8                          │
├────────────────────────────┤
│         <  OK  >           │
└────────────────────────────┘
)";

TEST(ProgressBox, ShowsPipedLinesUnderItsTextAndEndsWithTheInput) {
    Process run = start({"--title", "Copy", "--progressbox", "Copying files", "10", "30"}, piped());
    ASSERT_TRUE(run.wait_for_text("Copying files"));
    ASSERT_TRUE(run.write_stdin("one\ntwo\n"));
    ASSERT_TRUE(run.wait_for_text("two"));
    EXPECT_TRUE(box_shows(run, R"(
┌───────────Copy─────────────┐
│ Copying files              │
│────────────────────────────│
│one                         │
│two                         │
│                            │
│                            │
│                            │
│                            │
└────────────────────────────┘
)")) << run.screen_dump();
    Position at = corner(run);
    Cell line = run.cell(at.row + 3, at.col + 1), blank = run.cell(at.row + 8, at.col + 28);
    EXPECT_EQ(line.fg, color::black);
    EXPECT_EQ(line.bg, color::white);
    EXPECT_EQ(blank.bg, color::white);
    run.close_stdin();
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(ProgressBox, ScrollsToKeepTheNewestLinesAtTheBottom) {
    Process run = start({"--progressbox", "Counting", "8", "30"}, piped());
    ASSERT_TRUE(run.wait_for_text("Counting"));
    ASSERT_TRUE(run.write_stdin("line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\n"));
    ASSERT_TRUE(run.wait_for_text("line 7"));
    EXPECT_TRUE(box_shows(run, R"(
┌────────────────────────────┐
│ Counting                   │
│────────────────────────────│
│line 4                      │
│line 5                      │
│line 6                      │
│line 7                      │
└────────────────────────────┘
)")) << run.screen_dump();
    run.close_stdin();
    EXPECT_EQ(finish(run).status, 0);
}

TEST(ProgressBox, ATextThatFillsTheBoxStillLeavesARowForTheLines) {
    Process run = start({"--progressbox", "one two three four five six seven eight", "5", "16"}, piped());
    ASSERT_TRUE(run.write_stdin("newest\n"));
    ASSERT_TRUE(run.wait_for_text("newest"));
    run.close_stdin();
    EXPECT_EQ(finish(run).status, 0);
}

// An empty input ends the progress box at once; the program box waits.
TEST(ProgressBox, EmptyInputEndsAtOnce) {
    Process run = start({"--progressbox", "Nothing", "8", "30"}, piped());
    run.close_stdin();
    EXPECT_EQ(finish(run).status, 0);
}

// What the program box (without a text: the area starts under the top
// border) shows once the input has ended and the OK row is up.
TEST(ProgramBox, ShowsEveryKindOfLineAboveTheOkRow) {
    struct InputCase {
        const char* what;
        std::string input;
        const char* picture;
    };
    const InputCase cases[] = {
        {"a last line without a newline", "first\npartial", R"(
┌────────────────────────────┐
│first                       │
│partial                     │
│                            │
)"},
        {"carriage return and newline end two lines", "a\r\nb\r\n", R"(
┌────────────────────────────┐
│a                           │
│                            │
│b                           │
│                            │
│                            │
)"},
        {"a long line is cut, its rest dropped", std::string(3000, 'x') + "\nend\n", R"(
┌────────────────────────────┐
│xxxxxxxxxxxxxxxxxxxxxxxxxxxx│
│end                         │
│                            │
)"},
        {"an empty input", "", R"(
┌────────────────────────────┐
│                            │
│                            │
│                            │
│                            │
│                            │
│                            │
├────────────────────────────┤
│         <  OK  >           │
└────────────────────────────┘
)"},
        {"a full area makes room for the buttons", eight_lines, full_area},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        Process run = start({"--programbox", "10", "30"}, piped());
        ASSERT_TRUE(run.wait_for_text("┌"));
        ASSERT_TRUE(run.write_stdin(c.input));
        run.close_stdin();
        ASSERT_TRUE(waits_for_ok(run));
        EXPECT_TRUE(box_shows(run, c.picture)) << run.screen_dump();
        run.send_key(key::enter);
        EXPECT_EQ(finish(run).status, 0);
    }
}

// Keys of the OK wait, with the extra and help buttons the options add.
TEST(ProgramBox, KeysOfTheOkWaitGiveTheirExitCodes) {
    struct KeyCase {
        std::vector<std::string> options;
        std::vector<Key> keys;
        int status;
    };
    const KeyCase cases[] = {
        {{}, {key::enter}, 0},
        {{}, {key::escape}, 255},
        {{}, {key::text("o")}, 0},
        {{"--extra-button"}, {key::tab, key::enter}, 3},
        {{"--extra-button"}, {key::tab, key::tab, key::enter}, 0},
        {{"--help-button"}, {key::tab, key::enter}, 2},
        {{"--extra-button", "--default-button", "extra"}, {key::enter}, 3},
        {{"--help-button"}, {key::text("h")}, 2},
    };
    for (const KeyCase& c : cases) {
        std::vector<std::string> args = c.options;
        for (const char* word : {"--programbox", "Done", "10", "40"}) args.push_back(word);
        SCOPED_TRACE(testing::PrintToString(args));
        Process run = start(args, piped());
        ASSERT_TRUE(run.write_stdin("finished\n"));
        run.close_stdin();
        ASSERT_TRUE(run.wait_for_text("finished"));
        ASSERT_TRUE(waits_for_ok(run));
        for (const Key& k : c.keys) run.send_key(k);
        EXPECT_EQ(finish(run).status, c.status);
    }
}

TEST(ProgramBox, AnUnusableKeyRingsTheBellAndAClickOnOkEnds) {
    Process run = start({"--programbox", "Done", "10", "40"}, piped());
    run.close_stdin();
    ASSERT_TRUE(run.wait_for_text("<  OK  >"));
    run.send_key(key::text("z"));
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.bell_count() > 0; }, "a bell"));
    ASSERT_TRUE(run.running());
    std::optional<Position> ok = run.find_text("<  OK  >");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(run.click(ok->row, ok->col + 3));
    EXPECT_EQ(finish(run).status, 0);
}

// A resize while the lines arrive is noticed with the next line: the box is
// laid out again in the new size with the lines read so far, each once.
TEST(ProgressBox, RedrawsItsLinesAfterAResize) {
    Process run = start({"--progressbox", "Copying", "10", "30"}, piped());
    ASSERT_TRUE(run.write_stdin("alpha\nbeta\n"));
    ASSERT_TRUE(run.wait_for_text("beta"));
    Position before = corner(run);
    run.resize({20, 60});
    ASSERT_TRUE(run.write_stdin("gamma\n"));
    ASSERT_TRUE(run.wait_for_text("gamma"));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return corner(p).col != before.col; }, "the box moved"));
    EXPECT_TRUE(box_shows(run, R"(
┌────────────────────────────┐
│ Copying                    │
│────────────────────────────│
│alpha                       │
│beta                        │
│gamma                       │
│                            │
)")) << run.screen_dump();
    run.close_stdin();
    EXPECT_EQ(finish(run).status, 0);
}

TEST(ProgramBox, RedrawsItsLinesAndButtonsAfterAResize) {
    Process run = start({"--programbox", "10", "30"}, piped());
    ASSERT_TRUE(run.write_stdin(eight_lines));
    run.close_stdin();
    ASSERT_TRUE(waits_for_ok(run));
    Position before = corner(run);
    run.resize({20, 60});
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return corner(p).col != before.col; }, "the box moved"));
    ASSERT_TRUE(waits_for_ok(run));
    EXPECT_TRUE(box_shows(run, full_area)) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// A later box of the same run finds the piped data already read: its area
// stays empty.
TEST(ProgramBox, AfterAnEarlierBoxReadThePipeShowsNothing) {
    Process run = start({"--progressbox", "first", "8", "30", "--and-widget", "--programbox", "second", "10", "30"},
                        piped());
    ASSERT_TRUE(run.write_stdin("data\n"));
    run.close_stdin();
    ASSERT_TRUE(run.wait_for_text("second"));
    ASSERT_TRUE(waits_for_ok(run));
    EXPECT_FALSE(run.find_text("data")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// With --color-mode 2 the lines' colour escapes apply and take no room;
// without it they are shown as they are.
TEST(ProgressBox, ColourEscapesInLinesWithColorMode) {
    Process run = start({"--color-mode", "2", "--programbox", "10", "30"}, piped());
    ASSERT_TRUE(run.write_stdin("\\Z1red\\Zn plain\n"));
    run.close_stdin();
    ASSERT_TRUE(waits_for_ok(run));
    Position at = corner(run);
    EXPECT_EQ(run.region_text(at.row + 1, at.col + 1, 1, 28), " red plain") << run.screen_dump();
    EXPECT_EQ(run.cell(at.row + 1, at.col + 2).fg, color::red);
    EXPECT_EQ(run.cell(at.row + 1, at.col + 7).fg, color::black);
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);

    Process plain = start({"--programbox", "10", "30"}, piped());
    ASSERT_TRUE(plain.write_stdin("\\Z1red\\Zn plain\n"));
    plain.close_stdin();
    ASSERT_TRUE(waits_for_ok(plain));
    EXPECT_TRUE(plain.find_text("\\Z1red\\Zn plain")) << plain.screen_dump();
    plain.send_key(key::enter);
    EXPECT_EQ(finish(plain).status, 0);
}

// The command's standard output and standard error both reach the box; the
// keys still come from the terminal.
TEST(CommandBox, ShowsWhatTheCommandWritesAndWaitsForOk) {
    Process run = start({"--title", "Run", "--prgbox", "Output", "echo out; echo err >&2; printf tail", "10", "30"},
                        Options().with_stdout_on_terminal());
    ASSERT_TRUE(waits_for_ok(run));
    EXPECT_TRUE(box_shows(run, R"(
┌───────────Run──────────────┐
│ Output                     │
│────────────────────────────│
│out                         │
│err                         │
│tail                        │
│                            │
├────────────────────────────┤
│         <  OK  >           │
└────────────────────────────┘
)")) << run.screen_dump();
    run.send_key(key::escape);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.stderr_text, "");
}

// The shell ends before the job it left in the background writes: the
// signal of its end interrupts the read, which goes on.
TEST(CommandBox, KeepsReadingAfterTheShellEnds) {
    Process run = start({"--prgbox", "echo first; (sleep 2; echo second) & sleep 1", "10", "40"},
                        Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("first"));
    ASSERT_TRUE(waits_for_ok(run));
    EXPECT_TRUE(run.find_text("second")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// Quotes and backslashes in the command reach the shell as written.
TEST(CommandBox, TheCommandReachesTheShellAsWritten) {
    Process run = start({"--prgbox", "printf '%s|\\n' \"two  words\" 'back\\slash'", "10", "40"},
                        Options().with_stdout_on_terminal());
    ASSERT_TRUE(waits_for_ok(run));
    EXPECT_TRUE(run.find_text("two  words|")) << run.screen_dump();
    EXPECT_TRUE(run.find_text("back\\slash|")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

TEST(CommandBox, ACommandThatCannotRunShowsTheShellsComplaint) {
    Process run = start({"--prgbox", "no-such-command-for-the-box", "10", "60"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(waits_for_ok(run));
    EXPECT_TRUE(run.find_text("not found")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

}  // namespace
}  // namespace tavlet::e2e
