// SPDX-License-Identifier: GPL-2.0-only
// The tree view's own rules: reading the item words and depths, where the
// mark and the tree go, and the answer text for each way the box can end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/treeview.h"
#include "screen/list_item.h"
#include "answer_reset.h"

namespace {

class TreeView : public answer_reset {};

char *word(const char *text) { return const_cast<char *>(text); }

TEST_F(TreeView, ItemWordsAreTagTextStatusDepthAndHelp) {
    // With item_help on, each item takes five words. The status word counts as on in either case,
    // ON or on, and x reads as off.
    char *words[] = {word("a"), word("Alpha"), word("ON"), word("2"),   word("help a"),
                     word("b"), word("Beta"),  word("on"), word("-1"),  word("help b"),
                     word("c"), word("Gamma"), word("x"),  word("one"), word("help c")};
    tavlet_vars.item_help = true;
    tvl_list_item items[4] = {};
    int depths[4] = {};
    tvl_treeview_fill(items, depths, 3, words);
    EXPECT_STREQ(items[0].name, "a");
    EXPECT_STREQ(items[0].text, "Alpha");
    EXPECT_EQ(items[0].state, 1);
    EXPECT_EQ(depths[0], 2);
    EXPECT_STREQ(items[0].help, "help a");
    EXPECT_EQ(items[1].state, 1);  // both stay on until the box starts
    EXPECT_EQ(depths[1], -1);
    EXPECT_EQ(items[2].state, 0);
    EXPECT_STREQ(items[2].help, "help c");
    EXPECT_EQ(items[3].name, nullptr);

    // Depths that are no whole decimal number read as 0; without item
    // texts an item is its tag, status and depth.
    const struct {
        const char *depth;
        int read;
    } depth_cases[] = {{"3", 3}, {"two", 0}, {"2x", 0}, {" 1", 0}, {"", 0}, {"0x10", 0}, {"99999999999", 0}};
    tavlet_vars.item_help = false;
    tavlet_vars.no_items = true;
    // 99999999999 is all digits but too large for a 32-bit int; it reads as 0, not as a clipped
    // value.
    for (const auto &c : depth_cases) {
        char *tag_words[] = {word("t"), word("off"), word(c.depth)};
        tvl_list_item tag[2] = {};
        // Starts at 7, which no case expects, so a depth of 0 must have been written by the call.
        int depth[2] = {7, 7};
        tvl_treeview_fill(tag, depth, 1, tag_words);
        EXPECT_STREQ(tag[0].text, "") << c.depth;
        EXPECT_EQ(tag[0].state, 0) << c.depth;
        EXPECT_EQ(depth[0], c.read) << "\"" << c.depth << "\"";
    }
}

// Depth 0 is the floor: a list of only negative depths, or an empty one with a null pointer, gives
// 0.
TEST_F(TreeView, DeepestIgnoresNegativeDepths) {
    const int depths[] = {-4, 2, 5, 1};
    EXPECT_EQ(tvl_tree_deepest(depths, 4), 5);
    const int negative[] = {-4, -1};
    EXPECT_EQ(tvl_tree_deepest(negative, 2), 0);
    EXPECT_EQ(tvl_tree_deepest(nullptr, 0), 0);
}

TEST_F(TreeView, ColumnsCentreTheMarkAndTheDeepestText) {
    const struct {
        const char *label;
        // Each level indents the text by 3 columns and the mark takes 4, so a width of 18 gives
        // (18 - 4 - 12) / 2 = 1. When the result would be negative, as with 13, the mark goes to
        // column 0. At 2000000000 levels the indent alone is 6000000000, beyond a 32-bit int, and
        // the answer must still be 0.
        int use_width, widest, deepest;
        int check_x;
    } cases[] = {
        // Texts of 6 two levels deep are 12 wide: (26 - 4 - 12) / 2.
        {"fits, centred", 26, 6, 2, 5},
        {"flat", 26, 6, 0, 8},
        // Less room than the mark needs besides the texts: the mark starts
        // the row.
        {"barely fits", 13, 6, 2, 0},
        {"room for the mark", 18, 6, 2, 1},
        {"exactly as wide as the list", 12, 6, 2, 0},
        {"wider than the list", 20, 30, 1, 0},
        {"very deep", 26, 3, 2000000000, 0},
        {"no room at all", 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const tvl_tree_columns columns = tvl_tree_place_columns(c.use_width, c.widest, c.deepest);
        EXPECT_EQ(columns.check_x, c.check_x) << c.label;
        EXPECT_EQ(columns.item_x, c.check_x + 4) << c.label;  // after "(*)" and a blank
    }
}

// code is how the box ended; final_code and answer are what tvl_treeview_answer must make of it.
struct answer_case {
    const char *label;
    int code;
    std::vector<const char *> options;
    const char *separator;  // --output-separator
    int final_code;
    std::string answer;
};

// The third item is current; "two words" is selected.
TEST_F(TreeView, AnswerIsTheSelectedTag) {
    const answer_case cases[] = {
        {"bare", TVL_OK, {}, nullptr, TVL_OK, "two words"},
        {"quoted", TVL_OK, {"--quoted"}, nullptr, TVL_OK, "\"two words\""},
        {"extra button", TVL_EXTRA, {}, nullptr, TVL_EXTRA, "two words"},
        {"one a line", TVL_OK, {"--separate-output"}, nullptr, TVL_OK, "two words"},
        {"separator before the tag", TVL_OK, {}, ":", TVL_OK, ":two words"},
        {"cancel", TVL_CANCEL, {}, nullptr, TVL_CANCEL, ""},
        {"esc", TVL_ESC, {}, nullptr, TVL_ESC, ""},
        {"help", TVL_HELP, {}, nullptr, TVL_HELP, "HELP c d"},
        {"help, quoted", TVL_HELP, {"--quoted"}, nullptr, TVL_HELP, "HELP \"c d\""},
        {"help with the selection", TVL_HELP, {"--help-status"}, nullptr, TVL_HELP, "HELP \"c d\" two words"},
        // One separator between the help text and the tag.
        {"help with the selection, one a line", TVL_HELP, {"--help-status", "--separate-output"}, nullptr,
         TVL_HELP, "HELP c d\ntwo words"},
        {"help with the selection, own separator", TVL_HELP, {"--help-status", "--separate-output"}, ":",
         TVL_HELP, "HELP c d:two words"},
        {"item help", TVL_HELP, {"--item-help"}, nullptr, TVL_ITEM_HELP, "HELP see c"},
        {"item help as the tag", TVL_HELP, {"--item-help", "--help-tags"}, nullptr, TVL_ITEM_HELP, "HELP c d"},
    };
    for (const auto &c : cases) {
        start_case(c.options, c.separator);
        const tvl_list_item items[] = {
            {"a", "", "see a", 0}, {"two words", "", "see two", 1}, {"c d", "", "see c", 0},
            {nullptr, nullptr, nullptr, 0},
        };
        EXPECT_EQ(tvl_treeview_answer(c.code, items, 3, 2), c.final_code) << c.label;
        EXPECT_EQ(answer(), c.answer) << c.label;
    }
}

// With no current item there is no help text to give, so the code stays TVL_HELP even with
// item_help on, and the answer is the bare prefix with its trailing blank.
TEST_F(TreeView, AnEmptyTreeAnswersHelpWithoutAnItem) {
    const tvl_list_item none[] = {{nullptr, nullptr, nullptr, 0}};
    tavlet_vars.item_help = true;
    EXPECT_EQ(tvl_treeview_answer(TVL_HELP, none, 0, 0), TVL_HELP);
    EXPECT_EQ(answer(), "HELP ");
    buffer[0] = '\0';
    EXPECT_EQ(tvl_treeview_answer(TVL_OK, none, 0, 0), TVL_OK);
    EXPECT_EQ(answer(), "");
}

}  // namespace
