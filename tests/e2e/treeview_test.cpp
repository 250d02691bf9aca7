// SPDX-License-Identifier: GPL-2.0-only
// The tree view as a script and its user meet it: the tree lines and the
// selection mark on the screen, the keys and clicks that move and select,
// the answer on stderr and the exit status.
#include "harness.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tavlet::e2e {
namespace {

// A small file system: the tags are paths, the texts the names shown.
// /etc and /usr start on.
std::vector<std::string> tree(std::vector<std::string> options = {},
                              std::vector<std::string> states = {"off", "on", "off", "on", "off", "off"}) {
    std::vector<std::string> args = std::move(options);
    for (const char* word : {"--title", "Tree", "--treeview", "Pick one", "0", "0", "0"}) args.push_back(word);
    const char* nodes[][3] = {{"/", "root", "0"},     {"/etc", "etc", "1"},     {"/etc/init.d", "init.d", "2"},
                              {"/usr", "usr", "1"},   {"/usr/bin", "bin", "2"}, {"/var", "var", "1"}};
    for (int i = 0; i < 6; ++i) {
        args.push_back(nodes[i][0]);
        args.push_back(nodes[i][1]);
        args.push_back(states[i]);
        args.push_back(nodes[i][2]);
    }
    return args;
}

const std::vector<std::string> all_off(6, "off");

// Where tree() puts things on a 24 x 80 screen: the mark's character, and
// the first column of the tree (a depth 0 text, or the first line).
constexpr int top_row = 7;
constexpr int mark_col = 31;
constexpr int tree_col = 34;

// init.d, two levels deep, as the current row: its text and its colours.
testing::AssertionResult init_d_current(const Process& run) {
    if (auto text = run.shows(top_row + 2, tree_col, "│  │  init.d"); !text) return text;
    return shows_colours(run, top_row + 2, mark_col, "W  WBBWBBRYYYYY", list_colours);
}

TEST(TreeView, DrawsEachDepthLevelAsALineAndTwoBlanks) {
    Process run = start(tree(), on_terminal());
    ASSERT_TRUE(drawn(run, "init.d"));
    EXPECT_TRUE(run.wait_shows(4, 23, R"(
┌───────────Tree──────────────┐
│ Pick one                    │
│┌───────────────────────────┐│
││     ( ) root              ││
││     (*) │  etc            ││
││     ( ) │  │  init.d      ││
││     ( ) │  usr            ││
││     ( ) │  │  bin         ││
││     ( ) │  var            ││
││                           ││
││                           ││
│└───────────────────────────┘│
├─────────────────────────────┤
│     <  OK  >   <Cancel>     │
└─────────────────────────────┘
)")) << run.screen_dump();
    // The current row: mark white on blue, text yellow on blue with a red
    // first letter, the tree lines white on blue and the blanks after them
    // blue. Other rows are black on white with a blue text.
    EXPECT_TRUE(shows_colours(run, top_row, mark_col, R"(
W  RYYY
k  kwwrbb
k  kwwkwwrbbbbb
)", list_colours));
    run.send_keys({key::down, key::down});
    ASSERT_TRUE(run.wait_until(init_d_current, "init.d current"));
    EXPECT_TRUE(shows_colours(run, top_row, mark_col, "k  rbbb", list_colours));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "/etc");
}

TEST(TreeView, SpaceMovesTheOneSelection) {
    // Of the items started on only the first is selected.
    Process run = start(tree(), on_terminal());
    ASSERT_TRUE(drawn(run, "init.d"));
    EXPECT_TRUE(run.wait_shows(8, 30, R"(
(*) │  etc
( ) │  │  init.d
( ) │  usr
)")) << run.screen_dump();
    run.send_keys({key::down, key::down, key::down, key::text(" ")});
    ASSERT_TRUE(run.wait_shows(8, 30, R"(
( ) │  etc
( ) │  │  init.d
(*) │  usr
)")) << run.screen_dump();
    // Space on the selected item keeps it selected.
    run.send_keys({key::text(" "), key::up});
    ASSERT_TRUE(run.wait_until(init_d_current, "init.d current"));
    EXPECT_TRUE(run.find_text("(*) │  usr").has_value()) << run.screen_dump();
    // A click on a row moves there and selects it.
    ASSERT_TRUE(run.click(top_row, tree_col + 1));
    // The page is drawn again whole: wait for all of it, not its first row.
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) {
            return p.find_text("(*) root") && p.find_text("( ) │  usr") && shows_colours(p, top_row, mark_col, "W  RYYY", list_colours);
        },
        "root selected and current, usr no longer selected"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "/");
}

struct AnswerCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
    std::string answer;
};

// "/etc" starts selected; "two words" has a blank in its tag.
TEST(TreeView, AnswerIsTheSelectedTag) {
    const AnswerCase cases[] = {
        {{}, {key::enter}, 0, "/etc"},
        {{}, {key::down, key::down, key::text(" "), key::enter}, 0, "two words"},
        {{"--quoted"}, {key::down, key::down, key::text(" "), key::enter}, 0, "\"two words\""},
        {{"--separate-output"}, {key::enter}, 0, "/etc"},
        {{"--output-separator", ","}, {key::enter}, 0, ",/etc"},
        // The key's number is followed by a separator too.
        {{"--last-key"}, {key::enter}, 0, "/etc 10 "},
        {{"--last-key", "--separate-output"}, {key::enter}, 0, "/etc\n10\n"},
        {{"--extra-button"}, {key::tab, key::enter}, 3, "/etc"},
        {{"--help-button"}, {key::down, key::down, key::back_tab, key::enter}, 2, "HELP two words"},
        {{"--help-button", "--help-status"}, {key::down, key::down, key::back_tab, key::enter}, 2,
         "HELP \"two words\" /etc"},
        // One separator between the help text and the selected tag.
        {{"--help-button", "--help-status", "--separate-output"}, {key::back_tab, key::enter}, 2, "HELP /\n/etc"},
        {{}, {key::tab, key::enter}, 1, ""},
        {{}, {key::escape}, 255, ""},
        {{"--no-ok"}, {key::down, key::enter}, 0, "/etc"},
        {{"--no-ok"}, {key::ctrl('d')}, 1, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        for (const char* word : {"--treeview", "Choose", "0", "0", "0", "/", "Root", "off", "0", "/etc", "Etc", "on",
                                 "1", "two words", "Two", "off", "1"})
            args.push_back(word);
        const KeysRun run = run_keys(args, c.keys, "Two");
        EXPECT_EQ(run.result.status, c.status) << joined(args) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(args);
    }
}

// Moves, then space selects the item reached: the answer names it.
TEST(TreeView, KeysMoveTheCurrentItem) {
    const AnswerCase cases[] = {
        {{}, {key::end}, 0, "/var"},
        {{}, {key::end, key::home}, 0, "/"},
        {{}, {key::text("+"), key::text("+"), key::text("-")}, 0, "/etc"},
        {{}, {key::page_down}, 0, "/var"},
        // Letters search the texts shown, not the tags.
        {{}, {key::text("i")}, 0, "/etc/init.d"},
        {{}, {key::text("U")}, 0, "/usr"},
        {{}, {key::text("3")}, 0, "/etc/init.d"},
        {{"--default-item", "/usr/bin"}, {}, 0, "/usr/bin"},
    };
    for (const auto& c : cases) {
        std::vector<Key> keys = c.keys;
        keys.insert(keys.end(), {key::text(" "), key::enter});
        const KeysRun run = run_keys(tree(c.options, all_off), keys, "init.d");
        EXPECT_EQ(run.result.status, c.status) << joined(c.options) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(c.options);
    }
}

TEST(TreeView, LettersAndDigitsThatMatchNothingBeep) {
    // "/" starts every tag, but the tags are not what is shown.
    for (const char* typed : {"9", "0", "z", "/"}) {
        Process run = start(tree({}, all_off), on_terminal());
        ASSERT_TRUE(drawn(run, "init.d"));
        ASSERT_TRUE(beeps(run, key::text(typed))) << typed;
        run.send_keys({key::text(" "), key::enter});
        EXPECT_EQ(finish(run).stderr_text, "/") << typed;
    }
}

TEST(TreeView, VisitItemsPutsTheCursorOnTheCurrentMark) {
    Process run = start(tree({"--visit-items"}), on_terminal());
    ASSERT_TRUE(drawn(run, "init.d"));
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{top_row, mark_col}; },
                               "cursor on root"));
    run.send_key(key::down);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{top_row + 1, mark_col}; },
                               "cursor on etc"));
    run.send_keys({key::tab, key::tab, key::text("c")});  // on Cancel: a button letter presses it
    EXPECT_EQ(finish(run).status, 1);
}

