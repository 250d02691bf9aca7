// SPDX-License-Identifier: GPL-2.0-only
// The menu and the input menu as a script and its user meet them: the
// list on the screen, the keys and clicks that move through it, the answer
// on stderr and the exit status.
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

// Ten items, four rows shown.
std::vector<std::string> fruit_menu(std::vector<std::string> options = {}, std::string list_height = "4") {
    // The options must come first on the command line, before the box option and its operands. The
    // parameter is a by-value copy, so moving it leaves the caller's vector intact, even when a
    // const table row was passed.
    std::vector<std::string> args = std::move(options);
    for (const char* word : {"--title", "Fruit", "--menu", "Pick one", "0", "0"}) args.push_back(word);
    // The list height is the operand after height and width, and the tag and text pairs follow it,
    // so these three steps must keep their order.
    args.push_back(list_height);
    for (const char* word : {"apple", "Red", "banana", "Yellow", "cherry", "Dark red", "date", "Brown", "elder",
                             "Black", "fig", "Purple", "grape", "Green", "hazel", "Nut", "iris", "Flower",
                             "jujube", "Red date"})
        args.push_back(word);
    return args;
}

TEST(Menu, ScrolledListShowsArrowsPercentageAndTheHighlight) {
    Process run = start(fruit_menu({"--default-item", "fig"}), on_terminal());
    ASSERT_TRUE(drawn(run, "Purple"));
    // The default item beyond the first page lands on the last row.
    EXPECT_TRUE(run.wait_shows(5, 24, R"(
┌──────────Fruit─────────────┐
│ Pick one                   │
│ ┌────^(-)────────────────┐ │
│ │    cherry  Dark red    │ │
│ │    date    Brown       │ │
│ │    elder   Black       │ │
│ │    fig     Purple      │ │
│ └────v(+)────────60%─────┘ │
│                            │
├────────────────────────────┤
│   <  OK  >  <Cancel>       │
└────────────────────────────┘
)")) << run.screen_dump();
    // The selected row on blue, the text white; the others on white, the
    // text black; tags yellow or blue after a red first letter.
    EXPECT_TRUE(shows_colours(run, 10, 31, R"(
rbbbb   kkkkk
RYY     WWWWWW
)", list_colours));
    EXPECT_EQ(run.cell(7, 31).fg, color::green);  // the arrows
    EXPECT_EQ(run.cell(12, 31).fg, color::green);
    EXPECT_EQ(run.cell(12, 43).fg, color::blue);  // the percentage
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "fig");
}

TEST(Menu, WholeListFitsWhenTheListHeightIsLeftToTheBox) {
    // The third "0" is the list height: the box then takes as many rows as there are items, here
    // three.
    Process run = start({"--menu", "Choose", "0", "0", "0", "a", "one", "b", "two", "c", "three"}, on_terminal());
    ASSERT_TRUE(drawn(run, "three"));
    // No spare row under the list, and no arrows or percentage.
    EXPECT_TRUE(run.wait_shows(6, 24, R"(
┌────────────────────────────┐
│ Choose                     │
│ ┌────────────────────────┐ │
│ │        a  one          │ │
│ │        b  two          │ │
│ │        c  three        │ │
│ └────────────────────────┘ │
├────────────────────────────┤
│   <  OK  >  <Cancel>       │
└────────────────────────────┘
)")) << run.screen_dump();
    // The whole screen is searched, so a percentage drawn outside the expected block would be
    // caught as well.
    EXPECT_FALSE(run.find_text("%").has_value());
    run.send_key(key::escape);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.stderr_text, "");
}

// One run of the fruit menu. The keys are sent in order and the last one must end the box, because
// the test then waits for the program to exit. The answer is everything written to stderr, empty
// for Cancel and Esc.
struct KeyCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
    std::string answer;
};

