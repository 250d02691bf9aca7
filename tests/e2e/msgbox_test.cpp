// SPDX-License-Identifier: GPL-2.0-only
// Message, info and yes/no boxes as a user and a script meet them: what
// the box looks like, the keys that end it and the exit status.
#include "harness.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tavlet::e2e {
namespace {

// The pinned cells follow from a 24 x 80 screen. The box is 5 rows by 29 columns, and one row and
// two columns are kept for the shadow, so it starts at row (24 - 1 - 5) / 2 = 9 and column (80 - 2
// - 29) / 2 = 24, rounded down. It covers rows 9 to 13 and columns 24 to 52. A change in the frame
// or the centring moves every coordinate below.
TEST(YesNo, LooksLikeARaisedBoxWithItsButtons) {
    Process run = start({"--title", "Hello", "--yesno", "Some text here", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Some text here"));
    // Row 13 is the bottom border. Waiting for its corner keeps the picture and colour checks from
    // reading a half-drawn box.
    ASSERT_TRUE(run.wait_for_text_at(13, "└"));
    EXPECT_TRUE(run.wait_shows(9, 24, R"(
┌──────────Hello────────────┐
│ Some text here            │
├───────────────────────────┤
│     < Yes >   < No  >     │
└───────────────────────────┘
)")) << run.screen_dump();
    // Active button white on blue with its hot key; the other inactive.
    Cell yes_edge = run.cell(12, 30), yes_key = run.cell(12, 32), no_key = run.cell(12, 42), no_label = run.cell(12, 43);
    EXPECT_EQ(yes_edge.fg, color::white);
    EXPECT_EQ(yes_edge.bg, color::blue);
    EXPECT_TRUE(yes_key.bold);
    EXPECT_EQ(no_key.fg, color::red);
    EXPECT_EQ(no_key.bg, color::white);
    EXPECT_EQ(no_label.fg, color::black);
    // Top and left edges bright, the title blue, the shadow two columns to the right.
    EXPECT_EQ(run.cell(9, 24).fg, color::white);
    EXPECT_TRUE(run.cell(9, 24).bold);
    // Column 35 is the H of the title: the corner at 24, ten dashes, then the text.
    EXPECT_EQ(run.cell(9, 35).fg, color::blue);
    // The bottom right corner belongs to the dark pair of edges, so its line is black where the
    // top left corner is bright white.
    EXPECT_EQ(run.cell(13, 52).fg, color::black);
    // The shadow takes the two columns right of the border at 52, starting one row below the top
    // of the box.
    EXPECT_EQ(run.cell(10, 53).bg, color::black);
    // Below the box the shadow fills row 14 and starts two columns in from the left edge, at 24 +
    // 2 = 26.
    EXPECT_EQ(run.cell(14, 26).bg, color::black);
    EXPECT_EQ(run.cell(9, 53).bg, color::blue);  // the screen colour above the shadow
    run.send_key(key::escape);
    EXPECT_EQ(finish(run).status, 255);
}

// One box run from start to end: the command line, the keys pressed in order, and the exit status
// they must lead to.
struct KeyCase {
    std::vector<std::string> args;
    std::vector<Key> keys;
    int status;
};

// Enter, Esc, Tab wrapping, hot keys, relabelled buttons and the button
// options, each answering with its exit code.
TEST(YesNo, KeysAndButtonsGiveTheirExitCodes) {
    // Yes or OK gives 0, No 1, Help 2, Extra 3 and Esc 255. Tab walks the row from the default
    // button and wraps. With Yes, Extra, No, one Tab lands on Extra (3) and two on No (1), which
    // also shows that --no-cancel leaves No in a yes/no box: without it, two Tabs would wrap to
    // Yes and give 0. Likewise --no-ok leaves Yes in place. Hot keys ignore case and follow a
    // changed label, so Back answers to b.
    const KeyCase cases[] = {
        {{"--yesno", "q", "0", "0"}, {key::enter}, 0},
        {{"--yesno", "q", "0", "0"}, {key::escape}, 255},
        {{"--yesno", "q", "0", "0"}, {key::tab, key::enter}, 1},
        {{"--yesno", "q", "0", "0"}, {key::tab, key::tab, key::enter}, 0},
        {{"--yesno", "q", "0", "0"}, {key::right, key::enter}, 1},
        {{"--yesno", "q", "0", "0"}, {key::text("n")}, 1},
        {{"--yesno", "q", "0", "0"}, {key::text("Y")}, 0},
        {{"--defaultno", "--yesno", "q", "0", "0"}, {key::enter}, 1},
        {{"--no-ok", "--yesno", "q", "0", "0"}, {key::text("y")}, 0},
        {{"--yes-label", "Back", "--yesno", "q", "0", "0"}, {key::text("b")}, 0},
        {{"--extra-button", "--yesno", "q", "0", "0"}, {key::tab, key::enter}, 3},
        {{"--extra-button", "--default-button", "cancel", "--yesno", "q", "0", "0"}, {key::enter}, 1},
        {{"--extra-button", "--no-cancel", "--yesno", "q", "0", "0"}, {key::tab, key::tab, key::enter}, 1},
        {{"--extra-button", "--no-ok", "--yesno", "q", "0", "0"}, {key::enter}, 0},
        {{"--help-button", "--yesno", "q", "0", "0"}, {key::tab, key::tab, key::enter}, 2},
        {{"--msgbox", "m", "0", "0"}, {key::enter}, 0},
        {{"--msgbox", "m", "0", "0"}, {key::text(" ")}, 0},
        {{"--msgbox", "m", "0", "0"}, {key::escape}, 255},
        {{"--sleep", "-1", "--msgbox", "m", "0", "0"}, {key::enter}, 0},  // a negative sleep is no sleep
        {{"--extra-button", "--msgbox", "m", "0", "0"}, {key::tab, key::enter}, 3},
        {{"--extra-button", "--msgbox", "m", "0", "0"}, {key::tab, key::tab, key::enter}, 0},
        {{"--help-button", "--msgbox", "m", "0", "0"}, {key::tab, key::enter}, 2},
        {{"--no-ok", "--msgbox", "m", "0", "0"}, {key::enter}, 0},
        {{"--no-ok", "--help-button", "--msgbox", "m", "0", "0"}, {key::enter}, 0},
    };
    for (const auto& c : cases) {
        const KeysRun run = run_keys(c.args, c.keys, ">");
        // The arguments and the final screen go into the failure message, because the line number
        // is the same for every row of the table.
        EXPECT_EQ(run.result.status, c.status) << joined(c.args) << "\n" << run.screen;
    }
}

// With a Help button present, --no-ok really removes OK, yet Enter still exits with 0 and not with
// Help's 2. The second half pins the padding of a lone OK: two blanks on each side, which makes it
// as wide as "< Help >".
TEST(MsgBox, ButtonPaddingAndHelpOnlyRow) {
    Process run = start({"--no-ok", "--help-button", "--msgbox", "only help", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("< Help >"));
    // Checking for a missing OK means something only after the wait above, since a screen not yet
    // drawn would have no OK either.
    EXPECT_FALSE(run.find_text("OK").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);

    Process ok = start({"--msgbox", "padded", "0", "0"}, on_terminal());
    ASSERT_TRUE(ok.wait_for_text("<  OK  >")) << ok.screen_dump();
    ok.send_key(key::enter);
    EXPECT_EQ(finish(ok).status, 0);
}

TEST(MsgBox, LongTextScrollsWithPercentageAndBeepsAtTheEnds) {
    std::string text;
    // The doubled backslash passes a backslash and an n as two characters. The program turns them
    // into line breaks itself, so no real newline is in the argument.
    for (int i = 1; i <= 30; ++i) text += "line" + std::to_string(i) + "\\n";
    Process run = start({"--msgbox", text, "10", "30"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("line1"));
    ASSERT_TRUE(run.wait_for_text("%"));
    // Of the 10 rows, the top border, separator, button row and bottom border take four. Six lines
    // of text remain, so line7 is the first hidden one. Its name is also no prefix of another
    // line's, unlike line1, which matches line10 to line19 too.
    EXPECT_FALSE(run.find_text("line7").has_value());
    ASSERT_TRUE(beeps(run, key::up));  // already at the top
    // One step down must bring exactly the next line, line7, into view.
    run.send_key(key::down);
    ASSERT_TRUE(run.wait_for_text("line7")) << run.screen_dump();
    run.send_key(key::end);
    ASSERT_TRUE(run.wait_for_text("line30")) << run.screen_dump();
    // Reaching 100% confirms that the view is at the bottom before the next Down is expected to
    // beep.
    ASSERT_TRUE(run.wait_for_text("100%"));
    ASSERT_TRUE(beeps(run, key::down));  // already at the end
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

TEST(InfoBox, ReturnsAtOnceAndStaysVisibleUnderTheNextBox) {
    // The second box is put at row 1, column 1, so that it leaves the centred info box readable.
    // No key is sent for the info box: if it waited for one, "Done" would never appear.
    Process run = start({"--infobox", "Working on it", "0", "0", "--and-widget", "--begin", "1", "1", "--msgbox", "Done", "0", "0"},
                        on_terminal());
    ASSERT_TRUE(run.wait_for_text("Done"));
    ASSERT_TRUE(run.wait_for_text("OK"));
    EXPECT_TRUE(run.find_text("Working").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);

    // An info box on its own also ends without a key, and its text must still be on the screen
    // after the program has exited.
    Process alone = start({"--infobox", "bye", "0", "0"}, on_terminal());
    EXPECT_EQ(finish(alone).status, 0);
    EXPECT_TRUE(alone.find_text("bye").has_value()) << alone.screen_dump();
}

TEST(Chain, AndWidgetRunsWhateverTheFirstReturnedButEscStops) {
    Process run = start({"--yesno", "first", "0", "0", "--and-widget", "--yesno", "second", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("first"));
    // No gives status 1, and the second box must come up all the same. The Yes given there makes
    // the whole run end with 0, so the last box decides the status.
    run.send_key(key::text("n"));
    ASSERT_TRUE(run.wait_for_text("second"));
    run.send_key(key::text("y"));
    EXPECT_EQ(finish(run).status, 0);

    Process esc = start({"--yesno", "first", "0", "0", "--and-widget", "--yesno", "second", "0", "0"}, on_terminal());
    ASSERT_TRUE(esc.wait_for_text("first"));
    esc.send_key(key::escape);
    ExitResult result = finish(esc);
    EXPECT_EQ(result.status, 255);
    // Looked at only after the exit, when a second box can no longer appear late.
    EXPECT_FALSE(esc.find_text("second").has_value());
}

TEST(Chain, WithoutAndWidgetTheNextBoxRunsOnlyAfterOkOnACleanScreen) {
    Process run = start({"--yesno", "first", "0", "0", "--yesno", "second", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("first"));
    // Enter takes the default Yes, status 0, which lets the chain go on. The No further down gives
    // 1 and ends it before the second box.
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_for_text("second"));
    // Unlike a chain with --and-widget, the first box is wiped before the second is drawn.
    EXPECT_FALSE(run.find_text("first").has_value()) << run.screen_dump();
    run.send_key(key::text("n"));
    EXPECT_EQ(finish(run).status, 1);

    Process stop = start({"--yesno", "first", "0", "0", "--yesno", "second", "0", "0"}, on_terminal());
    ASSERT_TRUE(stop.wait_for_text("first"));
    stop.send_key(key::text("n"));
    EXPECT_EQ(finish(stop).status, 1);
    EXPECT_FALSE(stop.find_text("second").has_value());
}

TEST(Chain, PrintMaxsizeAfterABoxUsesTheShadowAndKeepsTheStatus) {
    Process run = start({"--yesno", "q", "0", "0", "--and-widget", "--print-maxsize"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("q"));
    run.send_key(key::text("n"));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 1);
    // The 24 x 80 screen less one row and two columns for the shadow gives 23 by 78. The size goes
    // to stderr, and the 1 from the No above stays the exit status.
    EXPECT_EQ(result.stderr_text, "MaxSize: 23, 78\n");
}

TEST(ExitCodes, EnvironmentOverridesTheStatus) {
    // The variable replaces the status of the No button, so the same key that gives 1 elsewhere
    // gives 7 here.
    Process run = start({"--yesno", "q", "0", "0"}, on_terminal().with_env("TAVLET_CANCEL", "7"));
    ASSERT_TRUE(run.wait_for_text("q"));
    run.send_key(key::text("n"));
    EXPECT_EQ(finish(run).status, 7);
}

TEST(Timeout, EndsLikeEscOrThroughTheTimeoutVariable) {
    // No key is sent in either run, so only the timeout can end the box. Without the variable the
    // status is 255, the same as for Esc. With it, the status is the variable's value and a
    // message is written to stderr.
    Process run = start({"--timeout", "1", "--msgbox", "wait", "0", "0"}, on_terminal());
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);

    Process fatal = start({"--timeout", "1", "--msgbox", "wait", "0", "0"}, on_terminal().with_env("TAVLET_TIMEOUT", "9"));
    ExitResult timed = finish(fatal);
    EXPECT_EQ(timed.status, 9);
    EXPECT_EQ(timed.stderr_text, "\ntimeout\n");
}

TEST(LastKey, EnterIsWrittenAsTheAnswer) {
    Process run = start({"--last-key", "--msgbox", "m", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    // Enter may reach the program as a line feed (10) or a carriage return (13), depending on how
    // the terminal input is set, and both are accepted. The answer goes to stderr by default.
    EXPECT_TRUE(result.stderr_text == "10" || result.stderr_text == "13") << result.stderr_text;
}

TEST(Resize, TheBoxIsLaidOutAgainForTheNewSize) {
    Process run = start({"--msgbox", "resize me", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("resize me"));
    // Taken before the resize as the reference row. On 24 rows the box starts at row 9, so its
    // text is on row 10.
    auto before = run.find_text("resize me");
    run.resize({30, 100});
    ASSERT_TRUE(run.wait_until(
        [&](const Process& p) {
            auto now = p.find_text("resize me");
            // The text can be missing for a moment during the redraw, so the optional is tested
            // before it is used. Asking for a new row and for the button together avoids accepting
            // the old layout or one without its button.
            return now && now->row != before->row && p.find_text("OK");
        },
        "the box centred on the larger screen"));
    auto now = run.find_text("resize me");
    EXPECT_EQ(now->row, 13) << run.screen_dump();  // a 5-row box at row (30 - 1 - 5) / 2
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

TEST(Signals, TerminalRestoredWhenKilledWhileWaiting) {
    for (int sig : {SIGINT, SIGTERM}) {
        Process run = start({"--msgbox", "kill me", "0", "0"}, on_terminal());
        // The signal is sent only once the box is up, when there is a changed terminal to restore.
        ASSERT_TRUE(run.wait_for_text("OK"));
        run.send_signal(sig);
        ExitResult result = run.wait_exit();
        // Death by the signal and an exit with a nonzero status both pass. Only an ordinary
        // success is wrong, since a script would take it for OK.
        EXPECT_FALSE(result.exited && result.status == 0) << result;
        EXPECT_EQ(run.terminal_restored(), "") << "signal " << sig;
    }
}

TEST(Answer, StdoutGoesToAPipeWhileTheBoxIsDrawnOnTheTerminal) {
    // Standard output is not put on the terminal here, so the box has to find the terminal by
    // another way while --stdout sends the answer to the captured output.
    Process run = start({"--stdout", "--last-key", "--msgbox", "piped", "0", "0"});
    ASSERT_TRUE(run.wait_for_text("piped"));
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.stdout_text.empty());
    // Octal 033 is the escape character that starts terminal control sequences. Finding one in the
    // output would mean that drawing went there.
    EXPECT_EQ(result.stdout_text.find('\033'), std::string::npos) << "screen output leaked into the answer";
}

TEST(Answer, OutputFdReceivesTheAnswer) {
    // Descriptor 5 has to be open in the child before it starts, which the option here arranges.
    // The space key is then written to it as its code, 32.
    Process run = start({"--output-fd", "5", "--last-key", "--msgbox", "fd", "0", "0"}, on_terminal().with_captured_fd(5));
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::text(" "));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(run.fd_text(5), "32");
}

TEST(PipedInput, KeysStillComeFromTheTerminal) {
    Process run = start({"--yesno", "piped stdin", "0", "0"}, on_terminal().with_stdin_pipe());
    ASSERT_TRUE(run.wait_for_text("piped stdin"));
    run.write_stdin("data that nobody reads\n");
    // Standard input is a pipe in this run, so this key arrives by the terminal alone and must
    // still pick No.
    run.send_key(key::text("n"));
    EXPECT_EQ(finish(run).status, 1);
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

TEST(MouseOnButtons, TheAngleBracketsBelongToTheButton) {
    // The box is laid out as in the first test, with "< No  >" on columns 40 to 46 of row 12. A
    // click ends the box, so each bracket needs a run of its own.
    for (int col : {40, 46}) {  // "<" and ">" of "< No  >"
        Process run = start({"--yesno", "Some text here", "0", "0"}, Options().with_stdout_on_terminal());
        ASSERT_TRUE(run.wait_for_text("< No  >"));
        // The bottom border is awaited too, so that the click falls on a finished box.
        ASSERT_TRUE(run.wait_for_text_at(13, "└"));
        ASSERT_TRUE(run.click(12, col));
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 1) << "column " << col << "\n" << run.screen_dump();
        EXPECT_EQ(run.terminal_restored(), "");
    }
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

TEST(Chain, AnswersAreSeparatedByATabOrTheSeparateWidgetText) {
    for (bool custom : {false, true}) {
        // --last-key is given again for the second box, so both boxes write an answer and there is
        // something to separate.
        std::vector<std::string> args = {"--last-key", "--msgbox", "a", "0", "0", "--and-widget", "--last-key", "--msgbox", "b", "0", "0"};
        if (custom) args.insert(args.begin(), {"--separate-widget", "|"});
        Process run = start(args, Options().with_stdout_on_terminal());
        ASSERT_TRUE(run.wait_for_text("OK"));
        run.send_key(key::enter);
        // The first box also shows an OK, so the second box's own text is awaited before its
        // button.
        ASSERT_TRUE(run.wait_for_text(" b "));
        ASSERT_TRUE(run.wait_for_text("OK"));
        run.send_key(key::text(" "));
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 0);
        // Enter is written as 10 and space as 32, with the separator between them and none after
        // the last answer.
        EXPECT_EQ(result.stderr_text, custom ? "10|32" : "10\t32");
    }
}

TEST(KeepWindow, TheFirstBoxStaysUnderTheNext) {
    // --begin moves the second box to the corner, where it does not cover the centred first one.
    Process run = start({"--keep-window", "--msgbox", "kept here", "0", "0", "--and-widget", "--begin", "1", "1", "--msgbox", "next", "0", "0"},
                        Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("kept here"));
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_for_text("next"));
    // Text alone could match the OK of the box left underneath. The second box starts at row 1 and
    // is five rows high, so its own buttons are on row 1 + 3 = 4.
    ASSERT_TRUE(run.wait_for_text_at(4, "OK"));
    EXPECT_TRUE(run.find_text("kept here").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);
}

TEST(PrintSize, EachBoxWritesItsSize) {
    Process run = start({"--print-size", "--msgbox", "sized", "10", "40"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ExitResult result = run.wait_exit();
    // Height comes first, then width. A size given explicitly is reported as it was passed.
    EXPECT_EQ(result.stderr_text, "Size: 10, 40\n");
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

// Sizes a script may pass by mistake are clamped to the screen: the box
// still comes up, Esc ends it, and the terminal is restored.
TEST(Sizes, OutOfRangeSizesAreClampedNeverACrash) {
    // Each pair is height, then width. 0 asks for an automatic size and -1 for the largest; the
    // last pair holds the two ends of a 32-bit int, where careless arithmetic on sizes would
    // overflow.
    const std::pair<const char*, const char*> sizes[] = {
        {"-5", "-5"}, {"99999", "99999"}, {"1", "1"}, {"0", "1"}, {"3", "0"}, {"-1", "-1"}, {"-2147483648", "2147483647"},
    };
    for (const auto& [height, width] : sizes) {
        Process run = start({"--msgbox", "hello there", height, width}, Options().with_stdout_on_terminal());
        // Even a box too small for its frame draws something before it reads keys.
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text(">").has_value(); }, "the box drawn"))
            << height << "x" << width;
        run.send_key(key::escape);
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 255) << height << "x" << width << "\n" << result;
        // Clamping is silent: a script that passes such a size gets no message mixed into the
        // answer on stderr.
        EXPECT_EQ(result.stderr_text, "") << height << "x" << width;
        EXPECT_EQ(run.terminal_restored(), "");
    }
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

TEST(ScreenColour, PaintedAlsoWhenNoShadowIsDrawn) {
    Process run = start({"--no-shadow", "--msgbox", "hi", "0", "0"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("OK"));
    // Cells 0,0 and 23,79 are opposite corners of the 24 x 80 screen, far from the small centred
    // box, so their blue can only come from painting the background.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cell(0, 0).bg == color::blue && p.cell(23, 79).bg == color::blue; },
                               "the screen colour everywhere outside the box"));
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

// The label list comes first, so a --no-ok that the list overrides is
// explained in the trace before the box's own argument block.
TEST(MsgBoxTrace, OverriddenNoOkIsTracedBeforeTheArguments) {
    Files files;
    const std::string trace = files.path("trace");
    Process run = start({"--trace", trace, "--no-ok", "--msgbox", "traced", "0", "0"}, Options().with_stdout_on_terminal());
    // The button is still there in spite of --no-ok, because a message box without other buttons
    // would have none left.
    ASSERT_TRUE(run.wait_for_text("<  OK  >"));
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);

    // The trace is read after the program has ended, so all its lines are in the file.
    const std::string lines = Files::read(trace);
    const auto ignored = lines.find("# ignore --nook, since at least one button is needed\n");
    const auto args = lines.find("# msgbox args:\n");
    ASSERT_NE(ignored, std::string::npos) << lines;
    // Both positions are checked before they are compared. npos is the largest possible value, so
    // a missing argument block would otherwise pass as coming later.
    ASSERT_NE(args, std::string::npos) << lines;
    EXPECT_LT(ignored, args) << lines;
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

// On a screen as narrow as the button row, the box fills the width and its
// shadow falls off the edge: the box is drawn at column 0, not refused.
TEST(Sizes, ABoxAsWideAsANarrowScreenIsDrawnAtItsEdge) {
    // Each box is paired with the last button of its row, which shows that the row fits the 20
    // columns uncut.
    const std::pair<std::vector<std::string>, std::string> boxes[] = {
        {{"--menu", "Pick", "0", "0", "0", "a", "one", "b", "two"}, "<Cancel>"},
        {{"--checklist", "Pick", "0", "0", "0", "a", "one", "on"}, "<Cancel>"},
        {{"--inputbox", "Name", "0", "0"}, "<Cancel>"},
        {{"--yesno", "Sure?", "0", "0"}, "< No  >"},
    };
    for (const auto& [box, last_button] : boxes) {
        Process run = start(box, on_terminal().with_size(24, 20));
        ASSERT_TRUE(run.wait_for_text(last_button)) << box[0];
        const int buttons = run.find_text(last_button)->row;
        // The separator lies directly above the buttons, and its left end is part of the frame.
        // Finding it in column 0 proves that the box starts at the screen's edge.
        EXPECT_EQ(run.cell(buttons - 1, 0).text, "├") << box[0] << "\n" << run.screen_dump();
        run.send_key(key::escape);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << box[0] << "\n" << result;
    }
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

// --begin places the box's corner where it says; a corner past the screen's
// edge (curses would draw far outside its bounds) brings the box back so it
// ends at that edge, and a negative one is refused. Never a crash.
TEST(Begin, ACornerPastTheScreenEdgeKeepsTheBoxOnTheScreen) {
    struct begin_case {
        // Row, column, height and width, in that order; the first two follow --begin and the last
        // two follow the text.
        std::vector<std::string> begin_and_size;
        Position corner;  // the box's top-left corner on the 24 x 80 screen
    };
    // A corner past an edge becomes the screen size less the box size, worked out for each
    // direction alone. For 5 x 20 that is row 24 - 5 = 19 and column 80 - 20 = 60, so 100000,0
    // gives 19,0. A corner still on the screen is kept even if the box hangs over, as 20,70 is.
    // For 23 x 78 the result is 1,2 and for 5 x 16 it is 19,64.
    const begin_case cases[] = {
        {{"2", "5", "5", "20"}, {2, 5}},
        {{"20", "70", "5", "20"}, {20, 70}},  // partly off the screen: cut there
        {{"2147483647", "2147483647", "5", "20"}, {19, 60}},
        {{"100000", "0", "5", "20"}, {19, 0}},
        {{"0", "100000", "5", "20"}, {0, 60}},
        {{"30", "100", "5", "20"}, {19, 60}},
        {{"2147483647", "2147483647", "-1", "-1"}, {1, 2}},  // the largest box, 23 x 78
        {{"2147483647", "2147483647", "0", "0"}, {19, 64}},  // 5 x 16, auto-sized
    };
    for (const begin_case& c : cases) {
        std::vector<std::string> args = {"--begin", c.begin_and_size[0], c.begin_and_size[1], "--msgbox", "hi",
                                         c.begin_and_size[2], c.begin_and_size[3]};
        Process run = start(args, on_terminal());
        ASSERT_TRUE(run.wait_for_text("hi")) << joined(args) << "\n" << run.screen_dump();
        EXPECT_TRUE(run.wait_until([&](const Process& p) { return p.cell(c.corner.row, c.corner.col).text == "┌"; },
                                   "the corner at " + std::to_string(c.corner.row) + "," + std::to_string(c.corner.col)))
            << joined(args) << "\n" << run.screen_dump();
        run.send_key(key::enter);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << joined(args) << "\n" << result;
        EXPECT_EQ(result.stderr_text, "") << joined(args);
    }
    // A refused box ends by itself, so no key is sent. Its status 255 is the same as for Esc, and
    // only the message on stderr tells the two apart.
    for (const char* negative : {"-5", "-2147483648"}) {
        Process run = start({"--begin", negative, negative, "--msgbox", "hi", "-1", "-1"}, on_terminal());
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << negative << "\n" << result;
        EXPECT_NE(result.stderr_text.find("Can't make new window at"), std::string::npos) << result;
    }
}

}  // namespace
}  // namespace tavlet::e2e
