// SPDX-License-Identifier: GPL-2.0-only
// What every list box (menu, input menu, checklist, radio list, build list,
// tree view) does alike, one table of boxes run through the same cases: the
// item help under the box, a key bound to the Help button, a button pressed
// by its letter, the trace of the box's arguments, and sizes a script may
// pass by mistake.
#include "harness.h"

#include <ostream>
#include <string>
#include <vector>

namespace tavlet::e2e {
namespace {

// The words an item takes after its tag and text.
enum class Marks { none, state, state_and_depth };

struct Item {
    std::string tag;
    std::string text;
    bool on = false;
    int depth = 0;
    std::string help;  // with --item-help only
};

struct ListBox {
    const char* option;
    Marks marks;
    const char* bindings;  // the name of its binding table in a configuration file
    // Help: the key that goes from the item "one" to the item "two".
    Key to_second;
    // Trace of a box of the items a/x (off) and b/y (on, depth 1):
    std::vector<std::string> trace_options = {};  // put before the box
    std::vector<Key> trace_keys = {};             // end the box
    std::string trace_answer = {};
    std::vector<std::string> trace_lines = {};    // each found in the trace
    // Sizes a script may pass by mistake, for one/First (on) and two/Second:
    std::vector<Key> size_keys = {};              // end the box
    std::string size_answer = {};
    // With --visit-items, the keys that put the focus on OK, and the answer
    // of OK under --last-key:
    std::vector<Key> to_buttons = {key::tab};
    std::string press_answer = {};
    bool help = true;    // the cases of the Help button apply
    bool traced = true;  // the case of the trace applies
};

void PrintTo(const ListBox& box, std::ostream* out) { *out << box.option; }

std::vector<std::string> box_args(const ListBox& box, std::vector<std::string> head, const std::vector<Item>& items) {
    head.insert(head.end() - 4, box.option);  // before the text and the three sizes
    for (const Item& item : items) {
        head.push_back(item.tag);
        head.push_back(item.text);
        if (box.marks != Marks::none) head.push_back(item.on ? "on" : "off");
        if (box.marks == Marks::state_and_depth) head.push_back(std::to_string(item.depth));
        if (!item.help.empty()) head.push_back(item.help);
    }
    return head;
}

const Key space = key::text(" ");

const ListBox boxes[] = {
    {.option = "--menu", .marks = Marks::none, .bindings = "menubox", .to_second = key::down,
     .trace_keys = {key::down, key::enter}, .trace_answer = "b",
     .trace_lines = {"# menubox args:\n", "#       llength = 2\n", "#        rename = 0\n", "#       current = 1\n"},
     .size_keys = {key::ctrl('d')}, .size_answer = "one", .press_answer = "one 10"},
    {.option = "--inputmenu", .marks = Marks::none, .bindings = "menubox", .to_second = key::down,
     .size_keys = {key::ctrl('d')}, .size_answer = "one", .press_answer = "one 10", .help = false,
     .traced = false},
    {.option = "--checklist", .marks = Marks::state, .bindings = "checklist", .to_second = key::down,
     .trace_keys = {key::enter}, .trace_answer = "b",
     .trace_lines = {"# checklist args:\n", "#       llength = 2\n", "#        states = <NULL>\n", "#          flag = 1\n"},
     .size_keys = {space, key::end, space, key::ctrl('d')}, .size_answer = "two", .press_answer = "one 10"},
    {.option = "--radiolist", .marks = Marks::state, .bindings = "radiolist", .to_second = key::down,
     .trace_keys = {key::enter}, .trace_answer = "b",
     .trace_lines = {"# radiolist args:\n", "#       llength = 2\n", "#        states = <NULL>\n", "#          flag = 0\n"},
     .size_keys = {space, key::end, space, key::ctrl('d')}, .size_answer = "two", .press_answer = "one 10"},
    // The item "two" is on, in the other column.
    {.option = "--buildlist", .marks = Marks::state, .bindings = "buildlist", .to_second = key::text("$"),
     .trace_options = {"--reorder"}, .trace_keys = {space, key::enter}, .trace_answer = "b a",
     .trace_lines = {"# buildlist args:\n", "#       llength = 2\n", "#         order = 1\n", "# cur_item 0, new_choice:0\n"},
     .size_keys = {space, key::text("$"), key::end, key::page_down, key::ctrl('d')}, .size_answer = "one two",
     .to_buttons = {key::tab, key::tab}, .press_answer = "two 10 "},
    {.option = "--treeview", .marks = Marks::state_and_depth, .bindings = "treeview", .to_second = key::down,
     .trace_keys = {key::enter}, .trace_answer = "b",
     .trace_lines = {"# treeview args:\n", "#       llength = 2\n", "#          flag = 0\n"},
     .size_keys = {space, key::end, space, key::ctrl('d')}, .size_answer = "two", .press_answer = "one 10 "},
};

std::vector<ListBox> boxes_where(bool ListBox::*applies) {
    std::vector<ListBox> chosen;
    for (const ListBox& box : boxes)
        if (box.*applies) chosen.push_back(box);
    return chosen;
}

std::string name_of(const testing::TestParamInfo<ListBox>& info) {
    std::string name;
    for (const char* c = info.param.option; *c != '\0'; ++c)
        if (*c != '-') name += *c;
    return name;
}

class ListBoxHelp : public testing::TestWithParam<ListBox> {};
class ListBoxTrace : public testing::TestWithParam<ListBox> {};
class ListBoxSizes : public testing::TestWithParam<ListBox> {};
class ListBoxPress : public testing::TestWithParam<ListBox> {};

// The two items "one" and "two" (with their help texts under --item-help)
// as the box takes them; "two" is the one started on in the build list, so
// that both columns have an item.
std::vector<std::string> help_args(const ListBox& box, std::vector<std::string> head, bool item_help) {
    const bool two_on = std::string(box.option) == "--buildlist";
    if (item_help) head.push_back("--item-help");
    head.insert(head.end(), {"m", "0", "0", "0"});
    return box_args(box, head,
                    {{"one", "First", !two_on, 0, item_help ? "help for one" : ""},
                     {"two", "Second", two_on, 1, item_help ? "help for two" : ""}});
}

// The current item's help stands on the last row and follows the item; the
// Help button answers the help text, or with --help-tags the tag.
TEST_P(ListBoxHelp, ItemHelpFollowsTheCurrentItemAndAnswersItsTextOrTag) {
    const ListBox& box = GetParam();
    for (const bool tags : {false, true}) {
        std::vector<std::string> head = {"--help-button"};
        if (tags) head.push_back("--help-tags");
        Process run = start(help_args(box, head, true), on_terminal().with_env("TAVLET_ITEM_HELP", "4"));
        ASSERT_TRUE(drawn(run, "Second"));
        EXPECT_TRUE(run.wait_for_text_at(23, " help for one"));
        run.send_key(box.to_second);
        ASSERT_TRUE(run.wait_for_text_at(23, " help for two")) << run.screen_dump();
        run.send_keys({key::back_tab, key::enter});
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 4) << tags;
        EXPECT_EQ(result.stderr_text, tags ? "HELP two" : "HELP help for two");
    }
}

// A key the configuration file binds to a button's action presses that
// button, also under --no-ok.
TEST_P(ListBoxHelp, KeyBoundToAButtonPressesIt) {
    const ListBox& box = GetParam();
    Files files;
    const std::string rc = files.write("rc", std::string("bindkey ") + box.bindings + " F5 HELP\n");
    for (const bool no_ok : {false, true}) {
        std::vector<std::string> head = {"--help-button"};
        if (no_ok) head.push_back("--no-ok");
        Process run = start(help_args(box, head, false), on_terminal().with_env("TAVLETRC", rc));
        ASSERT_TRUE(drawn(run, "Second"));
        run.send_keys({box.to_second, key::f(5)});
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 2) << no_ok;
        EXPECT_EQ(result.stderr_text, "HELP two") << no_ok;
    }
}