TEST(TreeView, WithoutItemTextsTheTreeShowsTheTags) {
    Process run = start({"--no-items", "--treeview", "m", "0", "0", "0", "alpha", "off", "0", "beta", "on", "1",
                         "gamma", "off", "2"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "gamma"));
    EXPECT_TRUE(run.find_text("( ) alpha").has_value()) << run.screen_dump();
    EXPECT_TRUE(run.find_text("(*) │  beta").has_value()) << run.screen_dump();
    EXPECT_TRUE(run.find_text("( ) │  │  gamma").has_value()) << run.screen_dump();
    // The tags' letters are the hot keys.
    run.send_keys({key::text("g"), key::text(" ")});
    ASSERT_TRUE(run.wait_for_text("(*) │  │  gamma")) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "gamma");
}

TEST(TreeView, ButtonsAnswerClicksAndCancel) {
    Process run = start(tree(), on_terminal());
    ASSERT_TRUE(drawn(run, "init.d"));
    const auto cancel = run.find_text("<Cancel>");
    ASSERT_TRUE(cancel.has_value()) << run.screen_dump();
    ASSERT_TRUE(run.click(cancel->row, cancel->col + 2));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.stderr_text, "");

    // Under the last item the list has rows but nothing to select.
    Process below = start(tree(), on_terminal());
    ASSERT_TRUE(drawn(below, "init.d"));
    ASSERT_TRUE(beeps_on_click(below, top_row + 7, tree_col));
    const auto ok = below.find_text("<  OK  >");
    ASSERT_TRUE(ok.has_value()) << below.screen_dump();
    ASSERT_TRUE(below.click(ok->row, ok->col + 3));
    ExitResult answered = finish(below);
    EXPECT_EQ(answered.status, 0);
    EXPECT_EQ(answered.stderr_text, "/etc");
}

