// SPDX-License-Identifier: GPL-2.0-only
// The edit box as a script and its user meet it: the file's lines in the
// framed text area, typing and the editing keys, splitting and joining
// lines, vertical moves, scrolling, the buttons and clicks, a resize, the
// answer (every line followed by a newline) and the fatal errors.
#include "harness.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

// A 10 x 40 box on the 24 x 80 screen: the frame from row 6, column 19;
// the text area rows 8 to 11, columns 22 to 55; the buttons on row 14.
constexpr int box_top = 6;
constexpr int box_left = 19;
constexpr int first_text_row = 8;
constexpr int text_left = 22;
constexpr int button_row = 14;
const std::vector<std::string> small_box = {"10", "40"};

std::vector<std::string> edit_args(const std::string& file, std::vector<std::string> options = {},
                                   const std::vector<std::string>& size = small_box) {
    options.push_back("--editbox");
    options.push_back(file);
    options.insert(options.end(), size.begin(), size.end());
    return options;
}

// The box is drawn and reads keys with the cursor in the text area.
testing::AssertionResult in_text(Process& run) {
    return run.wait_until(
        [](const Process& p) {
            const Position at = p.cursor();
            return p.find_text("Cancel").has_value() && at.row >= first_text_row && at.row < first_text_row + 4 &&
                   at.col >= text_left;
        },
        "the cursor in the text area");
}

testing::AssertionResult cursor_at(Process& run, Position where) {
    return run.wait_until([&](const Process& p) { return p.cursor() == where; },
                          "the cursor at row " + std::to_string(where.row) + " column " + std::to_string(where.col));
}

// The cursor rests on the O of OK once the buttons are drawn with OK
// selected.
testing::AssertionResult on_ok(Process& run) { return cursor_at(run, {button_row, box_left + 11}); }

testing::AssertionResult one_more_bell(Process& run, int bells) {
    return run.wait_until([&](const Process& p) { return p.bell_count() == bells + 1; }, "one bell");
}

// Tab from the text to OK, Enter: the answer.
ExitResult answer_with_ok(Process& run) {
    run.send_keys({key::tab, key::enter});
    return finish(run);
}

TEST(EditBox, ShowsTheFileInASunkenFrameOverTheButtons) {
    Files files;
    const std::string file = files.write("six", "first\nsecond\nthird\nfourth\nfifth\nsixth\n");
    Process run = start(edit_args(file, {"--title", "Notes"}), on_terminal());
    ASSERT_TRUE(in_text(run));
    EXPECT_TRUE(run.wait_shows(box_top, box_left, R"(
┌───────────────Notes──────────────────┐
│ ┌──────────────────────────────────┐ │
│ │first                             │ │
│ │second                            │ │
│ │third                             │ │
│ │fourth                            │ │
│ └────v(+)──────────────────66%─────┘ │
├──────────────────────────────────────┤
│       <  OK  >    <Cancel>           │
└──────────────────────────────────────┘
)")) << run.screen_dump();
    ASSERT_TRUE(cursor_at(run, {first_text_row, text_left}));
    // The current line white on blue, the other lines white on cyan, across
    // the whole area; no button is selected while the text has the focus.
    for (int col : {text_left, text_left + 20}) {
        EXPECT_EQ(run.cell(first_text_row, col).bg, color::blue) << col;
        EXPECT_EQ(run.cell(first_text_row + 1, col).bg, color::cyan) << col;
        EXPECT_EQ(run.cell(first_text_row + 1, col).fg, color::white) << col;
    }
    const int ok = box_left + 11, cancel = box_left + 22;  // a letter of each label
    EXPECT_EQ(run.cell(button_row, ok).bg, color::white);
    EXPECT_EQ(run.cell(button_row, cancel).bg, color::white);

    // With a button focused the current line looks like the others.
    run.send_key(key::tab);
    ASSERT_TRUE(on_ok(run));
    EXPECT_EQ(run.cell(first_text_row, text_left).bg, color::cyan);
    EXPECT_EQ(run.cell(button_row, ok).bg, color::blue);
    EXPECT_EQ(run.cell(button_row, cancel).bg, color::white);
    run.send_key(key::escape);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.stderr_text, "");
}

struct edit_case {
    const char* what;
    std::vector<Key> keys;
    const char* answer;
};

