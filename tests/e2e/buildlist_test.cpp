// SPDX-License-Identifier: GPL-2.0-only
// The build list as a script and its user meet it: the two columns on the
// screen, the keys and clicks that move items between them, the answer on
// stderr and the exit status.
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

// Ten items, Banana and Elder start on the right; four rows a column.
std::vector<std::string> fruit(std::vector<std::string> options = {}, std::vector<std::string> on = {"b", "e"}) {
    // The caller's options come first, then the title and the box words, then ten triples of tag,
    // text and on or off. Passing a different `on` list changes the split: the default leaves
    // eight items on the left and two on the right, a to f leaves four and six.
    std::vector<std::string> args = std::move(options);
    for (const char* word : {"--title", "Fruit", "--buildlist", "Pick some", "0", "0", "2"}) args.push_back(word);
    const char* pairs[][2] = {{"a", "Apple"}, {"b", "Banana"}, {"c", "Cherry"}, {"d", "Date"}, {"e", "Elder"},
                              {"f", "Fig"},   {"g", "Grape"},  {"h", "Hazel"},  {"i", "Iris"}, {"j", "Jujube"}};
    for (const auto& [tag, text] : pairs) {
        args.push_back(tag);
        args.push_back(text);
        bool is_on = false;
        // Compares the contents of the strings, so the order of `on` doesn't matter and a word
        // that is no tag is ignored. The items keep their order a to j in the arguments whichever
        // side they start on.
        for (const auto& word : on) is_on = is_on || word == tag;
        args.push_back(is_on ? "on" : "off");
    }
    return args;
}

// Where the fruit box puts its two lists: rows 9 to 12, texts from these
// columns.
constexpr int first_row = 9;
// Counted from the box's left border in column 23: a space, then the list's border in 25, so the
// text starts in 26. The list is 11 wide, its right border is in 37, and after a space and the
// next border in 39 the right texts start in 40. These hold for the fruit box before a resize;
// other boxes look their texts up.
constexpr int left_col = 26;
constexpr int right_col = 40;

TEST(BuildList, OffItemsOnTheLeftAndOnItemsOnTheRight) {
    Process run = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(run, "Elder"));
    EXPECT_TRUE(run.wait_shows(6, 23, R"(
┌───────────Fruit─────────────┐
│ Pick some                   │
│ ┌───────────┐ ┌───────────┐ │
│ │Apple      │ │Banana     │ │
│ │Cherry     │ │Elder      │ │
│ │Date       │ │           │ │
│ │Fig        │ │           │ │
│ └────v(+)───┘ └───────────┘ │
├─────────────────────────────┤
│     <  OK  >   <Cancel>     │
└─────────────────────────────┘
)")) << run.screen_dump();
    // A shown item: its first letter red, the rest yellow on blue when it
    // is current; red, then blue, on white otherwise.
    EXPECT_TRUE(shows_colours(run, first_row, left_col, R"(
RYYYY         rbbbbb
rbbbbb
)", list_colours));
    EXPECT_EQ(run.cell(first_row + 4, 30).fg, color::green);  // the arrow of the longer column
    // Unchanged, the answer is the items that started on, in item order.
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "b e");
}

TEST(BuildList, SpaceMovesTheCurrentItemAcross) {
    Process run = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(run, "Elder"));
    run.send_key(key::text(" "));
    // Apple goes right; the highlight stays on the left, on the next item.
    ASSERT_TRUE(run.wait_shows(first_row, left_col - 1, R"(
│Cherry     │ │Apple      │
│Date       │ │Banana     │
│Fig        │ │Elder      │
│Grape      │ │           │
)")) << run.screen_dump();
    EXPECT_TRUE(shows_colours(run, first_row, left_col, "RYYYYY        rbbbb", list_colours));
    // The last item of a column leaves the highlight on the one before it.
    run.send_keys({key::end, key::text(" ")});
    ASSERT_TRUE(run.wait_for_text_at(first_row + 3, "│ │Jujube")) << run.screen_dump();
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, first_row + 2, left_col, "RYYY", list_colours); },
                               "Iris current"));
    EXPECT_TRUE(run.find_text("Iris ").has_value());
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "a b e j");

    // The only item of a column moves and stays current in its new column.
    Process alone = start({"--buildlist", "m", "0", "0", "0", "a", "Apple", "off", "b", "Banana", "on"}, on_terminal());
    ASSERT_TRUE(drawn(alone, "Banana"));
    const auto apple = alone.find_text("Apple");
    const auto banana = alone.find_text("Banana");
    ASSERT_TRUE(apple && banana) << alone.screen_dump();
    alone.send_key(key::text(" "));
    ASSERT_TRUE(alone.wait_until([&](const Process& p) { return p.find_text("Apple") == banana; }, "Apple on the right"))
        << alone.screen_dump();
    EXPECT_TRUE(shows_colours(alone, banana->row, banana->col, "RYYYY", list_colours));
    EXPECT_EQ(alone.find_text("Banana"), (Position{banana->row + 1, banana->col}));
    alone.send_key(key::enter);
    EXPECT_EQ(finish(alone).stderr_text, "a b");
}

