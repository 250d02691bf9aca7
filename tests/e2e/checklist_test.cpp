// SPDX-License-Identifier: GPL-2.0-only
// The checklist and the radio list as a script and its user meet them: the
// marks on the screen, the keys and clicks that move and toggle them, the
// answer on stderr and the exit status.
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

// Options come first and the box's own words after them, so a table row can add options without
// knowing the arguments of the box. The vector is taken by value, so the caller's copy keeps its
// contents.
std::vector<std::string> with_box(std::vector<std::string> options, std::vector<std::string> box) {
    options.insert(options.end(), box.begin(), box.end());
    return options;
}

// Ten items, four rows shown; apple and cherry start on.
std::vector<std::string> fruit(std::vector<std::string> options = {}, const char* box = "--checklist",
                               std::vector<std::string> states = {"on", "off", "ON", "off", "off", "off", "off",
                                                                  "off", "off", "off"}) {
    // The finished command line is the caller's options, the title, the box option, the prompt,
    // two zeros for a box fitted to its contents, a list height of 4, and then three words for
    // each item. With four of ten rows in view, the tests can reach items that start out of sight.
    std::vector<std::string> args = std::move(options);
    for (const char* word : {"--title", "Fruit", box, "Pick some", "0", "0", "4"}) args.push_back(word);
    const char* pairs[][2] = {{"apple", "Red"},    {"banana", "Yellow"}, {"cherry", "Dark red"}, {"date", "Brown"},
                              {"elder", "Black"},  {"fig", "Purple"},    {"grape", "Green"},     {"hazel", "Nut"},
                              {"iris", "Flower"},  {"jujube", "Red date"}};
    // Each item becomes tag, text and state, so the first gives "apple", "Red", "on". The loop
    // reads states[0] to states[9] without a check: a caller passing its own states must give at
    // least ten, or the read runs past the end.
    for (int i = 0; i < 10; ++i) {
        args.push_back(pairs[i][0]);
        args.push_back(pairs[i][1]);
        args.push_back(states[i]);
    }
    return args;
}

// Ten entries, one for each item fruit() adds. Starting with no marks means the answer names just
// the items a test toggled itself, which makes it usable as proof of where the keys or clicks
// landed.
const std::vector<std::string> all_off(10, "off");