// Moves, shortcuts and buttons, each ending with its exit status and answer.
TEST(Menu, KeysMoveTheHighlightAndButtonsAnswer) {
    const KeyCase cases[] = {
        {{}, {key::enter}, 0, "apple"},
        {{}, {key::text(" ")}, 0, "apple"},
        {{}, {key::down, key::down, key::enter}, 0, "cherry"},
        {{}, {key::up, key::enter}, 0, "apple"},
        {{}, {key::end, key::enter}, 0, "jujube"},
        {{}, {key::end, key::home, key::enter}, 0, "apple"},
        {{}, {key::text("+"), key::text("+"), key::text("-"), key::enter}, 0, "banana"},
        // Page down lands on the last row; page up goes to the top row
        // first, and only then scrolls.
        {{}, {key::page_down, key::enter}, 0, "elder"},
        {{}, {key::page_down, key::page_down, key::page_down, key::enter}, 0, "jujube"},
        {{}, {key::page_down, key::page_up, key::enter}, 0, "banana"},
        {{}, {key::page_down, key::page_up, key::page_up, key::enter}, 0, "apple"},
        // Hot keys search after the current item and wrap round.
        {{}, {key::text("g"), key::enter}, 0, "grape"},
        {{}, {key::text("G"), key::enter}, 0, "grape"},
        {{}, {key::text("a"), key::enter}, 0, "apple"},
        {{"--no-hot-list"}, {key::text("g"), key::enter}, 0, "apple"},
        // Digits pick shown rows; "0" and rows beyond the shown ones do nothing.
        {{}, {key::text("3"), key::enter}, 0, "cherry"},
        {{}, {key::text("5"), key::enter}, 0, "apple"},
        {{}, {key::text("0"), key::enter}, 0, "apple"},
        {{}, {key::tab, key::enter}, 1, ""},
        {{}, {key::right, key::right, key::enter}, 0, "apple"},
        {{}, {key::escape}, 255, ""},
        {{"--extra-button"}, {key::down, key::tab, key::enter}, 3, "banana"},
        {{"--help-button"}, {key::down, key::back_tab, key::enter}, 2, "HELP banana"},
        {{"--quoted"}, {key::end, key::enter}, 0, "jujube"},
        {{"--last-key"}, {key::enter}, 0, "apple 10"},
        {{"--default-item", "nothing"}, {key::enter}, 0, "apple"},
        // With --no-ok Enter and space pick the item whatever is focused;
        // Ctrl-D still presses the focused button.
        {{"--no-ok"}, {key::down, key::enter}, 0, "banana"},
        {{"--no-ok", "--help-button"}, {key::tab, key::text(" ")}, 0, "apple"},
        {{"--no-ok"}, {key::ctrl('d')}, 1, ""},
        // A button's letter presses that button, --no-ok or not.
        {{"--no-ok", "--visit-items"}, {key::tab, key::text("c")}, 1, ""},
    };
    for (const auto& c : cases) {
        const KeysRun run = run_keys(fruit_menu(c.options), c.keys, "Yellow");
        EXPECT_EQ(run.result.status, c.status) << joined(c.options) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(c.options);
    }
}

// A digit counts shown rows, not items. With nine rows "9" picks the ninth, iris; with eight rows
// the same key has no row to pick, and Enter answers the first item, apple.
TEST(Menu, NineShortcutsNeedNineShownRows) {
    const std::pair<const char*, std::string> cases[] = {{"9", "iris"}, {"8", "apple"}};
    for (const auto& [rows, answer] : cases) {
        Process run = start(fruit_menu({}, rows), on_terminal());
        ASSERT_TRUE(drawn(run, "Yellow"));
        run.send_keys({key::text("9"), key::enter});
        ExitResult result = finish(run);
        EXPECT_EQ(result.stderr_text, answer) << rows << " rows";
    }
}

