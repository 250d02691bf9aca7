// SPDX-License-Identifier: GPL-2.0-only
// The checklist's and radio list's own rules: reading the item words, the
// marks, where the columns go, and the answer text for each way the box
// can end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/checklist.h"
#include "boxes/mark_list.h"
#include "screen/list_item.h"
#include "answer_reset.h"

namespace {

class Checklist : public answer_reset {};

TEST_F(Checklist, ItemWordsAreTagTextStatusAndHelp) {
    // The same eight words are read twice. With item_help on, an item takes four words, so they
    // make exactly two items. With it off and no_items on, an item takes two, so the first two
    // items are "a", "Alpha" and "On", "help a".
    char *words[] = {const_cast<char *>("a"), const_cast<char *>("Alpha"), const_cast<char *>("On"),
                     const_cast<char *>("help a"), const_cast<char *>("b"), const_cast<char *>("Beta"),
                     const_cast<char *>("yes"), const_cast<char *>("help b")};
    tavlet_vars.item_help = true;
    // One entry more than the two items being filled: its name must still be null afterwards,
    // which is how the end of a list is marked.
    tvl_list_item items[3] = {};
    tvl_checklist_fill(items, 2, words);
    EXPECT_STREQ(items[0].name, "a");
    EXPECT_STREQ(items[0].text, "Alpha");
    EXPECT_EQ(items[0].state, 1);  // any case of "on"
    EXPECT_STREQ(items[0].help, "help a");
    EXPECT_STREQ(items[1].name, "b");
    EXPECT_EQ(items[1].state, 0);  // anything else is off
    EXPECT_STREQ(items[1].help, "help b");
    EXPECT_EQ(items[2].name, nullptr);

    // Without item texts an item is its tag and its status.
    tavlet_vars.item_help = false;
    tavlet_vars.no_items = true;
    tvl_list_item tags[3] = {};
    tvl_checklist_fill(tags, 2, words);
    EXPECT_STREQ(tags[0].name, "a");
    EXPECT_STREQ(tags[0].text, "");
    EXPECT_EQ(tags[0].state, 0);  // "Alpha" is the status here
    EXPECT_STREQ(tags[1].name, "On");
    EXPECT_EQ(tags[1].state, 0);
    EXPECT_STREQ(tags[1].help, "");
}

TEST_F(Checklist, RadioListStartsWithOnlyTheFirstItemThatIsOn) {
    // Both b and d start on; b comes first and keeps the mark, d loses it.
    tvl_list_item items[] = {{"a", "", "", 0}, {"b", "", "", 1}, {"c", "", "", 0}, {"d", "", "", 1}};
    tvl_radio_keep_first(items, 4);
    EXPECT_EQ(items[1].state, 1);
    EXPECT_EQ(items[3].state, 0);
}

TEST_F(Checklist, SpaceFlipsACheckItemAndMovesTheRadioMark) {
    tvl_list_item items[] = {{"a", "", "", 1}, {"b", "", "", 0}, {"c", "", "", 1}};
    // The arguments after the array are the item count, the index to toggle and 1 for a checklist
    // or 0 for a radio list. The result is true only when a row other than the toggled one
    // changed, so a checklist flip gives false.
    EXPECT_FALSE(tvl_check_toggle(items, 3, 1, 1));
    EXPECT_EQ(items[1].state, 1);
    EXPECT_FALSE(tvl_check_toggle(items, 3, 1, 1));
    EXPECT_EQ(items[1].state, 0);
    EXPECT_EQ(items[0].state, 1);  // the others are left alone
    EXPECT_EQ(items[2].state, 1);

    tvl_list_item radio[] = {{"a", "", "", 0}, {"b", "", "", 1}, {"c", "", "", 0}};
    EXPECT_TRUE(tvl_check_toggle(radio, 3, 2, 0));  // the page shows the old mark gone
    EXPECT_EQ(radio[1].state, 0);
    EXPECT_EQ(radio[2].state, 1);
    EXPECT_FALSE(tvl_check_toggle(radio, 3, 2, 0));  // the item that is on stays on
    EXPECT_EQ(radio[2].state, 1);
    // Index 3 is one past the last of three items.
    EXPECT_FALSE(tvl_check_toggle(radio, 3, 3, 0));  // no such item
}

TEST_F(Checklist, ColumnsCentreTheMarkTagAndTextOrShrinkTheTags) {
    const struct {
        const char *label;
        int use_width, name_width, text_width;
        bool no_tags, no_items;
        int check_x, item_x;
    } cases[] = {
        // Room 18 for 6 + 8: the mark two columns in, the text after the
        // mark, its blank, the tag and two blanks.
        {"fits, centred", 24, 6, 8, false, false, 2, 14},
        // Room 34 < 80: the tag column keeps max(30 x 34 / 80, 8) = 12.
        {"too wide, tags shrunk", 40, 30, 50, false, false, 0, 18},
        {"too wide, short tags kept", 40, 6, 50, false, false, 0, 12},
        {"no tags, centred on the texts", 40, 6, 10, true, false, 12, 16},
        {"no items, centred on the tags", 40, 8, 0, false, true, 13, 17},
        // Wider than the list: the mark starts the row.
        {"no tags, text wider than the list", 20, 6, 30, true, false, 0, 4},
        {"no room at all", 6, 3, 3, false, false, 0, 9},
    };
    for (const auto &c : cases) {
        tavlet_vars.no_tags = c.no_tags;
        tavlet_vars.no_items = c.no_items;
        // The room is use_width less 6. A hidden column takes no part in the centring: without
        // tags, (34 - 10) / 2 = 12 puts the mark at 12 and the text 4 columns on, at 16. A
        // negative margin, as from (14 - 30) / 2, becomes 0. With tags shown, the text starts 4 +
        // tag width + 2 after the mark, even when that lies beyond the list: 0 + 4 + 3 + 2 = 9 in
        // a width of 6.
        tvl_check_columns columns = tvl_check_place_columns(c.use_width, c.name_width, c.text_width);
        EXPECT_EQ(columns.check_x, c.check_x) << c.label;
        EXPECT_EQ(columns.item_x, c.item_x) << c.label;
    }
}

// One way for the box to end: code is the button or key it ended with, final_code what
// tvl_checklist_answer must return for it, and check is 1 for a checklist, 0 for a radio list.
struct answer_case {
    const char *label;
    int check;
    int code;
    std::vector<const char *> options;
    const char *separator;  // --output-separator
    int final_code;
    std::string answer;
};

// The third item is current; "two words" and "c" are on.
TEST_F(Checklist, AnswerIsTheTagsThatAreOnInItemOrder) {
    const answer_case cases[] = {
        {"checklist", 1, TVL_OK, {}, nullptr, TVL_OK, "\"two words\" c"},
        {"single quotes", 1, TVL_OK, {"--single-quoted"}, nullptr, TVL_OK, "'two words' c"},
        {"extra button", 1, TVL_EXTRA, {}, nullptr, TVL_EXTRA, "\"two words\" c"},
        {"one a line", 1, TVL_OK, {"--separate-output"}, nullptr, TVL_OK, "two words\nc\n"},
        {"one a line, quoted", 1, TVL_OK, {"--separate-output", "--quoted"}, nullptr, TVL_OK, "\"two words\"\nc\n"},
        {"separator before every tag", 1, TVL_OK, {}, ":", TVL_OK, ":\"two words\":c"},
        {"separator after every tag", 1, TVL_OK, {"--separate-output"}, ":", TVL_OK, "two words:c:"},
        {"cancel", 1, TVL_CANCEL, {}, nullptr, TVL_CANCEL, ""},
        {"esc", 1, TVL_ESC, {}, nullptr, TVL_ESC, ""},
        {"help", 1, TVL_HELP, {}, nullptr, TVL_HELP, "HELP c"},
        {"help with the states", 1, TVL_HELP, {"--help-status"}, nullptr, TVL_HELP, "HELP c \"two words\" c"},
        {"help with the states, one a line", 1, TVL_HELP, {"--help-status", "--separate-output"}, nullptr,
         TVL_HELP, "HELP c\ntwo words\nc\n"},
        {"item help", 1, TVL_HELP, {"--item-help"}, nullptr, TVL_ITEM_HELP, "HELP see c"},
        {"item help, quoted", 1, TVL_HELP, {"--item-help", "--quoted"}, nullptr, TVL_ITEM_HELP, "HELP \"see c\""},
        // The help text goes through the quoting with the states.
        {"item help with the states", 1, TVL_HELP, {"--item-help", "--help-status"}, nullptr, TVL_ITEM_HELP,
         "HELP \"see c\" \"two words\" c"},
        {"item help as the tag", 1, TVL_HELP, {"--item-help", "--help-tags"}, nullptr, TVL_ITEM_HELP, "HELP c"},
        {"radio list", 0, TVL_OK, {}, nullptr, TVL_OK, "two words c"},
        {"radio list, quoted", 0, TVL_OK, {"--quoted"}, nullptr, TVL_OK, "\"two words\" c"},
        // --separate-output belongs to the checklist.
        {"radio list ignores one a line", 0, TVL_OK, {"--separate-output"}, ":", TVL_OK, ":two words:c"},
    };
    for (const auto &c : cases) {
        start_case(c.options, c.separator);
        const tvl_list_item items[] = {
            {"a", "", "see a", 0}, {"two words", "", "see two", 1}, {"c", "", "see c", 1}, {"d", "", "", 0},
            {nullptr, nullptr, nullptr, 0},
        };
        EXPECT_EQ(tvl_checklist_answer(c.code, items, 4, 2, c.check), c.final_code) << c.label;
        EXPECT_EQ(answer(), c.answer) << c.label;
    }
}

}  // namespace