// With --visit-items and a button focused, a button's letter presses that
// button as Enter does: the trace shows the letter read and then Enter, and
// Enter is the last key --last-key adds to the answer.
TEST_P(ListBoxPress, AButtonsLetterPressesItAsEnter) {
    const ListBox& box = GetParam();
    struct Case {
        const char* letter;
        int status;
        std::string answer;
        const char* letter_line;
    };
    const Case cases[] = {
        {"o", 0, box.press_answer, "chr o (ch=0x6f, fkey=0)\n"},
        {"c", 1, "", "chr c (ch=0x63, fkey=0)\n"},
    };
    for (const Case& c : cases) {
        Files files;
        const std::string trace = files.path("trace");
        Process run = start(help_args(box, {"--trace", trace, "--visit-items", "--last-key"}, false), on_terminal());
        ASSERT_TRUE(drawn(run, "Cancel"));
        for (const Key& k : box.to_buttons) run.send_key(k);
        run.send_key(key::text(c.letter));
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status) << c.letter;
        EXPECT_EQ(result.stderr_text, c.answer) << c.letter;
        const std::string text = Files::read(trace);
        const size_t letter = text.find(c.letter_line);
        ASSERT_NE(letter, std::string::npos) << c.letter << "\n" << text;
        // The next key is Enter, and no key is read after it.
        const std::string enter = "chr TVLK_ENTER (ch=0x21d, fkey=541)\n";
        const size_t next = text.find("chr ", letter + 1);
        EXPECT_EQ(text.compare(next, enter.size(), enter), 0) << c.letter << "\n" << text;
        EXPECT_EQ(text.find("chr ", next + 1), std::string::npos) << c.letter << "\n" << text;
        if (c.status == 0) {
            EXPECT_NE(text.find("# tvl_add_last_key(10)\n"), std::string::npos) << text;
        }
    }
}