TEST(Menu, QuotedTagsAndTagsOnlyOrTextsOnly) {
    // Each case is a whole command line because the options change how the items are read: with
    // --no-items each word is an item, so "alpha beta gamma" is three items, while otherwise words
    // go in pairs. The answer is the tag even where only texts are shown: "b" finds Beta and the
    // answer is t2. Quotes appear only with --quoted, here around a tag that contains a space.
    struct {
        std::vector<std::string> args;
        std::vector<Key> keys;
        std::string shown;
        std::string answer;
    } cases[] = {
        {{"--quoted", "--menu", "m", "0", "0", "0", "plain", "x", "two words", "y"}, {key::down, key::enter}, "two words", "\"two words\""},
        {{"--menu", "m", "0", "0", "0", "plain", "x", "two words", "y"}, {key::down, key::enter}, "two words", "two words"},
        // --no-tags: the texts are shown and their letters are the hot keys.
        {{"--no-tags", "--menu", "m", "0", "0", "0", "t1", "Alpha", "t2", "Beta"}, {key::text("b"), key::enter}, "Beta", "t2"},
        {{"--no-items", "--menu", "m", "0", "0", "0", "alpha", "beta", "gamma"}, {key::text("g"), key::enter}, "gamma", "gamma"},
    };
    for (const auto& c : cases) {
        Process run = start(c.args, on_terminal());
        ASSERT_TRUE(drawn(run, c.shown)) << joined(c.args);
        // The case is recognised by its first argument, so --no-tags must stay in front in its row
        // of the table.
        if (c.args[0] == "--no-tags") {
            EXPECT_FALSE(run.find_text("t1").has_value()) << run.screen_dump();
        }
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << joined(c.args);
        EXPECT_EQ(result.stderr_text, c.answer) << joined(c.args);
    }
}

TEST(Menu, ClicksMoveTheHighlightPressButtonsAndPage) {
    Process run = start(fruit_menu(), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    ASSERT_TRUE(run.wait_shows(8, 24, R"(
│ │    apple   Red         │ │
│ │    banana  Yellow      │ │
│ │    cherry  Dark red    │ │
│ │    date    Brown       │ │
│ └────v(+)────────40%─────┘ │
)")) << run.screen_dump();
    ASSERT_TRUE(run.click(10, 40));  // the third row: highlighted, not chosen
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, 10, 31, "RYYYYY  WWWW WWW", list_colours); },
                               "cherry highlighted"));
    EXPECT_TRUE(shows_colours(run, 8, 31, "rbbbb   kkk", list_colours));
    EXPECT_TRUE(run.running());
    ASSERT_TRUE(run.click(12, 32));  // the down arrow pages down from cherry
    ASSERT_TRUE(run.wait_for_text("Green")) << run.screen_dump();
    EXPECT_TRUE(shows_colours(run, 11, 31, "RYYYY   WWWWW", list_colours));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, "grape");

    // A click on Cancel cancels, also under --no-ok (where Enter picks).
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--no-ok"}}) {
        Process cancel = start(fruit_menu(options), on_terminal());
        ASSERT_TRUE(drawn(cancel, "Yellow"));
        const auto button = cancel.find_text("<Cancel>");
        ASSERT_TRUE(button.has_value()) << cancel.screen_dump();
        ASSERT_TRUE(cancel.click(button->row, button->col + 2));
        ExitResult cancelled = finish(cancel);
        EXPECT_EQ(cancelled.status, 1) << joined(options);
        EXPECT_EQ(cancelled.stderr_text, "") << joined(options);
    }
}

TEST(Menu, ClickUnderTheLastItemBeeps) {
    Process run = start({"--menu", "m", "10", "30", "5", "a", "one", "b", "two"}, on_terminal());
    ASSERT_TRUE(drawn(run, "two"));
    auto b = run.find_text("b  two");
    ASSERT_TRUE(b.has_value()) << run.screen_dump();
    ASSERT_TRUE(beeps_on_click(run, b->row + 2, b->col));
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).stderr_text, "a");
}

TEST(Menu, ResizeKeepsTheCurrentItem) {
    Process run = start(fruit_menu(), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    run.send_keys({key::down, key::down});
    ASSERT_TRUE(run.wait_until([](const Process& p) { return shows_colours(p, 10, 31, "RYYYYY  WWWW WWW", list_colours); },
                               "cherry highlighted"));
    run.resize({30, 100});
    // Fitted again and centred on the larger screen: the box moves right
    // and down, the list shows its four rows.
    ASSERT_TRUE(run.wait_until([](const Process& p) {
        auto at = p.find_text("cherry");
        return at.has_value() && at->col > 31 && shows_colours(p, at->row, at->col, "RYYYYY  WWWW WWW", list_colours) &&
               p.find_text("date    Brown").has_value();
    }, "cherry highlighted in the new layout")) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "cherry");

    // A box of a given size grows by what the screen grew.
    Process sized = start({"--menu", "m", "9", "30", "2", "a", "one", "b", "two", "c", "three", "d", "four"}, on_terminal());
    ASSERT_TRUE(drawn(sized, "two"));
    EXPECT_FALSE(sized.find_text("three").has_value()) << sized.screen_dump();
    sized.resize({27, 80});
    ASSERT_TRUE(sized.wait_for_text("four")) << sized.screen_dump();
    EXPECT_TRUE(sized.find_text("a  one").has_value()) << sized.screen_dump();
    sized.send_keys({key::end, key::enter});
    EXPECT_EQ(finish(sized).stderr_text, "d");
}

