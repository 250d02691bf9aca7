// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/buttons.h"

namespace {

// The label builders and button functions take their options from the global tavlet_vars, so a
// case starts from this known state and then sets only what it needs.
void reset_vars() {
    memset(&tavlet_vars, 0, sizeof tavlet_vars);
    // Zero is OK's exit code, so the cleared struct would already name a default button; -1 names
    // none.
    tavlet_vars.default_button = -1;
    // This field lives in tavlet_state, which the memset above does not touch.
    tavlet_state.visit_cols = 0;
}

// Walks the labels up to the closing nullptr and copies them, so two rows compare by text and not
// by pointer.
std::vector<std::string> names(const char **labels) {
    std::vector<std::string> out;
    for (int i = 0; labels[i] != nullptr; ++i) out.emplace_back(labels[i]);
    return out;
}

// The cases fill these four bools by position, so a changed field order would still compile but
// switch on other buttons.
struct flags {
    bool no_ok, extra, no_cancel, help;
};

// Clears everything first, so a test has to set default_button after this call, not before.
void apply(const flags &f) {
    reset_vars();
    tavlet_vars.no_ok = f.no_ok;
    tavlet_vars.extra_button = f.extra;
    tavlet_vars.no_cancel = f.no_cancel;
    tavlet_vars.help_button = f.help;
}

TEST(Buttons, OkLabelsAndTheirCodes) {
    struct row {
        flags f;
        std::vector<std::string> labels;
        std::vector<int> codes;  // for indexes 0.. and one past the end
    };
    // Codes belong to the button, not its place: with Extra shown, index 1 gives 3, and Cancel's 1
    // moves to index 2.
    const row rows[] = {
        {{false, false, false, false}, {"OK", "Cancel"}, {0, 1, -1}},
        {{false, true, true, true}, {"OK", "Extra", "Help"}, {0, 3, 2, -1}},
        {{true, false, true, true}, {"Help"}, {2, -1}},
        {{true, false, true, false}, {"OK"}, {0, -1}},  // at least one button
        {{false, true, false, true}, {"OK", "Extra", "Cancel", "Help"}, {0, 3, 1, 2, -1}},
    };
    for (const auto &r : rows) {
        apply(r.f);
        EXPECT_EQ(names(tvl_ok_labels()), r.labels);
        // codes is one entry longer than labels, so the last pass asks for an index past the row
        // and expects -1.
        for (size_t i = 0; i < r.codes.size(); ++i)
            EXPECT_EQ(tvl_ok_buttoncode(static_cast<int>(i)), r.codes[i]) << r.labels[0] << " index " << i;
    }
}

TEST(Buttons, YesLabelsCodesAndDefault) {
    apply({false, false, false, false});
    EXPECT_EQ(names(tvl_yes_labels()), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(tvl_yes_buttoncode(1), 1);
    EXPECT_EQ(tvl_yes_buttoncode(2), -1);
    // Extra goes between the two, so No moves from index 1 to index 2 but keeps its code 1.
    apply({false, true, false, false});
    EXPECT_EQ(names(tvl_yes_labels()), (std::vector<std::string>{"Yes", "Extra", "No"}));
    EXPECT_EQ(tvl_yes_buttoncode(1), 3);
    EXPECT_EQ(tvl_yes_buttoncode(2), 1);
    // The setting is an exit code while the result is an index: code 1 is No, found at index 2 of
    // Yes, Extra, No.
    tavlet_vars.default_button = 1;  // --default-button cancel
    EXPECT_EQ(tvl_default_button(), 2);
    tavlet_vars.default_button = 2;  // help is not shown
    EXPECT_EQ(tvl_default_button(), 0);
}

// A row without Cancel (the message box's, the text box's) counts its
// buttons as the exit row does, whatever --no-cancel says.
TEST(Buttons, DefaultButtonOfARowWithoutCancel) {
    struct row {
        int default_code;
        int with_cancel;
        int without_cancel;
    };
    // The full row is OK, Extra, Cancel, Help. Without Cancel, Help moves from index 3 to 2, while
    // Extra stands before the gap and stays at 1.
    const row rows[] = {
        {TVL_HELP, 3, 2},
        {TVL_EXTRA, 1, 1},
        {TVL_CANCEL, 2, 0},  // no such button: the first
    };
    for (const row &r : rows) {
        apply({false, true, false, true});
        tavlet_vars.default_button = r.default_code;
        EXPECT_EQ(tvl_default_button(), r.with_cancel) << r.default_code;
        EXPECT_EQ(tvl_default_button(false), r.without_cancel) << r.default_code;
    }
}

TEST(Buttons, ExitLabels) {
    apply({false, false, false, false});
    EXPECT_EQ(names(tvl_exit_label()), (std::vector<std::string>{"EXIT"}));
    // Help alone is enough for a row, so no EXIT is added when OK is off.
    apply({true, false, false, true});
    EXPECT_EQ(names(tvl_exit_label()), (std::vector<std::string>{"Help"}));
    // Extra turns EXIT into OK, and Cancel stays out although no_cancel is false.
    apply({false, true, false, false});
    EXPECT_EQ(names(tvl_exit_label()), (std::vector<std::string>{"OK", "Extra"}));
    EXPECT_FALSE(tavlet_vars.no_cancel);  // restored after building
}

TEST(Buttons, HotKeysSkipTakenLettersAndLowerCase) {
    // "Save" takes S, so "Send Now" passes over its S and the small letters to N; "ok" has no
    // capital and gets 0.
    const char *labels[] = {"Save", "Send Now", "ok", nullptr};
    int *keys = tvl_button_hotkeys(labels);
    EXPECT_EQ(keys[0], 'S');
    EXPECT_EQ(keys[1], 'N');
    EXPECT_EQ(keys[2], 0);
    // The keys end with a 0 in the place of the labels' nullptr, and the caller frees the array.
    EXPECT_EQ(keys[3], 0);
    free(keys);
}

TEST(Buttons, UnitPaddingAndPlacement) {
    const char *yes_no[] = {"Yes", "No", nullptr};
    const char *ok_cancel[] = {"OK", "Cancel", nullptr};
    // Three letters are the longest here, yet the unit is 5; "Cancel" sets its own length, 6.
    EXPECT_EQ(tvl_button_unit(yes_no), 5);
    EXPECT_EQ(tvl_button_unit(ok_cancel), 6);
    char padded[32];
    // An odd space goes to the right: "No" in 5 leaves 3, one before and two after. A label longer
    // than the unit is not cut.
    const struct {
        const char *label;
        int unit;
        const char *padded;
    } pads[] = {{"Yes", 5, " Yes "}, {"No", 5, " No  "}, {"OK", 6, "  OK  "}, {"Cancel", 6, "Cancel"}, {"Longer", 5, "Longer"}};
    for (const auto &p : pads) {
        tvl_pad_label(padded, p.label, p.unit);
        EXPECT_STREQ(padded, p.padded) << p.label;
    }
    // Two 5-column buttons in a 29-column box: room 15, gap 3.
    tvl_button_step step = tvl_button_x_step(2, 5, 0, 29);
    // Each button takes its unit plus 2 columns, so 29 - 14 leaves 15, split 6, 3, 6; the step is
    // 7 + 3.
    EXPECT_EQ(step.first, 6);
    EXPECT_EQ(step.step, 10);
    // No room for the outer gaps: the gap shrinks, at least 1.
    step = tvl_button_x_step(2, 6, 0, 16);
    // Two buttons of 8 columns use up all 16, so the gap is the minimum of 1 and the step 8 + 1.
    EXPECT_EQ(step.first, 1);
    EXPECT_EQ(step.step, 9);
}

TEST(Buttons, NextAndPreviousWrapOrLeaveTheRow) {
    reset_vars();
    const char *labels[] = {"A", "B", "C", nullptr};
    // The last argument is the lowest position: 0 wraps within the buttons, a negative one adds
    // stops before them.
    EXPECT_EQ(tvl_next_button(labels, 0, 0), 1);
    EXPECT_EQ(tvl_next_button(labels, 2, 0), 0);
    EXPECT_EQ(tvl_prev_button(labels, 0, 0), 2);
    // --visit-items: the focus leaves for the list
    EXPECT_EQ(tvl_next_button(labels, 2, -1), -1);
    EXPECT_EQ(tvl_prev_button(labels, 0, -1), -1);
    EXPECT_EQ(tvl_prev_button(labels, -1, -1), 2);
    // the build list's two columns, -2 and -1
    EXPECT_EQ(tvl_next_button(labels, 2, -2), -2);
    // Forward from -2 goes straight to button 0, whereas going back from -1 stops at -2 first.
    EXPECT_EQ(tvl_next_button(labels, -2, -2), 0);
    EXPECT_EQ(tvl_prev_button(labels, -1, -2), -2);
    EXPECT_EQ(tvl_prev_button(labels, -2, -2), 2);
}

}  // namespace