// The trace names the box and its arguments.
TEST_P(ListBoxTrace, NamesTheBoxAndItsArguments) {
    const ListBox& box = GetParam();
    Files files;
    const std::string trace = files.path("trace");
    std::vector<std::string> head = {"--trace", trace};
    head.insert(head.end(), box.trace_options.begin(), box.trace_options.end());
    head.insert(head.end(), {"m", "0", "0", "0"});
    Process run = start(box_args(box, head, {{"a", "x", false, 0, ""}, {"b", "y", true, 1, ""}}), on_terminal());
    ASSERT_TRUE(drawn(run, "y"));
    for (const Key& k : box.trace_keys) run.send_key(k);
    EXPECT_EQ(finish(run).stderr_text, box.trace_answer);
    const std::string text = Files::read(trace);
    std::vector<std::string> lines = {"#       message = m\n", "#       lheight = 0\n"};
    lines.insert(lines.end(), box.trace_lines.begin(), box.trace_lines.end());
    for (const std::string& line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// Sizes a script may pass by mistake: the box still comes up and answers.
TEST_P(ListBoxSizes, OutOfRangeSizesNeverCrash) {
    const ListBox& box = GetParam();
    const std::vector<std::string> sizes[] = {
        {"1", "1", "1"}, {"3", "0", "0"}, {"0", "3", "0"}, {"-1", "-1", "0"}, {"99999", "99999", "99999"},
        {"0", "0", "-5"}, {"5", "10", "1"}, {"8", "12", "2"},
    };
    for (const auto& size : sizes) {
        const std::vector<std::string> args = box_args(
            box, {"a prompt that wraps over a few rows", size[0], size[1], size[2]},
            {{"one", "First", true, 0, ""}, {"two", "Second", false, 0, ""}});
        Process run = start(args, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text(">").has_value(); }, "the box drawn"))
            << joined(args);
        for (const Key& k : box.size_keys) run.send_key(k);
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 0) << joined(args) << "\n" << result;
        EXPECT_EQ(result.stderr_text, box.size_answer) << joined(args);
        EXPECT_EQ(run.terminal_restored(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ListBoxHelp, testing::ValuesIn(boxes_where(&ListBox::help)), name_of);
INSTANTIATE_TEST_SUITE_P(Boxes, ListBoxTrace, testing::ValuesIn(boxes_where(&ListBox::traced)), name_of);
INSTANTIATE_TEST_SUITE_P(Boxes, ListBoxSizes, testing::ValuesIn(boxes), name_of);
INSTANTIATE_TEST_SUITE_P(Boxes, ListBoxPress, testing::ValuesIn(boxes), name_of);

}  // namespace
}  // namespace tavlet::e2e