// One run of the fruit box: `options` go before the box's own words, `keys` are sent once it is
// drawn, and `answer` is the whole of stderr. The closing Enter isn't part of `keys`;
// run_keys_cases adds it, so each case must end with a status of 0.
struct KeysCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    std::string answer;
};

void run_keys_cases(const std::vector<KeysCase>& cases) {
    for (const auto& c : cases) {
        std::vector<Key> keys = c.keys;
        keys.push_back(key::enter);
        const KeysRun run = run_keys(fruit(c.options), keys, "Elder");
        EXPECT_EQ(run.result.status, 0) << joined(c.options) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(c.options) << "\n" << run.screen;
    }
}

// Letters jump within the current column; the keys move c, then a, across.
TEST(BuildList, ReorderAnswersInTheOrderOfArrival) {
    const Key c = key::text("c"), a = key::text("a"), space = key::text(" "), last = key::text("$");
    // The same four keys run with and without --reorder. Banana and Elder count as arrived first,
    // then Cherry, then Apple: "b e c a" with the option, "a b c e" without it.
    run_keys_cases({
        {{}, {c, space, a, space}, "a b c e"},
        {{"--reorder"}, {c, space, a, space}, "b e c a"},
        // "$" goes to the item that arrived last; moved back, it leaves
        // the order of the others as it was.
        {{"--reorder"}, {c, space, a, space, last, space}, "b e c"},
        {{"--reorder", "--separate-output"}, {c, space, a, space}, "b\ne\nc\na"},
    });
}

TEST(BuildList, CaretAndDollarGoToTheNearestItemOfTheOtherColumn) {
    Process run = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(run, "Elder"));
    run.send_key(key::end);  // Jujube, the left column scrolled
    ASSERT_TRUE(run.wait_for_text_at(first_row, "│ │Grape")) << run.screen_dump();
    run.send_key(key::text("$"));  // Elder, nearest by index; the left column shown from its start again
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, first_row + 1, right_col, "RYYYY", list_colours); },
                               "Elder current"));
    EXPECT_TRUE(run.wait_for_text_at(first_row, "│ │Apple")) << run.screen_dump();
    run.send_key(key::text("^"));  // Date and Fig are as near: the one before wins
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, first_row + 2, left_col, "RYYY", list_colours); },
                               "Date current"));
    run.send_keys({key::text(" "), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "b d e");

    // "$" from Cherry, between Banana and Date: Banana.
    Process tie = start({"--buildlist", "m", "0", "0", "0", "a", "Apple", "off", "b", "Banana", "on", "c", "Cherry",
                         "off", "d", "Date", "on"},
                        on_terminal());
    ASSERT_TRUE(drawn(tie, "Date"));
    tie.send_keys({key::down, key::text("$"), key::text(" "), key::enter});
    EXPECT_EQ(finish(tie).stderr_text, "d");
}

// Moves, then space takes the item reached across.
TEST(BuildList, KeysMoveWithinTheCurrentColumn) {
    const Key space = key::text(" ");
    // The left column is a c d f g h i j with a to f shown. Page down goes four items on, from a
    // to g, and scrolls by one to c d f g; a second one stops at the end, on j. Page up from g
    // goes to the top row, c, and only the next one reaches a. Up on the first item and down on
    // the last stay where they are. Items that start on the right leave the answer instead of
    // joining it, as in the cases ending in "b".
    run_keys_cases({
        {{}, {key::end, space}, "b e j"},
        {{}, {key::end, key::home, space}, "a b e"},
        {{}, {key::down, key::down, space}, "b d e"},
        {{}, {key::text("+"), key::text("+"), key::text("-"), space}, "b c e"},
        {{}, {key::up, space}, "a b e"},
        {{}, {key::end, key::down, space}, "b e j"},
        // A page on lands on the last row; a page back goes to the top row
        // first, then scrolls.
        {{}, {key::page_down, space}, "b e g"},
        {{}, {key::page_down, key::page_down, space}, "b e j"},
        {{}, {key::page_down, key::page_up, space}, "b c e"},
        {{}, {key::page_down, key::page_up, key::page_up, space}, "a b e"},
        {{}, {key::page_up, space}, "a b e"},
        {{}, {key::text("g"), space}, "b e g"},
        {{}, {key::text("G"), space}, "b e g"},
        {{}, {key::text("d"), key::text("a"), space}, "a b e"},
        {{}, {key::text("4"), space}, "b e f"},
        {{}, {key::text("$"), key::down, space}, "b"},
        {{"--default-item", "f"}, {space}, "b e f"},
        {{"--default-item", "e"}, {space}, "b"},
    });
}