// Each case starts on "abcdef", "xy", "123456" and ends with Tab and Enter
// on OK.
TEST(EditBox, KeysEditSplitAndJoinTheLines) {
    Files files;
    const std::string file = files.write("three", "abcdef\nxy\n123456");  // no final newline
    const edit_case cases[] = {
        {"nothing", {}, "abcdef\nxy\n123456\n"},
        {"typing", {key::text("Q z")}, "Q zabcdef\nxy\n123456\n"},
        {"end of the line", {key::end, key::text("!")}, "abcdef!\nxy\n123456\n"},
        {"left and delete", {key::end, key::left, key::left, key::backspace, key::del}, "abcf\nxy\n123456\n"},
        {"Enter splits", {key::right, key::right, key::enter, key::text("+")}, "ab\n+cdef\nxy\n123456\n"},
        {"Enter at the end", {key::end, key::enter, key::text("new")}, "abcdef\nnew\nxy\n123456\n"},
        {"Enter at the start", {key::enter}, "\nabcdef\nxy\n123456\n"},
        {"Backspace joins", {key::down, key::backspace, key::text("|")}, "abcdef|xy\n123456\n"},
        {"join, then Enter splits again", {key::down, key::down, key::backspace, key::enter},
         "abcdef\nxy\n123456\n"},
        {"down keeps the column", {key::right, key::right, key::right, key::down, key::down, key::text("^")},
         "abcdef\nxy\n123^456\n"},
        {"onto a short line's end", {key::right, key::right, key::down, key::text("Z")}, "abcdef\nxyZ\n123456\n"},
        {"past a short line's end: its start", {key::end, key::down, key::text("Z")}, "abcdef\nZxy\n123456\n"},
        {"and beyond it", {key::right, key::right, key::right, key::right, key::down, key::down, key::up,
                           key::up, key::text("^")}, "abcd^ef\nxy\n123456\n"},
        {"a move sideways resets the column", {key::end, key::down, key::right, key::down, key::text("^")},
         "abcdef\nxy\n1^23456\n"},
        {"Ctrl-U empties the line", {key::down, key::ctrl('u')}, "abcdef\n\n123456\n"},
    };
    for (const edit_case& c : cases) {
        Process run = start(edit_args(file), on_terminal());
        ASSERT_TRUE(in_text(run)) << c.what;
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = answer_with_ok(run);
        EXPECT_EQ(result.status, 0) << c.what;
        EXPECT_EQ(result.stderr_text, c.answer) << c.what << "\n" << run.screen_dump();
    }
}

TEST(EditBox, BackspaceOnTheFirstLineRingsTheBell) {
    Files files;
    const std::string file = files.write("two", "ab\ncd\n");
    Process run = start(edit_args(file), on_terminal());
    ASSERT_TRUE(in_text(run));
    const int bells = run.bell_count();
    run.send_key(key::backspace);
    ASSERT_TRUE(one_more_bell(run, bells));
    // Up from the first line rings it too.
    run.send_key(key::up);
    ASSERT_TRUE(one_more_bell(run, bells + 1));
    EXPECT_EQ(answer_with_ok(run).stderr_text, "ab\ncd\n");
}

TEST(EditBox, EmptyFileIsOneEmptyLine) {
    Files files;
    const std::string file = files.write("empty", "");
    Process run = start(edit_args(file), on_terminal());
    ASSERT_TRUE(in_text(run));
    ExitResult result = answer_with_ok(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "\n");

    Process typed = start(edit_args(file), on_terminal());
    ASSERT_TRUE(in_text(typed));
    typed.send_keys({key::text("hi"), key::enter, key::text("there")});
    EXPECT_EQ(answer_with_ok(typed).stderr_text, "hi\nthere\n");
}

