// SPDX-License-Identifier: GPL-2.0-only
// The form, password form and mixed form as a script and its user meet
// them: labels and fields at their positions, typing and moving between
// fields and buttons, scrolling, clicks, a resize, and the answer of every
// editable field on stderr with the exit status.
#include "harness.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

// Two editable fields and a display-only one, automatic size.
std::vector<std::string> account_form(std::vector<std::string> options = {}) {
    std::vector<std::string> args = std::move(options);
    for (const char* word : {"--title", "Account", "--form", "Fill in:", "0", "0", "0",
                             "Name:", "1", "1", "Ann", "1", "10", "12", "0",
                             "Town:", "2", "1", "Oslo", "2", "10", "12", "0",
                             "Fixed:", "3", "1", "ro", "3", "10", "0", "0"})
        args.push_back(word);
    return args;
}

// The box of account_form on a 24 x 80 screen.
constexpr int top = 6, left = 24;
constexpr int field_col = left + 12;  // the fields' column: frame, margin, column 10

testing::AssertionResult cursor_at(Process& run, Position at) {
    return run.wait_until([at](const Process& p) { return p.cursor() == at; },
                          "the cursor at " + std::to_string(at.row) + "," + std::to_string(at.col));
}

TEST(Form, ShowsLabelsAndFieldsInAFrameWithTheCursorInTheFirstField) {
    Process run = start(account_form(), on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    EXPECT_TRUE(run.wait_shows(top, left, R"(
┌─────────Account────────────┐
│ Fill in:                   │
│ ┌────────────────────────┐ │
│ │Name:    Ann            │ │
│ │Town:    Oslo           │ │
│ │Fixed:   ro             │ │
│ └────────────────────────┘ │
├────────────────────────────┤
│   <  OK  >  <Cancel>       │
└────────────────────────────┘
)")) << run.screen_dump();
    ASSERT_TRUE(cursor_at(run, {top + 3, field_col}));
    // Labels in the menu box colour; the current field white on blue, the
    // other field white on cyan, both over their whole length; the
    // display-only text cyan on white.
    EXPECT_EQ(run.cell(top + 3, left + 3).fg, color::black);
    EXPECT_EQ(run.cell(top + 3, left + 3).bg, color::white);
    for (int col : {field_col, field_col + 11}) {
        EXPECT_EQ(run.cell(top + 3, col).bg, color::blue) << col;
        EXPECT_EQ(run.cell(top + 4, col).bg, color::cyan) << col;
    }
    EXPECT_EQ(run.cell(top + 5, field_col).fg, color::cyan);
    EXPECT_EQ(run.cell(top + 5, field_col).bg, color::white);
    // No button is selected while a field has the focus.
    EXPECT_EQ(run.cell(top + 8, left + 6).bg, color::white);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "Ann\nOslo\n");
}

struct KeysCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
    const char* answer;
};

