// SPDX-License-Identifier: GPL-2.0-only
// The form's own rules: reading the field words, the buffers and shown
// lengths of the fields, the moves between fields and pages, where a click
// lands, and the answer for each way the box can end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/form.h"
#include "boxes/items.h"
#include "input/keys.h"
#include "screen/list_layout.h"
#include "settings_reset.h"

namespace {

class Form : public settings_reset {
protected:
    char buffer[2049];
    std::vector<tvl_formitem> items;

    void SetUp() override {
        settings_reset::SetUp();
        buffer[0] = '\0';
        tavlet_vars.input_result = buffer;
    }
    void TearDown() override {
        tvl_form_release(items.data(), count());
        if (tavlet_vars.input_result != buffer) free(tavlet_vars.input_result);
        settings_reset::TearDown();
    }
    int count() const { return static_cast<int>(items.size()) - 1; }
    std::string answer() const { return tavlet_vars.input_result; }

    // One field, rows and columns 0-based; texts borrowed.
    void add(const char *name, int name_y, int text_y, int flen, const char *text = "t", int type = 0) {
        if (items.empty()) items.push_back({});
        tvl_formitem item{};
        item.type = type;
        item.name = const_cast<char *>(name);
        item.name_len = static_cast<int>(std::string(name).size());
        item.name_y = name_y;
        item.text = const_cast<char *>(text);
        item.text_len = static_cast<int>(std::string(text).size());
        item.text_y = text_y;
        item.text_x = 10;
        item.text_flen = flen;
        item.help = tvl_empty_text();
        items.insert(items.end() - 1, item);
    }
    tvl_form_extent prepare() { return tvl_form_prepare(items.data(), count()); }
};

TEST_F(Form, FieldWordsArePositionsFromOneAndPlainNumbers) {
    const char *form_words[] = {"Name:", "1", "2", "Ann", "3", "12", "20", "40",  // a plain field
                                "Odd:", "0", "-4", "x", "abc", "7", "z", "-1"};   // clamped, non-numbers
    std::vector<char *> words;
    for (const char *word : form_words) words.push_back(const_cast<char *>(word));
    items.resize(3);
    EXPECT_EQ(tvl_form_read_fields(items.data(), 2, words.data(), false, 1), 16);
    const tvl_formitem &a = items[0], &b = items[1];
    EXPECT_STREQ(a.name, "Name:");
    EXPECT_EQ(a.name_len, 5);
    EXPECT_EQ(a.name_y, 0);
    EXPECT_EQ(a.name_x, 1);
    EXPECT_STREQ(a.text, "Ann");
    EXPECT_EQ(a.text_len, 3);
    EXPECT_EQ(a.text_y, 2);
    EXPECT_EQ(a.text_x, 11);
    EXPECT_EQ(a.text_flen, 20);
    EXPECT_EQ(a.text_ilen, 40);
    EXPECT_EQ(a.type, 1);  // the password form's type for every field
    EXPECT_STREQ(a.help, "");
    EXPECT_EQ(b.name_y, 0);
    EXPECT_EQ(b.name_x, 0);
    EXPECT_EQ(b.text_y, 0);  // "abc" is no number
    EXPECT_EQ(b.text_x, 6);
    EXPECT_EQ(b.text_flen, 0);
    EXPECT_EQ(b.text_ilen, -1);
    EXPECT_EQ(items[2].name, nullptr);
}

TEST_F(Form, MixedFieldsCarryTheirTypeAndItemHelpItsText) {
    const char *form_words[] = {"Pin:", "1", "1", "1234", "1", "6", "4", "0", "3", "Four digits"};
    std::vector<char *> words;
    for (const char *word : form_words) words.push_back(const_cast<char *>(word));
    tavlet_vars.item_help = true;
    items.resize(2);
    EXPECT_EQ(tvl_form_read_fields(items.data(), 1, words.data(), true, 0), 10);
    EXPECT_EQ(items[0].type, 3);
    EXPECT_STREQ(items[0].help, "Four digits");
}

struct BufferCase {
    int max_input;  // --max-input, 0 when not given
    int flen;
    int ilen;
    int buffer;     // bytes the field holds
};

// The input length raises the room above 2048, never beyond --max-input.
TEST_F(Form, EditableFieldsGetABufferOfTheInputLimit) {
    const BufferCase cases[] = {
        {0, 10, 5, 2048}, {0, 10, 0, 2048}, {0, 10, 5000, 2048}, {8000, 10, 5000, 5001},
        {8000, 10, 9000, 8000}, {100, 10, 5, 100},
    };
    for (const BufferCase &c : cases) {
        tavlet_vars.max_input = c.max_input;
        tvl_formitem item{};
        item.text_flen = c.flen;
        item.text_ilen = c.ilen;
        EXPECT_EQ(tvl_form_buffer_size(item), c.buffer) << c.max_input << " " << c.ilen;
    }
}

TEST_F(Form, PreparingGivesEditableFieldsOwnTextsCutToTheBuffer) {
    tavlet_vars.max_input = 4;
    add("Long:", 0, 0, 10, "abcdefgh");
    add("Same:", 1, 1, 0, "shown whole");
    add("Part:", 4, 2, -3, "cut to three");
    const char *borrowed = items[0].text;
    const tvl_form_extent extent = prepare();
    const tvl_formitem &edit = items[0], &whole = items[1], &part = items[2];
    EXPECT_NE(edit.text, borrowed);
    EXPECT_TRUE(edit.text_free);
    EXPECT_STREQ(edit.text, "abcd");
    EXPECT_EQ(edit.text_len, 10);
    EXPECT_EQ(edit.text_ilen, 10);
    EXPECT_FALSE(whole.text_free);
    EXPECT_EQ(whole.text_len, 11);
    EXPECT_EQ(whole.text_ilen, 11);
    EXPECT_EQ(part.text_len, 3);
    EXPECT_EQ(part.text_ilen, 3);
    EXPECT_TRUE(tvl_form_editable(edit));
    EXPECT_FALSE(tvl_form_editable(whole));
    EXPECT_FALSE(tvl_form_editable(part));
    // The furthest row is 4 (the label of the last field); the widest
    // extent the 11 columns of the second text from column 10.
    EXPECT_EQ(extent.rows, 5);
    EXPECT_EQ(extent.columns, 22);
}

TEST_F(Form, ReadOnlyTypeKeepsAFieldFromTheFocus) {
    add("A:", 0, 0, 5, "a", 2);
    add("B:", 1, 1, 5, "b", 1);
    EXPECT_FALSE(tvl_form_editable(items[0]));
    EXPECT_TRUE(tvl_form_editable(items[1]));
}

struct StepCase {
    int choice;
    int scroll_top;
    int step;
    tvl_form_view to;
};

// Six fields on rows 0 to 5, the third one display-only, three rows shown.
TEST_F(Form, StepsSkipDisplayOnlyFieldsScrollAndRefuseToScrollRoundTheEnd) {
    for (int row = 0; row < 6; ++row) add("F", row, row, row == 2 ? 0 : 8);
    prepare();
    const StepCase cases[] = {
        {0, 0, 1, {1, 0, false}},   // visible: no scroll
        {1, 0, 1, {3, 1, false}},   // skips row 2, scrolls row 3 into view
        {4, 2, 1, {5, 3, false}},
        {5, 3, 1, {5, 3, true}},    // the first field needs a scroll round the end
        {3, 1, -1, {1, 1, false}},
        {1, 1, -1, {0, 0, false}},  // above the window: it becomes the first row
        {0, 0, -1, {0, 0, true}},   // the last field is off the window
        {1, 0, -1, {0, 0, false}},
    };
    for (const StepCase &c : cases) {
        const tvl_form_view to = tvl_form_step(items.data(), count(), {c.choice, c.scroll_top, false}, 3, c.step);
        EXPECT_EQ(to.choice, c.to.choice) << c.choice << " " << c.step;
        EXPECT_EQ(to.scroll_top, c.to.scroll_top) << c.choice << " " << c.step;
        EXPECT_EQ(to.refused, c.to.refused) << c.choice << " " << c.step;
    }
}

TEST_F(Form, StepsWrapWhenTheOtherEndIsShownAndStayOnALoneField) {
    add("A", 0, 0, 8);
    add("B", 1, 1, 8);
    add("C", 2, 2, 0);
    prepare();
    tvl_form_view to = tvl_form_step(items.data(), count(), {1, 0, false}, 3, 1);
    EXPECT_EQ(to.choice, 0);
    EXPECT_FALSE(to.refused);
    items[0].text_flen = 0;
    to = tvl_form_step(items.data(), count(), {1, 0, false}, 3, 1);
    EXPECT_EQ(to.choice, 1);
    EXPECT_FALSE(to.refused);
}

// Fields on rows 0, 2, ..., 18, pages of 4 rows.
TEST_F(Form, PagesAimAtTheFirstShownRowThenAPageFurther) {
    for (int row = 0; row < 20; row += 2) add("F", row, row, 8);
    prepare();
    struct PageCase {
        tvl_form_view from;
        int step;
        tvl_form_view to;
    };
    const PageCase cases[] = {
        {{0, 0, false}, 4, {2, 4, false}},
        {{2, 4, false}, 4, {4, 8, false}},
        {{9, 16, false}, 4, {9, 16, true}},   // row 20 is beyond every field
        {{3, 4, false}, -4, {2, 4, false}},   // the field on row 6: to the first shown row, no scroll
        {{2, 4, false}, -4, {0, 0, false}},   // then a page up
        {{0, 0, false}, -4, {0, 0, true}},    // above row 0
        {{1, 1, false}, -4, {1, 2, false}},   // field row 2 is nearest to row 1; the form scrolls to it
    };
    for (const PageCase &c : cases) {
        const tvl_form_view to = tvl_form_page(items.data(), count(), c.from, c.step);
        EXPECT_EQ(to.choice, c.to.choice) << c.from.choice << " " << c.step;
        EXPECT_EQ(to.scroll_top, c.to.scroll_top) << c.from.choice << " " << c.step;
        EXPECT_EQ(to.refused, c.to.refused) << c.from.choice << " " << c.step;
    }
}

TEST_F(Form, AClickLandsOnAnEditableFieldsLabelOrText) {
    add("Name:", 0, 0, 8);       // label columns 0-4, text 10-17
    add("Fixed:", 1, 1, 0, "r"); // display-only
    prepare();
    EXPECT_EQ(tvl_form_field_at(items.data(), count(), 0, 0), 0);
    EXPECT_EQ(tvl_form_field_at(items.data(), count(), 0, 17), 0);
    EXPECT_EQ(tvl_form_field_at(items.data(), count(), 0, 18), -1);
    EXPECT_EQ(tvl_form_field_at(items.data(), count(), 1, 0), -1);
    EXPECT_EQ(tvl_form_field_at(items.data(), count(), 2, 0), -1);
}

struct AnswerCase {
    int code;
    bool item_help;
    bool help_status;
    bool last_key;  // --last-key; no key was read, so it is -1
    int code_after;
    const char *answer;
};

// Editable and read-only fields with a length are written, hidden ones in
// clear; display-only ones never.
TEST_F(Form, TheAnswerHoldsEveryFieldWithALength) {
    const AnswerCase cases[] = {
        {TVL_OK, false, false, false, TVL_OK, "ann\nsecret\nfixed\n"},
        {TVL_EXTRA, false, false, false, TVL_EXTRA, "ann\nsecret\nfixed\n"},
        {TVL_CANCEL, false, false, false, TVL_CANCEL, ""},
        {TVL_ESC, false, false, false, TVL_ESC, ""},
        {TVL_HELP, false, false, false, TVL_HELP, "HELP Pass:"},
        {TVL_HELP, true, false, false, TVL_ITEM_HELP, "HELP the password"},
        {TVL_HELP, false, true, false, TVL_HELP, "HELP Pass:\nann\nsecret\nfixed\n"},
        // The last key follows the field values only.
        {TVL_OK, false, false, true, TVL_OK, "ann\nsecret\nfixed\n-1\n"},
        {TVL_HELP, false, false, true, TVL_HELP, "HELP Pass:"},
        {TVL_HELP, true, false, true, TVL_ITEM_HELP, "HELP the password"},
        {TVL_HELP, false, true, true, TVL_HELP, "HELP Pass:\nann\nsecret\nfixed\n-1\n"},
    };
    add("Name:", 0, 0, 8, "ann");
    add("Pass:", 1, 1, 8, "secret", 1);
    add("Kept:", 2, 2, 8, "fixed", 2);
    add("Shown:", 3, 3, 0, "not me");
    add("Part:", 4, 4, -3, "nor me");
    items[1].help = "the password";
    prepare();
    for (const AnswerCase &c : cases) {
        tavlet_vars.item_help = c.item_help;
        tavlet_vars.help_status = c.help_status;
        tavlet_vars.last_key = c.last_key;
        tvl_reset_last_key();
        buffer[0] = '\0';
        int code = c.code;
        tvl_form_answer(&code, items.data(), count(), 1);
        EXPECT_EQ(code, c.code_after) << c.code;
        EXPECT_EQ(answer(), c.answer) << c.code << " " << c.item_help << c.help_status << c.last_key;
    }
}

TEST_F(Form, QuotedAnswersAndTheOutputSeparator) {
    add("A:", 0, 0, 8, "two words");
    add("B:", 1, 1, 8, "plain");
    prepare();
    tavlet_vars.quoted = true;
    tavlet_vars.output_separator = "|";
    int code = TVL_OK;
    tvl_form_answer(&code, items.data(), count(), 0);
    EXPECT_EQ(answer().substr(0, 1), "\"");
    EXPECT_NE(answer().find("two words"), std::string::npos);
    EXPECT_EQ(answer().substr(answer().size() - 1), "|");
}

}  // namespace