// Ten lines in a four-row area.
TEST(EditBox, MovingPastTheShownLinesScrollsTheView) {
    Files files;
    const std::string file = files.write("ten", numbered_lines(10));
    Process run = start(edit_args(file), on_terminal());
    ASSERT_TRUE(in_text(run));
    // Down past the last shown line: the new line comes to the top.
    run.send_keys({key::down, key::down, key::down, key::down});
    ASSERT_TRUE(cursor_at(run, {first_text_row, text_left}));
    EXPECT_TRUE(run.wait_shows(first_text_row - 1, box_left + 2, R"(
┌────^(-)──────────────────────────┐
│line 5                            │
│line 6                            │
│line 7                            │
│line 8                            │
└────v(+)──────────────────80%─────┘
)")) << run.screen_dump();
    // Not so far that less than a page shows at the end.
    run.send_keys({key::down, key::down, key::down, key::down});
    ASSERT_TRUE(cursor_at(run, {first_text_row + 2, text_left}));
    ASSERT_TRUE(run.wait_for_text_at(first_text_row, "│line 7 "));
    EXPECT_TRUE(run.wait_for_text("100%"));
    // Up past the first shown line: that line comes to the top.
    run.send_keys({key::up, key::up, key::up});
    ASSERT_TRUE(cursor_at(run, {first_text_row, text_left}));
    ASSERT_TRUE(run.wait_for_text_at(first_text_row, "│line 6 "));
    // A page back from the top row, then the first line again.
    run.send_key(key::page_up);
    ASSERT_TRUE(run.wait_for_text_at(first_text_row, "│line 2 "));
    run.send_key(key::page_up);
    ASSERT_TRUE(run.wait_for_text_at(first_text_row, "│line 1 "));
    ASSERT_TRUE(cursor_at(run, {first_text_row, text_left}));
    // A page on, here by a click on the down arrow: the line after the
    // page at the top.
    const std::optional<Position> arrow = run.find_text("v(+)");
    ASSERT_TRUE(arrow.has_value()) << run.screen_dump();
    ASSERT_TRUE(run.click(arrow->row, arrow->col + 1));
    ASSERT_TRUE(run.wait_for_text_at(first_text_row, "│line 5 "));
    run.send_keys({key::text("*")});
    EXPECT_EQ(answer_with_ok(run).stderr_text, "line 1\nline 2\nline 3\nline 4\n*line 5\nline 6\nline 7\nline 8\n"
                                                "line 9\nline 10\n");
}

struct button_case {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
    const char* answer;
};

TEST(EditBox, ButtonsGiveTheirExitCodesAndOnlyOkAnswers) {
    Files files;
    const std::string file = files.write("one", "text\n");
    const button_case cases[] = {
        {{}, {key::tab, key::enter}, 0, "text\n"},
        {{}, {key::tab, key::tab, key::enter}, 1, ""},
        {{}, {key::back_tab, key::enter}, 1, ""},
        {{}, {key::tab, key::right, key::enter}, 1, ""},
        {{}, {key::tab, key::tab, key::tab, key::text("!"), key::tab, key::enter}, 0, "!text\n"},  // back to the text
        {{}, {key::tab, key::text("C")}, 1, ""},  // a hot key on the buttons
        {{}, {key::text("C"), key::tab, key::enter}, 0, "Ctext\n"},  // typed in the text
        {{}, {key::tab, key::text(" ")}, 0, "text\n"},
        {{"--last-key"}, {key::tab, key::enter}, 0, "text\n10\n"},  // the key on a line of its own
        {{}, {key::escape}, 255, ""},
        {{}, {key::tab, key::escape}, 255, ""},
        {{"--default-button", "cancel"}, {key::enter}, 1, ""},
        {{"--extra-button"}, {key::tab, key::tab, key::enter}, 3, ""},
        {{"--help-button"}, {key::back_tab, key::enter}, 2, ""},
        {{"--no-cancel"}, {key::tab, key::tab, key::text("x"), key::tab, key::enter}, 0, "xtext\n"},
    };
    for (const button_case& c : cases) {
        const std::vector<std::string> args = edit_args(file, c.options);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("<").has_value(); }, "the box"))
            << joined(args);
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status) << joined(args) << "\n" << run.screen_dump();
        EXPECT_EQ(result.stderr_text, c.answer) << joined(args);
    }
}

TEST(EditBox, ClicksPlaceTheCursorAndPressButtons) {
    Files files;
    const std::string file = files.write("three", "abcdef\nxy\n123456\n");
    Process run = start(edit_args(file), on_terminal());
    ASSERT_TRUE(in_text(run));
    ASSERT_TRUE(run.click(first_text_row + 2, text_left + 3));
    ASSERT_TRUE(cursor_at(run, {first_text_row + 2, text_left + 3}));
    run.send_key(key::text("<"));
    ASSERT_TRUE(run.wait_for_text("123<456"));
    // Right of a line's end the cursor goes to its start, just after its
    // last character to its end; below the last line there is nothing to
    // click.
    ASSERT_TRUE(run.click(first_text_row + 1, text_left + 20));
    ASSERT_TRUE(cursor_at(run, {first_text_row + 1, text_left}));
    ASSERT_TRUE(run.click(first_text_row + 1, text_left + 2));
    ASSERT_TRUE(cursor_at(run, {first_text_row + 1, text_left + 2}));
    const int bells = run.bell_count();
    ASSERT_TRUE(run.click(first_text_row + 3, text_left));
    ASSERT_TRUE(one_more_bell(run, bells));
    // From a button a click in the text gives the keyboard back to it.
    run.send_key(key::tab);
    ASSERT_TRUE(on_ok(run));
    ASSERT_TRUE(run.click(first_text_row, text_left));
    ASSERT_TRUE(cursor_at(run, {first_text_row + 1, text_left + 2}));
    run.send_key(key::text("!"));
    ASSERT_TRUE(run.wait_for_text("xy!"));
    const std::optional<Position> ok = run.find_text("OK");
    ASSERT_TRUE(ok.has_value());
    ASSERT_TRUE(run.click(ok->row, ok->col));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "abcdef\nxy!\n123<456\n");
}