TEST(Menu, VisitItemsPutsTheFocusOnTheListFirst) {
    Process run = start(fruit_menu({"--visit-items"}), on_terminal());
    ASSERT_TRUE(drawn(run, "Yellow"));
    // The cursor sits on the current item's tag.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{8, 31}; }, "cursor on apple"));
    // One Tab leaves the list for OK and the second reaches Cancel. The letter c also begins the
    // tag cherry, so exit status 1 shows that the button took the key and not the list.
    run.send_keys({key::tab, key::tab, key::text("c")});  // on Cancel: a button letter presses it
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 1);
}

TEST(Menu, ChainedMenusAreSeparatedByATab) {
    // Both boxes run in one process and write to one stderr, so the answers arrive together: b
    // from the first menu, a tab, then c from the second. The exit comes only after the last box.
    Process run = start({"--menu", "first", "0", "0", "0", "a", "x", "b", "y", "--and-widget",
                         "--menu", "second", "0", "0", "0", "c", "z"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "first"));
    run.send_keys({key::down, key::enter});
    ASSERT_TRUE(drawn(run, "second"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, "b\tc");
}

TEST(Menu, ColumnSeparatorLinesUpTheItemTexts) {
    // Every column is as wide as its longest cell, with one space between columns. The first
    // column is 3 wide (aaa) and the second 2 (bb), so "a|bb|c" is shown as "a   bb c" and
    // "aaa|b|cc" as "aaa b  cc". The separator itself is not shown.
    Process run = start({"--column-separator", "|", "--menu", "m", "0", "0", "0", "t1", "a|bb|c", "t2", "aaa|b|cc"},
                        on_terminal());
    ASSERT_TRUE(drawn(run, "aaa b  cc")) << run.screen_dump();
    EXPECT_TRUE(run.find_text("t1  a   bb c").has_value()) << run.screen_dump();
    run.send_keys({key::down, key::enter});
    EXPECT_EQ(finish(run).stderr_text, "t2");
}

std::vector<std::string> rename_menu(std::vector<std::string> options = {}) {
    std::vector<std::string> args = std::move(options);
    // Four items of three rows each need 12 rows, but the list height is 8. Two whole items fill 6
    // rows, 2 rows stay over, and the other two items are reached by scrolling.
    for (const char* word : {"--inputmenu", "Rename things", "0", "0", "8", "one", "First item", "two",
                             "Second item", "three", "Third", "four", "Fourth"})
        args.push_back(word);
    return args;
}

TEST(InputMenu, ItemsTakeThreeRowsAndTheRowsLeftOverStayBlank) {
    Process run = start(rename_menu(), on_terminal());
    ASSERT_TRUE(drawn(run, "Second item"));
    // The percentage counts items and not rows: two of the four are shown, so 50%.
    EXPECT_TRUE(run.wait_shows(3, 24, R"(
┌────────────────────────────┐
│ Rename things              │
│ ┌────────────────────────┐ │
│ │       ┌──────────────┐ │ │
│ │one    │First item    │ │ │
│ │       └──────────────┘ │ │
│ │       ┌──────────────┐ │ │
│ │two    │Second item   │ │ │
│ │       └──────────────┘ │ │
│ │                        │ │
│ │                        │ │
│ └────v(+)────────50%─────┘ │
│                            │
├────────────────────────────┤
│ <  OK  > <Rename> <Cancel> │
└────────────────────────────┘
)")) << run.screen_dump();
    // The highlighted cell is blue on all three rows; the next is white,
    // and so are the two rows under the last whole cell.
    for (int row : {6, 7, 8}) EXPECT_EQ(run.cell(row, 30).bg, color::blue) << row;
    // Column 27 is the first letter of the tag, the hot key, and it keeps its red on the blue
    // background.
    EXPECT_EQ(run.cell(7, 27).fg, color::red);
    for (int row : {9, 10, 12, 13}) EXPECT_EQ(run.cell(row, 30).bg, color::white) << row;
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "one");
}

// One rename of the item "two". The typed keys are those between the start of the edit and the
// Enter that accepts it; the case does not list the keys around them.
struct RenameCase {
    std::vector<std::string> options;
    std::vector<Key> typed;
    std::string answer;
};

// Down to "two", Tab to Rename, Enter starts the edit with the cursor on
// the first character; the typed keys, then Enter accepts.
TEST(InputMenu, RenameAnswersTheTagAndTheNewText) {
    // Editing starts before the S of "Second item", so x gives "xSecond item" and Delete removes
    // the S. That text has 11 characters, so a limit of 12 lets "a" in and refuses "b" and "c".
    // Ctrl-U empties the field. A Tab typed here becomes part of the text instead of moving the
    // focus. Under --quoted the new text is quoted because of its space, while the tag "two" stays
    // bare.
    const RenameCase cases[] = {
        {{}, {key::text("x")}, "RENAMED two xSecond item"},
        {{"--quoted"}, {key::ctrl('u'), key::text("new name")}, "RENAMED two \"new name\""},
        {{}, {key::ctrl('u'), key::text("a"), key::tab, key::text("b")}, "RENAMED two a\tb"},
        {{}, {key::del, key::end, key::backspace}, "RENAMED two econd ite"},
        {{"--max-input", "12"}, {key::text("abc")}, "RENAMED two aSecond item"},
        {{"--last-key"}, {key::ctrl('u'), key::text("z")}, "RENAMED two z 10"},
        {{"--extra-label", "Edit"}, {key::ctrl('u'), key::text("z")}, "RENAMED two z"},
    };
    for (const auto& c : cases) {
        Process run = start(rename_menu(c.options), on_terminal());
        ASSERT_TRUE(drawn(run, "Second item")) << joined(c.options);
        run.send_keys({key::down, key::tab, key::enter});
        // Being edited: the highlighted cell's frame turns black on white.
        ASSERT_TRUE(run.wait_until([](const Process& p) {
            return p.cell(9, 30).bg == color::blue && p.cell(9, 34).fg == color::black && p.cell(9, 34).bg == color::white;
        }, "the edit frame")) << run.screen_dump();
        for (const Key& k : c.typed) run.send_key(k);
        run.send_key(key::enter);
        ExitResult result = finish(run);
        // Rename exits with the status of the Extra button, and this holds when --extra-label
        // gives the button another name.
        EXPECT_EQ(result.status, 3) << joined(c.options) << "\n" << run.screen_dump();
        EXPECT_EQ(result.stderr_text, c.answer) << joined(c.options);
    }
}

TEST(InputMenu, EscAbandonsTheRenameAndTheListGoesOn) {
    Process run = start(rename_menu(), on_terminal());
    ASSERT_TRUE(drawn(run, "Second item"));
    run.send_keys({key::down, key::tab, key::enter, key::ctrl('u'), key::text("gone")});
    // The edit must be seen on the screen before Esc, or the later check that "gone" has vanished
    // would prove nothing.
    ASSERT_TRUE(run.wait_for_text("gone")) << run.screen_dump();
    // During an edit Esc ends only the edit. The program keeps running here, whereas Esc on the
    // list itself exits with 255.
    run.send_key(key::escape);
    ASSERT_TRUE(run.wait_for_text("Second item")) << run.screen_dump();
    // Row 17 is the button row of this layout, as in the full picture tested above.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor().row == 17; }, "the focus back on the buttons"));
    EXPECT_FALSE(run.find_text("gone").has_value());
    // The focus is back on Rename, so one back-tab reaches OK. From OK it would have wrapped to
    // Cancel and given status 1. The answer is the plain tag, without "RENAMED", and the highlight
    // is still on the second item.
    run.send_keys({key::back_tab, key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "two");
}

}  // namespace
}  // namespace tavlet::e2e