// Keys typed into a fresh account form: the exit status and the answer.
TEST(Form, KeysEditFieldsMoveAndPressButtons) {
    const KeysCase cases[] = {
        // Typing goes in at the start; Down and Up move between fields.
        {{}, {key::text("x"), key::down, key::text("y"), key::enter}, 0, "xAnn\nyOslo\n"},
        // Down from the last editable field wraps round to the first one.
        {{}, {key::end, key::backspace, key::down, key::down, key::text("z"), key::enter}, 0, "zAn\nOslo\n"},
        {{}, {key::down, key::up, key::ctrl('u'), key::text("Bo"), key::enter}, 0, "Bo\nOslo\n"},
        // Right and Left move the cursor inside a field.
        {{}, {key::right, key::right, key::text("-"), key::left, key::text("+"), key::enter}, 0, "An+-n\nOslo\n"},
        // Tab goes to the buttons; Enter presses the focused one.
        {{}, {key::tab, key::enter}, 0, "Ann\nOslo\n"},
        {{}, {key::tab, key::tab, key::enter}, 1, ""},
        {{}, {key::back_tab, key::enter}, 1, ""},
        {{}, {key::tab, key::right, key::enter}, 1, ""},
        {{}, {key::tab, key::tab, key::tab, key::text("q"), key::enter}, 0, "qAnn\nOslo\n"},  // back to the field
        {{}, {key::tab, key::text("C")}, 1, ""},  // a hot key on the buttons
        {{}, {key::escape}, 255, ""},
        {{"--default-button", "cancel"}, {key::enter}, 1, ""},
        {{"--extra-button"}, {key::text("!"), key::tab, key::right, key::enter}, 3, "!Ann\nOslo\n"},
        {{"--help-button"}, {key::down, key::back_tab, key::enter}, 2, "HELP Town:"},
        {{"--help-button", "--help-status"}, {key::back_tab, key::enter}, 2, "HELP Name:\nAnn\nOslo\n"},
        {{"--last-key"}, {key::enter}, 0, "Ann\nOslo\n10\n"},
        {{"--help-button", "--last-key"}, {key::back_tab, key::enter}, 2, "HELP Name:"},  // no key after a plain help
        {{"--default-item", "Town:"}, {key::text("#"), key::enter}, 0, "Ann\n#Oslo\n"},
        {{"--output-separator", ";"}, {key::enter}, 0, "Ann;Oslo;"},
        {{"--max-input", "5"}, {key::text("0123456"), key::enter}, 0, "01Ann\nOslo\n"},
    };
    for (const KeysCase& c : cases) {
        const std::vector<std::string> args = account_form(c.options);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(drawn(run, "<Cancel>")) << joined(args);
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor().row >= top + 3; }, "the cursor"));
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status) << joined(args) << "\n" << run.screen_dump();
        EXPECT_EQ(result.stderr_text, c.answer) << joined(args);
    }
}

TEST(Form, APasswordFormHidesWhatIsTypedAndAnswersInClear) {
    Process run = start({"--passwordform", "Log in", "0", "0", "0", "User:", "1", "1", "root", "1", "8", "10", "0",
                         "Word:", "2", "1", "", "2", "8", "10", "0"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(run.wait_for_text("Word:"));
    EXPECT_EQ(run.find_text("root"), std::nullopt) << run.screen_dump();
    // Tab to the OK button once the password is typed.
    run.send_keys({key::down, key::text("s3cret"), key::tab});
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.row_text(p.cursor().row).find("<  OK  >") != std::string::npos; },
                               "the cursor on the buttons"));
    EXPECT_EQ(run.find_text("s3cret"), std::nullopt) << run.screen_dump();
    EXPECT_EQ(run.find_text("*"), std::nullopt) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "root\ns3cret\n");
}

