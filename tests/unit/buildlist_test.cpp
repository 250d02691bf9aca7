// SPDX-License-Identifier: GPL-2.0-only
// The build list's two columns: which items each holds and in what order,
// where the highlight goes when an item moves, the nearest item of a
// column, which item a column shows first, the order of the items after a
// reordering box, and the answer text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/buildlist.h"
#include "screen/list_item.h"
#include "answer_reset.h"
#include "settings_reset.h"

namespace {

constexpr int L = TVL_BUILD_LEFT;
constexpr int R = TVL_BUILD_RIGHT;

// Items a to j, tag = text; the given tags start on the right.
class BuildList : public settings_reset {
protected:
    tvl_list_item items[11] = {};
    tvl_buildlist_layout layout{};
    std::vector<std::string> tags;

    void make(const std::string &on, int rows = 3, int count = 10) {
        tvl_buildlist_columns_free(&layout);
        tags.clear();
        for (int i = 0; i < count; ++i) tags.push_back(std::string(1, static_cast<char>('a' + i)));
        for (int i = 0; i <= 10; ++i) items[i] = {};
        for (int i = 0; i < count; ++i)
            items[i] = {tags[i].c_str(), tags[i].c_str(), "", on.find(tags[i][0]) != std::string::npos ? 1 : 0};
        layout = {};
        layout.items = items;
        layout.item_no = count;
        layout.use_height = rows;
        tvl_buildlist_columns_init(&layout);
    }
    void TearDown() override {
        tvl_buildlist_columns_free(&layout);
        settings_reset::TearDown();
    }
    int item(char tag) const { return tag - 'a'; }
    // The column's items as their tags, in the column's order.
    std::string column(int c) const {
        std::string text;
        for (int at = 0; tvl_buildlist_item_at(layout, c, at) >= 0; ++at)
            text += items[tvl_buildlist_item_at(layout, c, at)].name;
        return text;
    }
    char top(int c) const { return items[layout.column[c].top_index].name[0]; }
    void set_top(int c, char tag) { layout.column[c].top_index = item(tag); }
    char moved(char tag, bool reorder) { return items[tvl_buildlist_move_item(&layout, item(tag), reorder)].name[0]; }
};

TEST_F(BuildList, ColumnsHoldTheItemsThatAreOffAndOnInItemOrder) {
    make("bei");
    EXPECT_EQ(column(L), "acdfghj");
    EXPECT_EQ(column(R), "bei");
    EXPECT_EQ(tvl_buildlist_count(layout, R), 3);
    EXPECT_EQ(tvl_buildlist_position(layout, R, item('e')), 1);
    EXPECT_EQ(tvl_buildlist_position(layout, L, item('e')), -1);
    EXPECT_EQ(tvl_buildlist_item_at(layout, R, 3), -1);
    EXPECT_EQ(tvl_buildlist_item_at(layout, R, -1), -1);
}

TEST_F(BuildList, MovingAnItemLeavesTheHighlightOnItsNeighbourInTheOldColumn) {
    const struct {
        const char *label;
        const char *on;
        char moved;
        char next;
        const char *left, *right;
    } cases[] = {
        {"the one after it", "", 'c', 'd', "abdefghij", "c"},
        {"the one before the last", "", 'j', 'i', "abcdefghi", "j"},
        {"itself when it was alone", "abcdefghi", 'j', 'j', "", "abcdefghij"},
        {"back to the left", "bdf", 'd', 'f', "acdeghij", "bf"},
    };
    for (const auto &c : cases) {
        make(c.on);
        EXPECT_EQ(moved(c.moved, false), c.next) << c.label;
        EXPECT_EQ(column(L), c.left) << c.label;
        EXPECT_EQ(column(R), c.right) << c.label;
    }
    // A column whose top item leaves starts with the item after it.
    make("");
    set_top(L, 'c');
    EXPECT_EQ(moved('c', false), 'd');
    EXPECT_EQ(top(L), 'd');
    // The moved item is shown in its new column: the fifth item of a
    // three-row column scrolls it.
    make("abcd");
    set_top(R, 'a');
    moved('e', false);
    EXPECT_EQ(top(R), 'c');
}

TEST_F(BuildList, ReorderKeepsTheRightColumnInTheOrderOfArrival) {
    make("eb");
    moved('c', true);
    moved('a', true);
    EXPECT_EQ(column(R), "beca");  // the items that started there come first, in item order
    EXPECT_EQ(column(L), "dfghij");
    moved('e', true);
    EXPECT_EQ(column(R), "bca");
    EXPECT_EQ(column(L), "defghij");  // back in item order on the left

    // Leaving: the left column's items, then the right column's in their
    // order; the current item follows its item.
    const int current = tvl_buildlist_reorder(&layout, item('c'));
    std::string order;
    for (int i = 0; i < 10; ++i) order += items[i].name;
    EXPECT_EQ(order, "defghijbca");
    EXPECT_EQ(current, 8);
    EXPECT_EQ(column(R), "bca");
    EXPECT_EQ(items[7].state, 1);
    EXPECT_EQ(items[6].state, 0);

    // Without reorder an item moved right takes its place in item order.
    make("eb");
    moved('c', false);
    moved('a', false);
    EXPECT_EQ(column(R), "abce");
}

TEST_F(BuildList, NearestItemOfAColumnLooksBothWaysAndTiesGoBack) {
    const struct {
        const char *on;
        char current;
        int column;
        int nearest;  // -1: none
    } cases[] = {
        {"bd", 'c', R, item('b')},       // one back, one forward: back
        {"be", 'd', R, item('e')},       // two back, one forward
        {"bf", 'd', R, item('b')},       // two each way
        {"hi", 'a', R, item('h')},       // nothing back
        {"ab", 'j', R, item('b')},       // nothing forward
        {"c", 'c', R, item('c')},        // already there
        {"abcdefghij", 'c', L, -1},      // empty column
        {"acdefghij", 'j', L, item('b')},
    };
    for (const auto &c : cases) {
        make(c.on);
        EXPECT_EQ(tvl_buildlist_nearest(layout, c.column, item(c.current)), c.nearest) << c.on << " " << c.current;
    }
}

TEST_F(BuildList, FixTopItemScrollsOnlyAsFarAsNeeded) {
    const struct {
        const char *label;
        char top;
        char shown;
        char new_top;
    } cases[] = {
        {"within the first rows: from the first item", 'b', 'c', 'a'},
        {"above the top: it becomes the top", 'g', 'e', 'e'},
        {"below the shown rows: on the last row", 'b', 'h', 'f'},
        {"shown already: the top stays", 'd', 'f', 'd'},
    };
    for (const auto &c : cases) {
        make("");
        set_top(L, c.top);
        fix_top_item(&layout, item(c.shown), L);
        EXPECT_EQ(top(L), c.new_top) << c.label;
    }
}

TEST_F(BuildList, NewLayoutShowsTheCurrentItemAndTheOtherColumnFromItsStart) {
    make("cf");
    set_top(R, 'f');
    tvl_buildlist_place_tops(&layout, item('h'));  // left column: a b d e g h i j
    EXPECT_EQ(top(L), 'g');  // the first left item at or after h - 3 + 1
    EXPECT_EQ(top(R), 'c');

    // A reordered right column can hold an earlier item at its top and the
    // current one out of sight below it: the current one goes on the last
    // row.
    make("");
    for (char tag : {'a', 'j', 'i', 'h', 'b'}) moved(tag, true);
    EXPECT_EQ(column(R), "ajihb");
    tvl_buildlist_place_tops(&layout, item('b'));
    EXPECT_EQ(top(R), 'i');
    EXPECT_EQ(top(L), 'c');
}

TEST_F(BuildList, HighlightScrollsTheColumnItLeavesOrMovesIn) {
    make("");
    // Down past the shown rows: the item lands on the last row.
    set_top(L, 'b');
    tvl_buildlist_scroll_to(&layout, L, 6);
    EXPECT_EQ(top(L), 'e');
    // Up above the top: the item becomes the top.
    tvl_buildlist_scroll_to(&layout, L, 2);
    EXPECT_EQ(top(L), 'c');
    // Shown rows do not scroll.
    tvl_buildlist_scroll_to(&layout, L, 4);
    EXPECT_EQ(top(L), 'c');
    // An item of the other column: back to the first entry.
    tvl_buildlist_scroll_to(&layout, L, -1);
    EXPECT_EQ(top(L), 'a');

    const tvl_buildlist_span span = tvl_buildlist_span_of(layout, L);
    EXPECT_EQ(span.at_top, 0);
    EXPECT_EQ(span.at_bot, 3);  // one past the shown rows while the list goes on
    set_top(L, 'h');
    EXPECT_EQ(tvl_buildlist_span_of(layout, L).at_bot, 9);  // else the last entry
}

class BuildListAnswer : public answer_reset {};

// "two words" and "c" are on; "c" is current.
TEST_F(BuildListAnswer, AnswerIsTheTagsOnTheRight) {
    const struct {
        const char *label;
        int code;
        std::vector<bool tavlet_vars_t::*> options;
        int final_code;
        std::string answer;
    } cases[] = {
        {"ok", TVL_OK, {}, TVL_OK, "\"two words\" c"},
        {"extra", TVL_EXTRA, {}, TVL_EXTRA, "\"two words\" c"},
        {"one a line", TVL_OK, {&tavlet_vars_t::separate_output}, TVL_OK, "two words\nc"},
        {"one a line, quoted", TVL_OK, {&tavlet_vars_t::separate_output, &tavlet_vars_t::quoted}, TVL_OK,
         "\"two words\"\nc"},
        {"cancel", TVL_CANCEL, {}, TVL_CANCEL, ""},
        {"esc", TVL_ESC, {}, TVL_ESC, ""},
        {"help", TVL_HELP, {}, TVL_HELP, "HELP c"},
        {"help with the states", TVL_HELP, {&tavlet_vars_t::help_status}, TVL_HELP, "HELP c \"two words\" c"},
        {"item help", TVL_HELP, {&tavlet_vars_t::item_help}, TVL_ITEM_HELP, "HELP see c"},
        {"item help with the states", TVL_HELP, {&tavlet_vars_t::item_help, &tavlet_vars_t::help_status},
         TVL_ITEM_HELP, "HELP \"see c\" \"two words\" c"},
    };
    const tvl_list_item items[] = {
        {"a", "", "see a", 0}, {"two words", "", "see two", 1}, {"c", "", "see c", 1}, {nullptr, nullptr, nullptr, 0},
    };
    for (const auto &c : cases) {
        tavlet_vars = {};
        buffer[0] = '\0';
        tavlet_vars.input_result = buffer;
        for (bool tavlet_vars_t::*option : c.options) tavlet_vars.*option = true;
        EXPECT_EQ(tvl_buildlist_answer(c.code, items, 3, 2), c.final_code) << c.label;
        EXPECT_EQ(std::string(tavlet_vars.input_result), c.answer) << c.label;
    }
}

TEST_F(BuildListAnswer, HelpWithoutItemsNamesNothing) {
    const tvl_list_item none[] = {{nullptr, nullptr, nullptr, 0}};
    EXPECT_EQ(tvl_buildlist_answer(TVL_HELP, none, 0, 0), TVL_HELP);
    EXPECT_EQ(std::string(tavlet_vars.input_result), "HELP ");
}

}  // namespace