TEST(BuildList, KeysThatMeanNothingBeep) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "5"}, {{}, "0"}, {{}, "z"}, {{}, "b"} /* Banana is on the other side */, {{"--no-hot-list"}, "g"},
    };
    for (const auto& [options, typed] : cases) {
        Process run = start(fruit(options), on_terminal());
        ASSERT_TRUE(drawn(run, "Elder"));
        ASSERT_TRUE(beeps(run, key::text(typed))) << typed << " " << joined(options);
        run.send_keys({key::text(" "), key::enter});
        EXPECT_EQ(finish(run).stderr_text, "a b e") << typed << " " << joined(options);
    }
}

TEST(BuildList, AClickMovesTheItemAcross) {
    Process run = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(run, "Elder"));
    ASSERT_TRUE(run.click(first_row + 1, left_col + 2));  // Cherry
    ASSERT_TRUE(run.wait_shows(first_row, left_col - 1, R"(
│Apple      │ │Banana     │
│Date       │ │Cherry     │
│Fig        │ │Elder      │
│Grape      │ │           │
)")) << run.screen_dump();
    EXPECT_TRUE(shows_colours(run, first_row + 1, left_col, "RYYY", list_colours));  // Date, after Cherry
    ASSERT_TRUE(run.click(first_row, right_col + 3));  // Banana back
    ASSERT_TRUE(run.wait_for_text_at(first_row, "│ │Apple      │ │Cherry")) << run.screen_dump();
    EXPECT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, first_row, right_col, "RYYYYY", list_colours); },
                               "Cherry current"));
    // Under the last item of a column there is nothing to move.
    ASSERT_TRUE(beeps_on_click(run, first_row + 3, right_col));
    auto ok = run.find_text("<  OK  >");
    ASSERT_TRUE(ok.has_value());
    ASSERT_TRUE(run.click(ok->row, ok->col + 3));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "c e");

    // The scroll arrow pages the current column.
    Process cancel = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(cancel, "Elder"));
    ASSERT_TRUE(cancel.click(first_row + 4, 31));
    ASSERT_TRUE(cancel.wait_until([](const Process& p) {
        return p.row_text(first_row + 3).find("│Grape") != std::string::npos &&
               shows_colours(p, first_row + 3, left_col, "RYYYY", list_colours);
    }, "a page down to Grape")) << cancel.screen_dump();
    // The right column's arrow too, as its own region.
    Process right = start(fruit({}, {"a", "b", "c", "d", "e", "f"}), on_terminal());
    ASSERT_TRUE(drawn(right, "Banana"));
    ASSERT_TRUE(right.wait_for_text_at(first_row + 4, "│ └───────────┘ └────v(+)───┘"))
        << right.screen_dump();
    ASSERT_TRUE(right.click(first_row + 4, right_col + 5));
    ASSERT_TRUE(right.wait_until([](const Process& p) { return shows_colours(p, first_row + 3, left_col, "RYYYYY", list_colours); },
                                 "a page down to Jujube")) << right.screen_dump();
    right.send_keys({key::text(" "), key::enter});
    EXPECT_EQ(finish(right).stderr_text, "a b c d e f j");

    auto button = cancel.find_text("<Cancel>");
    ASSERT_TRUE(button.has_value());
    ASSERT_TRUE(cancel.click(button->row, button->col + 3));
    ExitResult cancelled = finish(cancel);
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_EQ(cancelled.stderr_text, "");
}

