// SPDX-License-Identifier: GPL-2.0-only
// The input and password boxes as a user and a script meet them: the box
// and its entry field, typing and the editing keys, hidden passwords, the
// buttons' exit codes, clicks, a resize while editing, and the answer on
// stderr or another descriptor.
#include "harness.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace tavlet::e2e {
namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The cursor is in the entry field: its row starts inside the entry frame,
// whose top edge is the row above.
bool cursor_in_field(const Process& p) {
    const Position at = p.cursor();
    return at.row > 0 && contains(p.row_text(at.row - 1), "│ ┌") && contains(p.row_text(at.row), "│ │") &&
           p.find_text(">").has_value();
}

testing::AssertionResult field_ready(Process& run) { return run.wait_until(cursor_in_field, "the cursor in the entry field"); }

testing::AssertionResult on_buttons(Process& run) {
    return run.wait_until([](const Process& p) { return contains(p.row_text(p.cursor().row), "<"); },
                          "the cursor on a button");
}

TEST(InputBox, LooksLikeAPromptOverASunkenFieldAndTheButtons) {
    Files files;
    const std::string rc = files.write("rc", "inputbox_color = (YELLOW,GREEN,OFF)\n"
                                             "border_color = (CYAN,WHITE,OFF)\n"
                                             "border2_color = (RED,WHITE,OFF)\n");
    Process run = start({"--title", "Name", "--inputbox", "Your name:", "0", "0", "init"},
                        on_terminal().with_env("TAVLETRC", rc));
    ASSERT_TRUE(field_ready(run));
    EXPECT_TRUE(run.wait_shows(7, 24, R"(
┌───────────Name─────────────┐
│ Your name:                 │
│ ┌────────────────────────┐ │
│ │init                    │ │
│ └────────────────────────┘ │
├────────────────────────────┤
│   <  OK  >  <Cancel>       │
└────────────────────────────┘
)")) << run.screen_dump();
    EXPECT_EQ(run.cursor(), (Position{10, 31}));  // after the initial text
    // The field in the input box colour, also its blanks; the entry frame
    // dark at the top and left, bright at the bottom and right.
    for (int col : {27, 31, 50}) {
        EXPECT_EQ(run.cell(10, col).fg, color::yellow) << col;
        EXPECT_EQ(run.cell(10, col).bg, color::green) << col;
    }
    EXPECT_EQ(run.cell(9, 26).fg, color::red);
    EXPECT_EQ(run.cell(9, 40).fg, color::red);
    EXPECT_EQ(run.cell(10, 26).fg, color::red);
    EXPECT_EQ(run.cell(11, 40).fg, color::cyan);
    EXPECT_EQ(run.cell(10, 51).fg, color::cyan);
    // While the field has the keyboard no button is selected.
    EXPECT_EQ(run.cell(13, 28).bg, color::white);
    EXPECT_EQ(run.cell(13, 36).bg, color::white);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "init");
}

struct EditCase {
    const char* init;
    std::vector<Key> keys;
    const char* answer;
};

// Typing and the editing keys, each followed by Enter: the answer is the
// field's text.
TEST(InputBox, TypingAndEditingKeysMakeTheAnswer) {
    const EditCase cases[] = {
        {nullptr, {key::text("hello world")}, "hello world"},
        {"abc", {key::backspace}, "ab"},
        {"abc", {key::left, key::left, key::text("X")}, "aXbc"},
        {"abc", {key::left, key::left, key::backspace}, "bc"},
        {"abc", {key::home, key::text("X")}, "Xabc"},
        {"abc", {key::home, key::end, key::text("X")}, "abcX"},
        {"abc", {key::home, key::right, key::text("X")}, "aXbc"},
        {"abc", {key::home, key::del}, "bc"},
        {"abc", {key::del}, "ab"},  // at the end the last character goes
        {"abc", {key::ctrl('u'), key::text("z")}, "z"},
        {"abc", {key::home, key::backspace, key::left, key::text("<")}, "<abc"},  // nothing left of the start
        {"a b", {key::text(";$x")}, "a b;$x"},  // written as typed, unquoted
    };
    for (const EditCase& c : cases) {
        std::vector<std::string> args = {"--inputbox", "Edit:", "0", "0"};
        if (c.init != nullptr) args.push_back(c.init);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(field_ready(run)) << joined(args);
        for (const Key& k : c.keys) run.send_key(k);
        run.send_key(key::enter);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << joined(args);
        EXPECT_EQ(result.stderr_text, c.answer) << joined(args) << "\n" << run.screen_dump();
    }
}