// The marks are followed on the screen and then in the answer: apple goes off and on again, banana
// goes on, cherry is left as it started, and jujube is marked out of sight, which gives the four
// tags at the end.
TEST(Checklist, MarksShowTheStatesAndSpaceTogglesTheCurrentItem) {
    Process run = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    // Row 5, column 24 is the box's top left corner, and the other fixed positions in these tests
    // follow from it: apple is on row 8, its mark's bracket in column 29 and its tag from column
    // 33. The 40% is the four rows shown out of ten.
    EXPECT_TRUE(run.wait_shows(5, 24, R"(
┌──────────Fruit─────────────┐
│ Pick some                  │
│ ┌────────────────────────┐ │
│ │  [*] apple   Red       │ │
│ │  [ ] banana  Yellow    │ │
│ │  [*] cherry  Dark red  │ │
│ │  [ ] date    Brown     │ │
│ └──────v(+)──────40%─────┘ │
│                            │
├────────────────────────────┤
│   <  OK  >  <Cancel>       │
└────────────────────────────┘
)")) << run.screen_dump();
    // The current item's mark white and its tag yellow, on blue; the
    // others black and blue on white; every tag's first letter red.
    EXPECT_TRUE(shows_colours(run, 8, 29, R"(
 W  RYYYY
 k  rbbbbb
)", list_colours));
    EXPECT_EQ(run.cell(12, 33).fg, color::green);  // the arrow follows the mark's column

    // Space twice leaves an item as it was.
    run.send_key(key::text(" "));
    ASSERT_TRUE(run.wait_for_text("[ ] apple")) << run.screen_dump();
    // The colours are the same as before the toggle, so Space changed the mark and left apple the
    // current item.
    EXPECT_TRUE(shows_colours(run, 8, 29, " W  RYYYY", list_colours));
    run.send_key(key::text(" "));
    ASSERT_TRUE(run.wait_for_text("[*] apple")) << run.screen_dump();
    run.send_keys({key::down, key::text(" ")});
    ASSERT_TRUE(run.wait_for_text("[*] banana")) << run.screen_dump();
    EXPECT_TRUE(shows_colours(run, 8, 29, R"(
 k  rbbbb
 W  RYYYYY
)", list_colours));
    // Items scrolled out of sight keep their marks.
    run.send_keys({key::end, key::text(" "), key::home});
    // Banana was current before these keys, so apple in the current colours on row 8 means that
    // End, Space and Home have all been handled. Jujube's mark is not in view here; the answer
    // below is what shows it.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, 8, 29, " W  RYYYY", list_colours); }, "back on apple"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "apple banana cherry jujube");
}

// The state list turns on banana, date and elder, which a radio list must reduce to one. The
// answer is then a single tag, that of the item marked last.
TEST(RadioList, OnlyOneItemIsEverOn) {
    Process run = start(fruit({}, "--radiolist", {"off", "on", "off", "on", "on", "off", "off", "off", "off", "off"}),
                        on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    // Of the items started on only the first is on.
    EXPECT_TRUE(run.wait_shows(8, 26, R"(
│  ( ) apple   Red       │
│  (*) banana  Yellow    │
│  ( ) cherry  Dark red  │
│  ( ) date    Brown     │
)")) << run.screen_dump();
    // Two moves down reach cherry, the third item, so the box started on apple, the first item,
    // even though banana was the one that was on.
    run.send_keys({key::down, key::down, key::text(" ")});
    ASSERT_TRUE(run.wait_shows(9, 26, R"(
│  ( ) banana  Yellow    │
│  (*) cherry  Dark red  │
)")) << run.screen_dump();
    EXPECT_TRUE(shows_colours(run, 9, 29, R"(
 k  rbbbbb
 W  RYYYYY
)", list_colours));
    // Space on the item that is on leaves it on.
    run.send_key(key::text(" "));
    run.send_key(key::up);
    // Waiting for banana to become current proves the Space sent before Up has been handled too.
    // Looking at cherry's mark any earlier could pass before the key had its effect.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, 9, 29, " W  RYYYYY", list_colours); }, "banana current"));
    EXPECT_TRUE(run.find_text("(*) cherry").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "cherry");
}

// One row of a table: the options placed before the box, the keys sent, and the exit status and
// exact stderr text expected. Rows that leave out the last field describe a checklist.
struct AnswerCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    // In these tables 0 is OK, 1 Cancel, 2 Help, 3 the extra button and 255 Escape.
    int status;
    std::string answer;
    const char* box = "--checklist";
};

// "a" and "two words" start on; the keys end the box.
TEST(Checklist, AnswerHoldsTheTagsThatAreOnAsTheOptionsAsk) {
    // By default tags are joined by spaces and quoted where they hold a space. With
    // --separate-output they go unquoted and each is followed by the separator, a newline unless
    // one is given. A "," therefore leads each tag in ",a,"two words"" but trails each in "a,two
    // words,". Help names the current item, not the marked ones, and adds those with
    // --help-status.
    const AnswerCase cases[] = {
        {{}, {key::enter}, 0, "a \"two words\""},
        {{}, {key::text(" "), key::enter}, 0, "\"two words\""},
        {{"--single-quoted"}, {key::enter}, 0, "a 'two words'"},
        {{"--separate-output"}, {key::enter}, 0, "a\ntwo words\n"},
        {{"--separate-output", "--quoted"}, {key::enter}, 0, "a\n\"two words\"\n"},
        {{"--output-separator", ","}, {key::enter}, 0, ",a,\"two words\""},
        {{"--separate-output", "--output-separator", ","}, {key::enter}, 0, "a,two words,"},
        {{"--last-key"}, {key::enter}, 0, "a \"two words\" 10"},
        {{"--last-key", "--separate-output"}, {key::enter}, 0, "a\ntwo words\n10\n"},
        {{"--extra-button"}, {key::tab, key::enter}, 3, "a \"two words\""},
        {{"--help-button"}, {key::down, key::back_tab, key::enter}, 2, "HELP two words"},
        {{"--help-button", "--help-status"}, {key::down, key::back_tab, key::enter}, 2,
         "HELP \"two words\" a \"two words\""},
        {{"--help-button", "--help-status", "--separate-output"}, {key::back_tab, key::enter}, 2,
         "HELP a\na\ntwo words\n"},
        {{}, {key::tab, key::enter}, 1, ""},
        {{}, {key::escape}, 255, ""},
        // With --no-ok Enter answers whatever has the focus; Ctrl-D presses
        // the focused button.
        {{"--no-ok"}, {key::enter}, 0, "a \"two words\""},
        {{"--no-ok"}, {key::ctrl('d')}, 1, ""},
        // A button's letter presses that button, --no-ok or not.
        {{"--no-ok", "--visit-items"}, {key::tab, key::text("c")}, 1, ""},
        {{}, {key::enter}, 0, "two words", "--radiolist"},
        {{"--quoted"}, {key::enter}, 0, "\"two words\"", "--radiolist"},
    };
    // The checks in the loop are EXPECTs, so a failing row is reported with its arguments and the
    // rows after it still run.
    for (const auto& c : cases) {
        // Kept as a std::string so that the comparison below is of the text; comparing the const
        // char* with a literal would compare addresses.
        const std::string box = c.box;
        // For a radio list "a" starts off, because the first item on would win and the answer
        // would be "a". With "two words" as the one item on, the rows show whether its space
        // brings quotes. The third tag is "c", also Cancel's letter, so a status of 1 after typing
        // it shows the button took the key.
        std::vector<std::string> args =
            with_box(c.options, {box, "Choose", "0", "0", "0", "a", "Alpha", box == "--radiolist" ? "off" : "on",
                                 "two words", "Beta", "on", "c", "Gamma", "off"});
        const KeysRun run = run_keys(args, c.keys, "Gamma");
        EXPECT_EQ(run.result.status, c.status) << joined(args) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(args);
    }
}

// TAVLET_ERROR sets the status for an error. The value 7 is none of the statuses the buttons or
// Escape give in the table above, so it can only be mistaken for nothing else there.
TEST(Checklist, NoButtonForTheFocusEndsWithError) {
    // The list has the focus, and without OK no button answers for it.
    Process run = start({"--visit-items", "--no-ok", "--checklist", "m", "0", "0", "0", "a", "x", "on"},
                        on_terminal().with_env("TAVLET_ERROR", "7"));
    ASSERT_TRUE(run.wait_for_text("[*] a")) << run.screen_dump();
    run.send_key(key::ctrl('d'));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 7);
    EXPECT_EQ(result.stderr_text, "");
}

// Moves, then space marks the item reached: the answer names it.
TEST(Checklist, KeysMoveTheCurrentItem) {
    // Page moves go by the four rows shown. From apple, page down reaches elder, the fifth item,
    // with banana now in the top row; three of them would pass the tenth item and stop at jujube.
    // Page up from elder goes to banana, and the next one stops at apple. For the letters, "b"
    // moves to banana and "a" then wraps to apple.
    const AnswerCase cases[] = {
        {{}, {key::end}, 0, "jujube"},
        {{}, {key::end, key::home}, 0, "apple"},
        {{}, {key::text("+"), key::text("+"), key::text("-")}, 0, "banana"},
        {{}, {key::ctrl('n'), key::ctrl('n'), key::ctrl('p')}, 0, "banana"},
        {{}, {key::up}, 0, "apple"},
        {{}, {key::end, key::down}, 0, "jujube"},
        // Page down lands on the last row; page up goes to the top row
        // first, and only then scrolls.
        {{}, {key::page_down}, 0, "elder"},
        {{}, {key::page_down, key::page_down, key::page_down}, 0, "jujube"},
        {{}, {key::page_down, key::page_up}, 0, "banana"},
        {{}, {key::page_down, key::page_up, key::page_up}, 0, "apple"},
        // Letters search the tags after the current item and wrap round.
        {{}, {key::text("g")}, 0, "grape"},
        {{}, {key::text("G")}, 0, "grape"},
        {{}, {key::text("b"), key::text("a")}, 0, "apple"},
        {{}, {key::text("3")}, 0, "cherry"},
        {{"--default-item", "hazel"}, {}, 0, "hazel"},
        {{"--default-item", "nothing"}, {}, 0, "apple"},
    };
    for (const auto& c : cases) {
        std::vector<Key> keys = c.keys;
        // Added here so that a row lists only the moves. With nothing on at the start, Space marks
        // the item reached and Enter makes its tag the whole answer.
        keys.insert(keys.end(), {key::text(" "), key::enter});
        // The prompt is named because it does not scroll: with hazel, the eighth item, current in
        // a list of four rows, banana and its "Yellow" cannot be on the screen.
        const KeysRun run = run_keys(fruit(c.options, "--checklist", all_off), keys, "Pick some");
        EXPECT_EQ(run.result.status, c.status) << joined(c.options) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(c.options);
    }
}

TEST(Checklist, LettersAndDigitsThatMatchNothingBeep) {
    // The digit 5 beeps although there are ten items, as only four rows are shown; 0 names no row,
    // and no tag starts with z. With --no-hot-list even g, which would find grape, finds nothing.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "5"}, {{}, "0"}, {{}, "z"}, {{"--no-hot-list"}, "g"},
    };
    for (const auto& [options, typed] : cases) {
        Process run = start(fruit(options, "--checklist", all_off), on_terminal());
        ASSERT_TRUE(drawn(run, "Yellow"));
        ASSERT_TRUE(beeps(run, key::text(typed))) << typed << " " << joined(options);
        // Marking the current item after the beep shows that the key did not move it: the answer
        // is still apple.
        run.send_keys({key::text(" "), key::enter});
        EXPECT_EQ(finish(run).stderr_text, "apple") << typed << " " << joined(options);
    }
}

// Clicks on the text, the tag and the mark of a row all make it current and toggle it. Cherry is
// clicked twice and ends off, banana once and stays on, so banana is the answer.
TEST(Checklist, ClicksMoveAndToggleAndButtonsEndTheBox) {
    Process run = start(fruit({}, "--checklist", all_off), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    ASSERT_TRUE(run.click(10, 45));  // cherry: current and on
    ASSERT_TRUE(run.wait_for_text("[*] cherry")) << run.screen_dump();
    // The empty line in the pattern holds the place of banana's row, so that the last line falls
    // on cherry's row 10.
    EXPECT_TRUE(shows_colours(run, 8, 29, R"(
 k  rbbbb

 W  RYYYYY
)", list_colours));
    ASSERT_TRUE(run.click(10, 35));  // the current row toggles too
    ASSERT_TRUE(run.wait_for_text("[ ] cherry")) << run.screen_dump();
    ASSERT_TRUE(run.click(9, 30));
    ASSERT_TRUE(run.wait_for_text("[*] banana")) << run.screen_dump();
    ASSERT_TRUE(run.click(12, 33));  // the down arrow pages from banana
    // A page of four rows from banana, the second item, reaches fig, the sixth, which becomes the
    // bottom row of the list, row 11.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("fig").has_value() && shows_colours(p, 11, 29, " W  RYY", list_colours); },
                               "a page down"));
    // A click on the arrow must only scroll, not answer the box as a click on a button does.
    EXPECT_TRUE(run.running());
    ASSERT_TRUE(run.click(15, 30));  // OK
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "banana");

    // Here apple and cherry start on, so the empty answer shows that Cancel drops the marks and
    // not that there were none.
    Process cancel = start(fruit(), on_terminal());
    ASSERT_TRUE(drawn(cancel, "Yellow"));
    ASSERT_TRUE(cancel.click(15, 40));
    ExitResult cancelled = finish(cancel);
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_EQ(cancelled.stderr_text, "");
}

TEST(Checklist, ClickUnderTheLastItemBeeps) {
    // A list height of 5 with two items leaves empty rows under the last one, where a click has no
    // item to act on.
    Process run = start({"--checklist", "m", "10", "30", "5", "a", "one", "off", "b", "two", "off"}, on_terminal());
    ASSERT_TRUE(drawn(run, "two"));
    auto b = run.find_text("b  two");
    ASSERT_TRUE(b.has_value()) << run.screen_dump();
    ASSERT_TRUE(beeps_on_click(run, b->row + 1, b->col));  // the list's third row
    EXPECT_TRUE(run.find_text("[ ] a").has_value()) << run.screen_dump();
    EXPECT_TRUE(run.find_text("[ ] b").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    // Neither item was toggled by the click, and OK with nothing on answers with an empty text.
    EXPECT_EQ(finish(run).stderr_text, "");
}

TEST(Checklist, ResizeKeepsTheCurrentItemAndTheMarks) {
    Process run = start(fruit({}, "--checklist", all_off), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    run.send_keys({key::down, key::down, key::text(" ")});
    ASSERT_TRUE(run.wait_for_text("[*] cherry")) << run.screen_dump();
    run.resize({30, 100});
    // Fitted again and centred on the larger screen, with its four rows.
    ASSERT_TRUE(run.wait_until([](const Process& p) {
        auto at = p.find_text("[*] cherry");
        // The mark was in column 29 before the resize. Asking for a column beyond that keeps the
        // old drawing from satisfying the wait.
        return at.has_value() && at->col > 29 && shows_colours(p, at->row, at->col, " W  RYYYYY", list_colours) &&
               p.find_text("[ ] date").has_value();
    }, "cherry current in the new layout")) << run.screen_dump();
    // One step down from cherry marks date, so the answer shows that both the current item and the
    // earlier mark outlived the resize.
    run.send_keys({key::down, key::text(" "), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "cherry date");

    // A box of a given size keeps that size.
    Process sized = start({"--radiolist", "m", "9", "30", "2", "a", "one", "on", "b", "two", "off", "c", "three", "off"},
                          on_terminal());
    ASSERT_TRUE(drawn(sized, "two"));
    const auto before = sized.find_text("(*) a");
    ASSERT_TRUE(before.has_value()) << sized.screen_dump();
    // Only the height changes, so the box should move down and keep its width; the wait compares
    // rows for that reason.
    sized.resize({29, 80});
    ASSERT_TRUE(sized.wait_until([&](const Process& p) {
        auto at = p.find_text("(*) a");
        return at.has_value() && at->row > before->row && p.find_text("( ) b").has_value();
    }, "the box again, lower down")) << sized.screen_dump();
    // There is room for a third row on the taller screen, yet the list keeps the two rows it was
    // given.
    EXPECT_FALSE(sized.find_text("three").has_value()) << sized.screen_dump();
    // The third item can still be reached by scrolling, and turning it on turns off "a", so the
    // answer is "c" alone.
    sized.send_keys({key::end, key::text(" "), key::enter});
    EXPECT_EQ(finish(sized).stderr_text, "c");
}

TEST(Checklist, TextsOnlyOrTagsOnly) {
    // With --no-tags an item still takes three words, and the answer gives the tag t2 though only
    // Beta was shown. With --no-items an item is just tag and state, so alpha starts on and g adds
    // gamma to it.
    struct {
        std::vector<std::string> args;
        std::vector<Key> keys;
        std::string shown;
        std::string answer;
    } cases[] = {
        // --no-tags: the texts are shown and their letters are the hot keys.
        {{"--no-tags", "--checklist", "m", "0", "0", "0", "t1", "Alpha", "off", "t2", "Beta", "off"},
         {key::text("b"), key::text(" ")}, "[*] Beta", "t2"},
        {{"--no-items", "--checklist", "m", "0", "0", "0", "alpha", "on", "beta", "off", "gamma", "off"},
         {key::text("g"), key::text(" ")}, "[*] gamma", "alpha gamma"},
    };
    for (const auto& c : cases) {
        Process run = start(c.args, on_terminal());
        // The first argument tells the two rows apart, as each shows different words.
        ASSERT_TRUE(drawn(run, c.args[0] == "--no-tags" ? "Beta" : "gamma")) << joined(c.args);
        if (c.args[0] == "--no-tags") {
            EXPECT_FALSE(run.find_text("t1").has_value()) << run.screen_dump();
        }
        // Enter is held back until the mark has been seen, since it ends the box and its drawing.
        for (const Key& k : c.keys) run.send_key(k);
        ASSERT_TRUE(run.wait_for_text(c.shown)) << run.screen_dump();
        run.send_key(key::enter);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << joined(c.args);
        EXPECT_EQ(result.stderr_text, c.answer) << joined(c.args);
    }
}

TEST(Checklist, VisitItemsPutsTheFocusOnTheListFirst) {
    Process run = start(fruit({"--visit-items"}), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    // The cursor sits inside the current item's mark.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{8, 30}; }, "cursor on apple"));
    run.send_key(key::down);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{9, 30}; }, "cursor on banana"));
    // From the list, the tabs go to OK and then Cancel. The tabs matter because c is also the
    // first letter of cherry, which a letter typed on the list would search for.
    run.send_keys({key::tab, key::tab, key::text("c")});  // on Cancel: a button letter presses it
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 1);
}

// The first Enter answers the menu with "a" and brings up the checklist, whose own tags are joined
// by a space as usual. The tab separates one box's answer from the next.
TEST(Checklist, ChainedAfterAMenuWithATabBetweenTheAnswers) {
    Process run = start({"--menu", "first", "0", "0", "0", "a", "x", "--and-widget", "--checklist", "second", "0",
                         "0", "0", "c", "z", "on", "d", "w", "on"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "first"));
    run.send_key(key::enter);
    // The second Enter must wait for the second box, so that it is the checklist that receives it.
    ASSERT_TRUE(drawn(run, "second"));
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).stderr_text, "a\tc d");
}

}  // namespace
}  // namespace tavlet::e2e