TEST(TreeView, ResizeKeepsTheCurrentItemAndTheSelection) {
    Process run = start(tree({}, all_off), on_terminal());
    ASSERT_TRUE(drawn(run, "init.d"));
    run.send_keys({key::down, key::down, key::text(" ")});
    ASSERT_TRUE(run.wait_for_text("(*) │  │  init.d")) << run.screen_dump();
    run.resize({30, 100});
    // Fitted again and centred on the larger screen.
    ASSERT_TRUE(run.wait_until([](const Process& p) {
        auto at = p.find_text("(*) │  │  init.d");
        return at.has_value() && at->col > mark_col && at->row > top_row + 2 &&
               p.cell(at->row, at->col + 1).bg == color::blue && p.find_text("( ) │  var").has_value();
    }, "init.d current and selected in the new layout")) << run.screen_dump();
    run.send_keys({key::down, key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "/etc/init.d");
}

// Input a script may pass by mistake: the box still comes up and answers,
// and nothing is drawn outside the list.
TEST(TreeView, OddDepthsAndEmptyTreesNeverCrash) {
    Process run = start({"--treeview", "m", "0", "30", "0", "a", "deep", "off", "40", "b", "negative", "off", "-3",
                         "c", "huge", "off", "999999999", "d", "word", "off", "two"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "negative"));
    // The mark starts the row when the tree is wider than the list; the
    // lines stop at its edge, and a negative depth or one that is no
    // number draws none.
    EXPECT_TRUE(run.wait_shows(7, 25, R"(
┌──────────────────────────┐
│( ) │  │  │  │  │  │  │  ││
│( ) negative              │
│( ) │  │  │  │  │  │  │  ││
│( ) word                  │
)")) << run.screen_dump();
    run.send_keys({key::down, key::text(" "), key::enter});
    EXPECT_EQ(finish(run).stderr_text, "b");

    // No items at all, with and without the list height.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--treeview", "empty", "0", "0"},
                                                  std::vector<std::string>{"--treeview", "empty", "0", "0", "0"}}) {
        Process empty = start(args, on_terminal());
        ASSERT_TRUE(drawn(empty, "empty")) << joined(args);
        empty.send_keys({key::text(" "), key::down, key::end, key::text("1"), key::enter});
        ExitResult result = finish(empty);
        EXPECT_EQ(result.status, 0) << joined(args);
        EXPECT_EQ(result.stderr_text, "") << joined(args);
    }
}

}  // namespace
}  // namespace tavlet::e2e