TEST(InputBox, ATextWiderThanTheFieldScrollsWithTheCursor) {
    const std::string text = "0123456789abcdefghijABCDEFGHIJ0123456789";
    Process run = start({"--inputbox", "Long:", "0", "30", text}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    // The field is 24 columns: the end shows the last 23 characters and the
    // cursor after them.
    const Position end = run.cursor();
    EXPECT_TRUE(contains(run.row_text(end.row), "│ │hijABCDEFGHIJ0123456789 │ │")) << run.screen_dump();
    run.send_key(key::home);
    ASSERT_TRUE(run.wait_for_text("│0123456789abcdefghijABCD│")) << run.screen_dump();
    EXPECT_EQ(run.cursor(), (Position{end.row, end.col - 23}));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, text);
}

TEST(InputBox, MaxInputRefusesOneCharacterMoreWithTheBell) {
    Process run = start({"--max-input", "3", "--inputbox", "Short:", "0", "0", "ab"}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    const int bells = run.bell_count();
    run.send_key(key::text("cd"));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.bell_count() == bells + 1; }, "one bell"));
    ASSERT_TRUE(run.wait_for_text("│abc ")) << run.screen_dump();
    run.send_keys({key::backspace, key::text("Z"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "abZ");
}

// The field is the answer text itself, so it must have room for the whole
// limit: the default 2048 characters, or a larger --max-input.
TEST(InputBox, AFieldHoldsItsWholeLimit) {
    struct row {
        std::vector<std::string> options;
        size_t init_length;
        size_t answer_length;
    };
    const row rows[] = {
        {{}, 2046, 2048},
        {{"--max-input", "2600"}, 2500, 2503},
    };
    for (const row& r : rows) {
        std::vector<std::string> args = r.options;
        for (const char* word : {"--inputbox", "Long:", "0", "0"}) args.emplace_back(word);
        args.push_back(std::string(r.init_length, 'a'));
        Process run = start(args, on_terminal());
        ASSERT_TRUE(field_ready(run)) << joined(r.options);
        run.send_keys({key::text("xyz"), key::enter});
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.stderr_text, std::string(r.init_length, 'a') + std::string("xyz").substr(0, r.answer_length - r.init_length))
            << joined(r.options);
    }
}

TEST(PasswordBox, TypingShowsNothingAndTheCursorStaysPut) {
    Process run = start({"--passwordbox", "Password:", "0", "0", "hunter2"}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    const Position start_of_field = run.cursor();
    run.send_key(key::text("secret"));
    run.send_key(key::tab);
    ASSERT_TRUE(on_buttons(run));
    EXPECT_FALSE(run.find_text("hunter").has_value()) << run.screen_dump();
    EXPECT_FALSE(run.find_text("secret").has_value());
    EXPECT_FALSE(run.find_text("*").has_value());
    run.send_key(key::back_tab);
    ASSERT_TRUE(field_ready(run));
    EXPECT_EQ(run.cursor(), start_of_field);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "hunter2secret");
}

TEST(PasswordBox, InsecureShowsAnAsteriskForEachCharacter) {
    Process run = start({"--insecure", "--passwordbox", "Password:", "0", "0", "ab"}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    ASSERT_TRUE(run.wait_for_text("│** ")) << run.screen_dump();
    const Position before = run.cursor();
    run.send_key(key::text("cde"));
    ASSERT_TRUE(run.wait_for_text("│***** ")) << run.screen_dump();
    EXPECT_EQ(run.cursor(), (Position{before.row, before.col + 3}));
    EXPECT_FALSE(run.find_text("cde").has_value());
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).stderr_text, "abcde");
}

struct ButtonCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
    const char* answer;  // written for OK, Help and Extra only
};

// Focus moves around field, OK, Cancel (and Extra, Help when shown); the
// keys that end the box give the focused button's exit code.
TEST(InputBox, ButtonsAndKeysGiveTheirExitCodes) {
    const ButtonCase cases[] = {
        {{}, {key::enter}, 0, "init"},
        {{}, {key::escape}, 255, ""},
        {{}, {key::tab, key::enter}, 0, "init"},
        {{}, {key::tab, key::tab, key::enter}, 1, ""},
        {{}, {key::tab, key::tab, key::tab, key::text("x"), key::enter}, 0, "initx"},  // around to the field
        {{}, {key::back_tab, key::enter}, 1, ""},
        {{}, {key::up, key::enter}, 1, ""},
        {{}, {key::down, key::enter}, 0, "init"},
        {{}, {key::tab, key::right, key::enter}, 1, ""},
        {{}, {key::tab, key::text("C")}, 1, ""},                // the Cancel hot key on a button
        {{}, {key::text("C"), key::enter}, 0, "initC"},          // in the field it is typed
        {{}, {key::tab, key::text(" ")}, 0, "init"},
        {{}, {key::tab, key::tab, key::ctrl('d')}, 1, ""},
        {{}, {key::ctrl('d'), key::enter}, 0, "init"},          // no use in the field
        {{"--help-button"}, {key::tab, key::tab, key::tab, key::enter}, 2, "init"},
        {{"--help-button"}, {key::tab, key::text("h")}, 2, "init"},
        {{"--extra-button"}, {key::tab, key::tab, key::enter}, 3, "init"},
        {{"--extra-button"}, {key::tab, key::tab, key::tab, key::enter}, 1, ""},
        {{"--default-button", "cancel"}, {key::enter}, 1, ""},
        {{"--default-button", "ok"}, {key::text("x"), key::enter}, 0, "init"},  // x: no button's key
        {{"--cancel-label", "Back"}, {key::tab, key::text("b")}, 1, ""},
        {{"--no-cancel"}, {key::tab, key::tab, key::text("!"), key::enter}, 0, "init!"},
    };
    for (const ButtonCase& c : cases) {
        std::vector<std::string> args = c.options;
        for (const char* word : {"--inputbox", "Question", "0", "0", "init"}) args.emplace_back(word);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(run.wait_until(
            [](const Process& p) { return cursor_in_field(p) || contains(p.row_text(p.cursor().row), "<"); },
            "the box reading keys"))
            << joined(args);
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status) << joined(args) << "\n" << run.screen_dump();
        EXPECT_EQ(result.stderr_text, c.answer) << joined(args);
    }
}