TEST(BuildList, WithoutItemTextsTheTagsAreShown) {
    // With --no-items each item is two words, the tag and its state, not three. The tags are then
    // also what the letter keys search, so "g" finds gamma.
    Process run = start({"--no-items", "--buildlist", "m", "0", "0", "0", "alpha", "on", "beta", "off", "gamma", "off"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "gamma"));
    const auto alpha = run.find_text("alpha"), beta = run.find_text("beta");
    ASSERT_TRUE(alpha && beta) << run.screen_dump();
    EXPECT_EQ(alpha->row, beta->row);
    EXPECT_GT(alpha->col, beta->col);
    run.send_keys({key::text("g"), key::text(" "), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "alpha gamma");
}

// "a" and "two words" start on; the keys end the box.
TEST(BuildList, AnswerAsTheOptionsAsk) {
    const struct {
        std::vector<std::string> options;
        std::vector<Key> keys;
        int status;
        std::string answer;
    } cases[] = {
        {{}, {key::enter}, 0, "a \"two words\""},
        {{"--single-quoted"}, {key::enter}, 0, "a 'two words'"},
        {{"--separate-output"}, {key::enter}, 0, "a\ntwo words"},
        {{"--separate-output", "--quoted"}, {key::enter}, 0, "a\n\"two words\""},
        {{"--output-separator", ","}, {key::enter}, 0, ",a,\"two words\""},
        {{"--last-key"}, {key::enter}, 0, "a \"two words\" 10 "},
        {{"--extra-button"}, {key::tab, key::enter}, 3, "a \"two words\""},
        {{"--help-button"}, {key::back_tab, key::enter}, 2, "HELP c"},
        {{"--help-button", "--help-status"}, {key::back_tab, key::enter}, 2, "HELP c a \"two words\""},
        {{}, {key::tab, key::enter}, 1, ""},
        {{}, {key::escape}, 255, ""},
        {{"--no-ok"}, {key::enter}, 0, "a \"two words\""},
        {{"--no-ok"}, {key::ctrl('d')}, 1, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        for (const char* word : {"--buildlist", "Choose", "0", "0", "0", "a", "Alpha", "on", "two words", "Beta", "on",
                                 "c", "Gamma", "off"})
            args.push_back(word);
        const KeysRun run = run_keys(args, c.keys, "Gamma");
        EXPECT_EQ(run.result.status, c.status) << joined(args) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(args);
    }
}

TEST(BuildList, ResizeKeepsTheColumnsAndTheCurrentItem) {
    Process run = start(fruit({"--reorder"}), on_terminal());
    ASSERT_TRUE(drawn(run, "Elder"));
    run.send_keys({key::text("j"), key::text(" "), key::text("c"), key::text(" ")});
    // Cherry was the left column's top: Date, after it, takes its place.
    ASSERT_TRUE(run.wait_for_text_at(first_row + 3, "│ │Hazel      │ │Cherry")) << run.screen_dump();
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, first_row, left_col, "RYYY", list_colours); },
                               "Date current"));
    run.resize({30, 100});
    // Centred on the larger screen, the right column still in the order
    // of arrival and Date still current.
    ASSERT_TRUE(run.wait_until([](const Process& p) {
        auto date = p.find_text("Date");
        auto banana = p.find_text("Banana");
        return date && banana && date->col > left_col && shows_colours(p, date->row, date->col, "RYYY", list_colours) &&
               p.row_text(banana->row + 2).find("Jujube") != std::string::npos &&
               p.row_text(banana->row + 3).find("Cherry") != std::string::npos;
    }, "the columns as they were in the new layout")) << run.screen_dump();
    run.send_keys({key::text(" "), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "b e j c d");
}

TEST(BuildList, VisitItemsStepsThroughBothColumnsAndTheButtons) {
    Process run = start(fruit({"--visit-items"}), on_terminal());
    ASSERT_TRUE(drawn(run, "Elder"));
    auto cursor_at = [&](int row, int col) {
        return run.wait_until([=](const Process& p) { return p.cursor() == Position{row, col}; },
                              "cursor at " + std::to_string(row) + "," + std::to_string(col));
    };
    EXPECT_TRUE(cursor_at(first_row, left_col));
    run.send_key(key::tab);  // the right column, on Banana
    EXPECT_TRUE(cursor_at(first_row, right_col));
    EXPECT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, first_row, right_col, "RYYYYY", list_colours); },
                               "Banana current"));
    run.send_key(key::text(" "));  // Banana goes left, Elder is current
    ASSERT_TRUE(run.wait_for_text_at(first_row + 1, "│ │Banana")) << run.screen_dump();
    EXPECT_TRUE(cursor_at(first_row, right_col));
    // OK, Cancel, then the left column on Date, nearest to Elder.
    run.send_keys({key::tab, key::tab, key::tab});
    EXPECT_TRUE(cursor_at(first_row + 3, left_col));
    run.send_keys({key::text(" "), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "d e");
}

// A box without items still comes up and answers.
TEST(BuildList, NoItemsNeverCrash) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--buildlist", "empty", "0", "0"}, {"--buildlist", "empty", "0", "0", "0"}}) {
        Process run = start(args, on_terminal());
        ASSERT_TRUE(drawn(run, "empty")) << joined(args);
        run.send_keys({key::text(" "), key::text("$"), key::text("^"), key::down, key::page_up, key::text("1")});
        ASSERT_TRUE(run.click(first_row, 40));
        run.send_key(key::ctrl('d'));
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << joined(args) << "\n" << result;
        EXPECT_EQ(result.stderr_text, "") << joined(args);
    }
}

}  // namespace
}  // namespace tavlet::e2e