// Type 1 hides, type 2 is read-only but answered, length 0 and negative
// lengths are shown only.
TEST(Form, MixedFieldsHideOrKeepTheirText) {
    Process run = start({"--mixedform", "Mixed", "0", "0", "0",
                         "Pin:", "1", "1", "1234", "1", "8", "6", "0", "1",
                         "Host:", "2", "1", "local", "2", "8", "8", "0", "2",
                         "Note:", "3", "1", "see me", "3", "8", "0", "0", "0",
                         "Cut:", "4", "1", "abcdefgh", "4", "8", "-3", "0", "0",
                         "Port:", "5", "1", "22", "5", "8", "6", "0", "0"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(run.wait_for_text("local"));
    EXPECT_EQ(run.find_text("1234"), std::nullopt) << run.screen_dump();
    EXPECT_TRUE(run.find_text("see me").has_value());
    EXPECT_TRUE(run.find_text("abc ").has_value()) << run.screen_dump();
    EXPECT_EQ(run.find_text("abcd"), std::nullopt);
    // Down from the pin skips the read-only and display-only fields.
    run.send_keys({key::text("9"), key::down, key::text("0"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "91234\nlocal\n022\n");
}

// Six fields, one a row, in a form of three rows.
std::vector<std::string> tall_form() {
    std::vector<std::string> args = {"--form", "Rows", "0", "0", "3"};
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        args.insert(args.end(), {"L" + n + ":", n, "1", "v" + n, n, "5", "6", "0"});
    }
    return args;
}

// A box of a given size keeps it: the form gets the rows left in it.
TEST(Form, ABoxOfAGivenSizeFitsTheFormInside) {
    std::vector<std::string> args = tall_form();
    args[2] = "10";
    args[3] = "40";
    args[4] = "0";
    Process run = start(args, on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    EXPECT_TRUE(run.wait_shows(6, 19, R"(
┌──────────────────────────────────────┐
│ Rows                                 │
│ ┌──────────────────────────────────┐ │
│ │L1: v1                            │ │
│ │L2: v2                            │ │
│ │L3: v3                            │ │
│ └─────v(+)─────────────────50%─────┘ │
├──────────────────────────────────────┤
│       <  OK  >    <Cancel>           │
└──────────────────────────────────────┘
)")) << run.screen_dump();
    run.send_key(key::escape);
    EXPECT_EQ(finish(run).status, 255);
}

// A height given with an automatic width is the box without its form: the
// form's rows come on top, so the form never runs into the buttons.
TEST(Form, AGivenHeightWithAnAutomaticWidthGrowsByTheForm) {
    std::vector<std::string> args = tall_form();
    args[2] = "10";
    Process run = start(args, on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    EXPECT_TRUE(run.wait_shows(5, 24, R"(
┌────────────────────────────┐
│ Rows                       │
│ ┌────────────────────────┐ │
│ │L1: v1                  │ │
│ │L2: v2                  │ │
│ │L3: v3                  │ │
│ └─────v(+)───────50%─────┘ │
│                            │
│                            │
│                            │
├────────────────────────────┤
│   <  OK  >  <Cancel>       │
└────────────────────────────┘
)")) << run.screen_dump();
    run.send_key(key::escape);
    EXPECT_EQ(finish(run).status, 255);
}

TEST(Form, ItemHelpFollowsTheCurrentField) {
    Process run = start({"--item-help", "--form", "Help", "0", "0", "0",
                         "A:", "1", "1", "a", "1", "4", "5", "0", "first help",
                         "B:", "2", "1", "b", "2", "4", "5", "0", "second help"},
                        on_terminal());
    ASSERT_TRUE(run.wait_for_text_at(23, "first help"));
    run.send_key(key::down);
    ASSERT_TRUE(run.wait_for_text_at(23, "second help"));
    run.send_key(key::tab);  // the buttons have no help
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.row_text(23).find("help") == std::string::npos; },
                               "the help line cleared"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "a\nb\n");
}

TEST(Form, ATallFormScrollsToTheCurrentFieldAndRefusesToWrapOffScreen) {
    Process run = start(tall_form(), on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(run.wait_for_text("(+)"));
    EXPECT_EQ(run.find_text("L4:"), std::nullopt);
    const int first_row = run.find_text("L1:")->row;
    // Up from the first field would need a scroll round the end.
    ASSERT_TRUE(beeps(run, key::up));
    run.send_keys({key::down, key::down, key::down});
    ASSERT_TRUE(run.wait_for_text("L4:"));
    ASSERT_TRUE(run.wait_for_text("(-)"));
    EXPECT_EQ(run.find_text("L4:")->row, first_row + 2);
    EXPECT_EQ(run.find_text("L1:"), std::nullopt);
    // Page down: the field on the first row of the next page.
    run.send_key(key::page_down);
    ASSERT_TRUE(run.wait_for_text_at(first_row, "L5:"));
    run.send_keys({key::text("x"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "v1\nv2\nv3\nv4\nxv5\nv6\n");
}

// A page move while a button has the focus changes the current field too,
// and shows it as the current one.
TEST(Form, APageMoveFromTheButtonsShowsTheNewCurrentField) {
    Process run = start(tall_form(), on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(run.wait_for_text("v3"));
    const Position v1 = *run.find_text("v1");
    const Position v3 = *run.find_text("v3");
    run.send_keys({key::down, key::down, key::tab});
    const auto current_is = [](Position on, Position off) {
        return [on, off](const Process& p) {
            return p.cell(on.row, on.col).bg == color::blue && p.cell(off.row, off.col).bg == color::cyan;
        };
    };
    ASSERT_TRUE(run.wait_until(
        [&](const Process& p) { return current_is(v3, v1)(p) && p.row_text(p.cursor().row).find('<') != std::string::npos; },
        "the third field current, the buttons focused"))
        << run.screen_dump();
    // Page up aims at the first shown row: the first field, no scrolling.
    run.send_key(key::page_up);
    ASSERT_TRUE(run.wait_until(current_is(v1, v3), "the first field shown as current")) << run.screen_dump();
    run.send_keys({key::tab, key::tab, key::text("x"), key::enter});  // Cancel, then back to the field
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "xv1\nv2\nv3\nv4\nv5\nv6\n");
}

TEST(Form, TheDefaultItemIsScrolledIntoView) {
    std::vector<std::string> args = tall_form();
    args.insert(args.begin(), {"--default-item", "L5:"});
    Process run = start(args, on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(run.wait_for_text("L5:"));
    EXPECT_EQ(run.find_text("L6:"), std::nullopt);
    const int row = run.find_text("L5:")->row;
    ASSERT_TRUE(run.wait_until([row](const Process& p) { return p.cursor().row == row; }, "the cursor on L5"));
    run.send_keys({key::text("x"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, "v1\nv2\nv3\nv4\nxv5\nv6\n");
}

TEST(Form, AClickOnALabelMakesItsFieldCurrent) {
    Process run = start(account_form(), on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(cursor_at(run, {top + 3, field_col}));
    ASSERT_TRUE(run.click(top + 4, left + 4));
    ASSERT_TRUE(cursor_at(run, {top + 4, field_col}));
    // The display-only field takes no click.
    ASSERT_TRUE(beeps_on_click(run, top + 5, left + 4));
    run.send_keys({key::text("N"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "Ann\nNOslo\n");
}

TEST(Form, AClickOnAButtonAnswersWithIt) {
    Process run = start(account_form(), on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    const Position cancel = *run.find_text("<Cancel>");
    ASSERT_TRUE(run.click(cancel.row, cancel.col + 2));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(Form, AResizeKeepsTheEditedTextAndTheCurrentField) {
    Process run = start(account_form(), on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    run.send_keys({key::down, key::text("New ")});
    ASSERT_TRUE(run.wait_for_text("New Oslo"));
    run.resize({30, 100});
    ASSERT_TRUE(run.wait_until([](const Process& p) {
        const auto at = p.find_text("Account");
        return at.has_value() && at->row > top;
    }, "the box centred on the larger screen"));
    ASSERT_TRUE(run.wait_for_text("New Oslo"));
    run.send_keys({key::text("!"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "Ann\nNew !Oslo\n");  // the cursor stays too
}

TEST(Form, WithoutEditableFieldsTheButtonsHaveTheFocus) {
    Process run = start({"--form", "Read only", "0", "0", "0", "Note:", "1", "1", "look", "1", "8", "0", "0"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "<Cancel>"));
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.row_text(p.cursor().row).find('<') != std::string::npos; },
                               "the cursor on the buttons"));
    run.send_keys({key::tab, key::tab, key::enter});  // OK, Cancel, back to OK
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(Form, TraceNamesTheBoxAndItsArguments) {
    Files files;
    const std::string trace = files.path("trace");
    for (const char* box : {"--form", "--passwordform"}) {
        std::remove(trace.c_str());
        Process run = start({"--trace", trace, box, "m", "0", "0", "0", "A:", "1", "1", "a", "1", "4", "5", "0"},
                            on_terminal());
        ASSERT_TRUE(drawn(run, "<Cancel>"));
        run.send_key(key::enter);
        EXPECT_EQ(finish(run).stderr_text, "a\n");
        const std::string text = Files::read(trace);
        const bool plain = std::string(box) == "--form";
        for (const char* line : {plain ? "# form args:\n" : "# passwordform args:\n", "#       message = m\n",
                                 "#       lheight = 0\n", "#       llength = 1\n", "#       current = 0\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
}

}  // namespace
}  // namespace tavlet::e2e