TEST(InputBox, ClicksOnTheEntryFrameAndTheButtons) {
    Process run = start({"--inputbox", "Click:", "0", "0", "ab"}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    const Position field = run.cursor();
    // In the field a click on it has no use.
    int bells = run.bell_count();
    ASSERT_TRUE(run.click(field.row, field.col - 1));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.bell_count() == bells + 1; }, "a bell"));
    // From a button, a click on the entry frame gives the keyboard back to the field.
    run.send_key(key::tab);
    ASSERT_TRUE(on_buttons(run));
    ASSERT_TRUE(run.click(field.row + 1, field.col));
    ASSERT_TRUE(field_ready(run));
    run.send_key(key::text("c"));
    ASSERT_TRUE(run.wait_for_text("│abc ")) << run.screen_dump();
    const std::optional<Position> cancel = run.find_text("<Cancel>");
    ASSERT_TRUE(cancel.has_value());
    ASSERT_TRUE(run.click(cancel->row, cancel->col + 2));
    EXPECT_EQ(finish(run).status, 1);

    Process ok = start({"--inputbox", "Click:", "0", "0", "ab"}, on_terminal());
    ASSERT_TRUE(field_ready(ok));
    const std::optional<Position> button = ok.find_text("OK");
    ASSERT_TRUE(button.has_value());
    ASSERT_TRUE(ok.click(button->row, button->col));
    ExitResult result = finish(ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "ab");
}

TEST(InputBox, AResizeWhileEditingKeepsTheText) {
    Process run = start({"--inputbox", "Resize me", "0", "0", "start"}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    run.send_key(key::text("ed"));
    ASSERT_TRUE(run.wait_for_text("│started "));
    const Position before = run.cursor();
    run.resize({30, 100});
    ASSERT_TRUE(run.wait_until(
        [&](const Process& p) { return cursor_in_field(p) && p.cursor().row != before.row && p.find_text("│started "); },
        "the box laid out again on the larger screen"))
        << run.screen_dump();
    // An 8-row box at row (30 - 1 - 8) / 2: its field is on row 13.
    EXPECT_EQ(run.cursor().row, 13) << run.screen_dump();
    EXPECT_EQ(run.find_text("Resize me")->row, 11);
    run.send_keys({key::text("!"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "started!");
}

// The help text shown over the box has no answer of its own: with
// --last-key it must not add its key to the text the field is editing.
TEST(InputBox, TheHelpTextLeavesTheFieldAndTheAnswerAlone) {
    Files files;
    const std::string help = files.write("help", "Type your name.\n");
    Process run = start({"--last-key", "--hfile", help, "--inputbox", "Name:", "0", "0", "init"}, on_terminal());
    ASSERT_TRUE(field_ready(run));
    run.send_key(key::f(1));
    ASSERT_TRUE(run.wait_for_text("Type your name.")) << run.screen_dump();
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("Type your name.") && cursor_in_field(p); },
                               "the input box again"))
        << run.screen_dump();
    run.send_key(key::text("Z"));
    ASSERT_TRUE(run.wait_for_text("│initZ ")) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "initZ10 ");  // the field, then the Enter that ended the box
}

TEST(InputBox, OutputFdReceivesTheAnswerInsteadOfStderr) {
    Process run = start({"--output-fd", "5", "--inputbox", "To fd:", "0", "0", "abc"}, on_terminal().with_captured_fd(5));
    ASSERT_TRUE(field_ready(run));
    run.send_keys({key::text("d"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(run.fd_text(5), "abcd");
    EXPECT_EQ(result.stderr_text, "");
}

}  // namespace
}  // namespace tavlet::e2e