TEST(EditBox, OutputSeparatorFollowsEveryLine) {
    Files files;
    const std::string file = files.write("two", "a b\nc\n");
    Process run = start(edit_args(file, {"--output-separator", "|"}), on_terminal());
    ASSERT_TRUE(in_text(run));
    EXPECT_EQ(answer_with_ok(run).stderr_text, "a b|c|");
}

// A line holds at most --max-input characters: a full one refuses one
// more with the bell. A longer line from the file is cut to the limit when
// a key changes it, not when the cursor only passes through it.
TEST(EditBox, MaxInputLimitsTheEditedLine) {
    Files files;
    const std::string file = files.write("long", "abcdefghij\nxyz\n");
    Process moved = start(edit_args(file, {"--max-input", "5"}), on_terminal());
    ASSERT_TRUE(in_text(moved));
    moved.send_keys({key::right, key::right, key::end, key::home});
    EXPECT_EQ(answer_with_ok(moved).stderr_text, "abcdefghij\nxyz\n");

    Process typed = start(edit_args(file, {"--max-input", "5"}), on_terminal());
    ASSERT_TRUE(in_text(typed));
    int bells = typed.bell_count();
    typed.send_key(key::text("X"));
    ASSERT_TRUE(one_more_bell(typed, bells));
    typed.send_keys({key::down, key::end, key::text("ab")});
    ASSERT_TRUE(typed.wait_for_text("xyzab "));
    bells = typed.bell_count();
    typed.send_key(key::text("c"));
    ASSERT_TRUE(one_more_bell(typed, bells));
    typed.send_keys({key::up, key::home, key::del});
    ASSERT_TRUE(typed.wait_for_text("│bcde "));
    EXPECT_EQ(answer_with_ok(typed).stderr_text, "bcde\nxyzab\n");
}

TEST(EditBox, AResizeKeepsTheTextAndTheCursor) {
    Files files;
    const std::string file = files.write("ten", numbered_lines(10));
    Process run = start(edit_args(file, {}, {"0", "0"}), on_terminal());
    ASSERT_TRUE(run.wait_for_text("line 10"));
    run.send_keys({key::down, key::down, key::end, key::text(" edited")});
    ASSERT_TRUE(run.wait_for_text("line 3 edited"));
    const Position before = run.cursor();
    run.resize({30, 100});
    // The automatic size follows the screen: three quarters of it.
    ASSERT_TRUE(run.wait_until(
        [&](const Process& p) {
            const std::optional<Position> line = p.find_text("line 3 edited");
            return line && p.cursor() != before && p.cursor().row == line->row &&
                   p.cursor().col == line->col + 13;
        },
        "the box laid out again with the cursor after the edit"))
        << run.screen_dump();
    // Down to a shorter line, beyond its end: its start.
    run.send_keys({key::text("!"), key::down, key::text(">")});
    ExitResult result = answer_with_ok(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text,
              "line 1\nline 2\nline 3 edited!\n>line 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\n");
}

TEST(EditBox, ADirectoryOrAMissingFileIsFatal) {
    Files files;
    struct row {
        std::string path;
        std::string message;
    };
    const row rows[] = {
        {files.dir(), "Not a file: " + files.dir()},
        {files.dir() + "/missing", "Not a file: " + files.dir() + "/missing"},
    };
    for (const row& r : rows) {
        Process run = start(edit_args(r.path), on_terminal());
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << r.path;
        EXPECT_NE(result.stderr_text.find(r.message), std::string::npos) << result.stderr_text;
    }
}

TEST(EditBox, AnUnreadableFileIsFatal) {
    Files files;
    std::string file;
    if (geteuid() != 0) {
        file = files.write("secret", "hidden\n");
        ASSERT_EQ(chmod(file.c_str(), 0), 0);
    } else {
        // Root reads every file of mode 0, but a write-only kernel attribute
        // is a regular file that refuses every reader.
        file = "/sys/bus/platform/drivers_probe";
        FILE *probe = fopen(file.c_str(), "r");
        if (probe != nullptr) fclose(probe);
        if (probe != nullptr || access(file.c_str(), F_OK) != 0)
            GTEST_SKIP() << "running as root, and " << file << " is not there to refuse reading";
    }
    Process run = start(edit_args(file), on_terminal());
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_NE(result.stderr_text.find("Cannot open: " + file), std::string::npos) << result.stderr_text;
}

}  // namespace
}  // namespace tavlet::e2e
