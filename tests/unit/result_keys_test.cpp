// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include "base/exit.h"
#include "bindings_reset.h"
#include "input/bindings.h"

namespace {

using ResultKey = bindings_reset;
using ButtonKey = bindings_reset;

// The tables fill this by position, so the order of the fields matters: {true, false, false,
// false} means that only the OK button is hidden.
struct flags {
    bool no_ok;
    bool no_cancel;
    bool extra_button;
    bool help_button;
};

// Writes all four switches on each call, so no row inherits a setting from the row before it.
void set_flags(const flags &f) {
    tavlet_vars.no_ok = f.no_ok;
    tavlet_vars.no_cancel = f.no_cancel;
    tavlet_vars.extra_button = f.extra_button;
    tavlet_vars.help_button = f.help_button;
}

constexpr flags plain = {false, false, false, false};
constexpr flags all_buttons = {false, false, true, true};

// The expected exit code is compared only when ends is true; in the other rows the 0 is a filler.
struct result_case {
    flags settings;
    int key;
    int fkey;
    bool ends;
    int exit_code;
    // The default lets rows leave this out. The two that give false show that Cancel is then
    // ignored even though no_cancel is off, while OK still works.
    bool has_cancel = true;  // the box's row has a Cancel button
};

// A key ends the box when it is ESC, an error, or the action of a button that is shown. The pair
// key and fkey decides together: the same code counts as an action only with a nonzero fkey.
TEST_F(ResultKey, ActionsEndTheBoxOnlyWhenTheirButtonIsShown) {
    const result_case cases[] = {
        {plain, 27, 0, true, TVL_ESC},
        {plain, -1, 0, true, TVL_ERROR},
        {plain, 'q', 0, false, 0},
        {plain, 10, 0, false, 0},
        {plain, TVLK_OK, TVLK_OK, true, TVL_OK},
        {{true, false, false, false}, TVLK_OK, TVLK_OK, false, 0},
        {plain, TVLK_CANCEL, TVLK_CANCEL, true, TVL_CANCEL},
        {{false, true, false, false}, TVLK_CANCEL, TVLK_CANCEL, false, 0},
        {plain, TVLK_CANCEL, TVLK_CANCEL, false, 0, false},
        {plain, TVLK_OK, TVLK_OK, true, TVL_OK, false},
        {plain, TVLK_EXTRA, TVLK_EXTRA, false, 0},
        {all_buttons, TVLK_EXTRA, TVLK_EXTRA, true, TVL_EXTRA},
        {plain, TVLK_HELP, TVLK_HELP, false, 0},
        {all_buttons, TVLK_HELP, TVLK_HELP, true, TVL_HELP},
        {plain, TVLK_ESC, TVLK_ESC, true, TVL_ESC},
        {plain, TVLK_ENTER, TVLK_ENTER, false, 0},
        {plain, KEY_F(3), 1, false, 0},
        // A character whose code happens to be an action's is no action.
        {plain, TVLK_OK, 0, false, 0},
    };
    for (const result_case &c : cases) {
        set_flags(c.settings);
        // Reset for each row to a value that no row expects, so a call that reports an end without
        // setting a code is caught.
        int exit_code = -99;
        EXPECT_EQ(tvl_result_key(c.key, c.fkey, &exit_code, c.has_cancel), c.ends) << c.key << "/" << c.fkey;
        if (c.ends) {
            EXPECT_EQ(exit_code, c.exit_code) << c.key << "/" << c.fkey;
        }
    }
}

// After a resize the timed-out reads keep the mark; the next real key clears
// it, and only ESC or an action can end the box with it.
TEST_F(ResultKey, ResizeMarkSwallowsTheNextPlainKey) {
    int exit_code = -99;
    EXPECT_FALSE(tvl_result_key(KEY_RESIZE, 1, &exit_code));
    EXPECT_TRUE(tavlet_state.had_resize);
    EXPECT_FALSE(tvl_result_key(-1, 0, &exit_code));
    EXPECT_TRUE(tavlet_state.had_resize);
    EXPECT_FALSE(tvl_result_key('x', 0, &exit_code));
    EXPECT_FALSE(tavlet_state.had_resize);
    // The same call as above gave false while the mark was set. Now that 'x' has cleared it, -1
    // ends the box.
    EXPECT_TRUE(tvl_result_key(-1, 0, &exit_code));  // no mark: an error again
    EXPECT_EQ(exit_code, TVL_ERROR);

    // Sets the mark directly, to check ESC and OK each from a marked state without another resize.
    tavlet_state.had_resize = true;
    EXPECT_TRUE(tvl_result_key(27, 0, &exit_code));
    EXPECT_EQ(exit_code, TVL_ESC);
    EXPECT_FALSE(tavlet_state.had_resize);

    tavlet_state.had_resize = true;
    EXPECT_TRUE(tvl_result_key(TVLK_OK, TVLK_OK, &exit_code));
    EXPECT_EQ(exit_code, TVL_OK);

    tavlet_state.had_resize = true;
    EXPECT_FALSE(tvl_result_key(KEY_RESIZE, 1, &exit_code));  // another resize keeps it
    EXPECT_TRUE(tavlet_state.had_resize);
}

struct button_case {
    flags settings;
    int exit_code;
    int button;  // -1: no such button
};

// The index counts only the buttons shown, in the order OK, Extra, Cancel, Help. With all four,
// Help is 3; hiding either OK or Cancel makes it 2. A code whose button is hidden, or that has no
// button at all, is refused.
TEST_F(ButtonKey, ButtonIndexFollowsTheShownButtons) {
    const button_case cases[] = {
        {plain, TVL_OK, 0},
        {plain, TVL_CANCEL, 1},
        {plain, TVL_EXTRA, -1},
        {plain, TVL_HELP, -1},
        {all_buttons, TVL_OK, 0},
        {all_buttons, TVL_EXTRA, 1},
        {all_buttons, TVL_CANCEL, 2},
        {all_buttons, TVL_HELP, 3},
        {{true, false, true, true}, TVL_OK, -1},
        {{true, false, true, true}, TVL_EXTRA, 0},
        {{true, false, true, true}, TVL_CANCEL, 1},
        {{true, false, true, true}, TVL_HELP, 2},
        {{false, true, true, true}, TVL_CANCEL, -1},
        {{false, true, true, true}, TVL_HELP, 2},
        {all_buttons, TVL_ESC, -1},
        {all_buttons, TVL_ITEM_HELP, -1},
    };
    for (const button_case &c : cases) {
        set_flags(c.settings);
        int button = -99;
        int key = 0;
        int fkey = 0;
        const bool found = tvl_button_key(c.exit_code, &button, &key, &fkey);
        ASSERT_EQ(found, c.button >= 0) << "code " << c.exit_code;
        // For a refused code the outputs carry no promise, so they are not looked at.
        if (!found) continue;
        EXPECT_EQ(button, c.button) << "code " << c.exit_code;
        // A button's code is turned into pressing Enter on that button, with the same value in key
        // and fkey.
        EXPECT_EQ(key, TVLK_ENTER);
        EXPECT_EQ(fkey, TVLK_ENTER);
    }
}

// This variant is for rows without a Cancel button: it refuses Cancel and moves Help from 3 to 2,
// although the switches say Cancel is shown. Whatever it does to no_cancel on the way must be
// undone after a refused call as well as a successful one.
TEST_F(ButtonKey, SingleButtonRowCountsNoCancel) {
    set_flags(all_buttons);
    int button = -99;
    int key = 0;
    int fkey = 0;
    EXPECT_FALSE(tvl_button_key_single(TVL_CANCEL, &button, &key, &fkey));
    ASSERT_TRUE(tvl_button_key_single(TVL_HELP, &button, &key, &fkey));
    EXPECT_EQ(button, 2);  // OK, Extra, Help
    EXPECT_FALSE(tavlet_vars.no_cancel);  // put back
}

}  // namespace
