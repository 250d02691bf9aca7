// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "base/settings.h"
#include "curses_screen.h"
#include "screen/colors.h"

namespace {

// Checks the colour table first as plain data, its names, descriptions and default values, and
// then after tvl_color_setup has worked on it. The setup rewrites each entry's attribute in place:
// before it the field holds the monochrome look, and on a colour terminal it then holds a colour
// pair and perhaps bold. The setup tests open a curses_screen first, since pairs need a running
// terminal. Its destructor puts the saved table back, so the tests of the defaults hold in
// whatever order they run.
TEST(ColorTable, HasEveryEntryOnceWithItsDescription) {
    ASSERT_EQ(tvl_color_entries(), 38);
    std::set<std::string> names;
    for (const auto &entry : tvl_color_table) {
        ASSERT_NE(entry.name, nullptr);
        const std::string name = entry.name;
        // The length is tested first because size() - 6 would wrap round on a shorter name and
        // compare would throw. It also asks for at least one character before the suffix.
        EXPECT_TRUE(name.size() > 6 && name.compare(name.size() - 6, 6, "_color") == 0) << name;
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
        EXPECT_TRUE(entry.comment != nullptr && *entry.comment != '\0') << name;
        EXPECT_EQ(entry.underline, 0) << name;
        EXPECT_EQ(entry.reverse, 0) << name;
    }
}

// bold is compared with an entry's highlight, and mono with its attribute as it stands before any
// setup.
struct color_row {
    tvl_color_index index;
    const char *name;
    const char *comment;
    int foreground;
    int background;
    int bold;
    int mono;
};

// Rows at the ends, each monochrome look, and the border2 group that other
// code reaches by index.
TEST(ColorTable, DefaultsInTheirFixedPlaces) {
    const color_row rows[] = {
        {TVL_SCREEN, "screen_color", "Screen color", COLOR_CYAN, COLOR_BLUE, 1, A_NORMAL},
        {TVL_SHADOW, "shadow_color", "Shadow color", COLOR_BLACK, COLOR_BLACK, 1, A_NORMAL},
        {TVL_TAVLET, "tavlet_color", "Tavlet box color", COLOR_BLACK, COLOR_WHITE, 0, A_REVERSE},
        {TVL_BORDER, "border_color", "Tavlet box border color", COLOR_WHITE, COLOR_WHITE, 1,
         A_REVERSE},
        {TVL_BUTTON_ACTIVE, "button_active_color", "Active button color", COLOR_WHITE,
         COLOR_BLUE, 1, A_BOLD},
        {TVL_BUTTON_INACTIVE, "button_inactive_color", "Inactive button color", COLOR_BLACK,
         COLOR_WHITE, 0, A_DIM},
        {TVL_BUTTON_KEY_INACTIVE, "button_key_inactive_color", "Inactive button key color",
         COLOR_RED, COLOR_WHITE, 0, A_UNDERLINE},
        {TVL_POSITION_INDICATOR, "position_indicator_color", "File position indicator color",
         COLOR_BLUE, COLOR_WHITE, 1, A_REVERSE},
        {TVL_TAG_KEY_SELECTED, "tag_key_selected_color", "Selected tag key color", COLOR_RED,
         COLOR_BLUE, 1, A_BOLD},
        {TVL_ITEMHELP, "itemhelp_color", "Item help-text color", COLOR_WHITE, COLOR_BLACK, 0,
         A_NORMAL},
        {TVL_FORM_TEXT, "form_text_color", "Form text color", COLOR_WHITE, COLOR_CYAN, 1,
         A_REVERSE},
        {TVL_GAUGE, "gauge_color", "Tavlet box gauge color", COLOR_BLUE, COLOR_WHITE, 1,
         A_REVERSE},
        {TVL_BORDER2, "border2_color", "Tavlet box border2 color", COLOR_BLACK, COLOR_WHITE, 0,
         A_REVERSE},
        {TVL_MENUBOX_BORDER2, "menubox_border2_color", "Menu box border2 color", COLOR_BLACK,
         COLOR_WHITE, 0, A_REVERSE},
    };
    for (const auto &row : rows) {
        // The index picks the entry and the name is compared after that, so two swapped entries
        // fail here even when their colours are equal.
        const tvl_color_entry &entry = tvl_color_table[row.index];
        EXPECT_STREQ(entry.name, row.name);
        EXPECT_STREQ(entry.comment, row.comment) << row.name;
        EXPECT_EQ(entry.foreground, row.foreground) << row.name;
        EXPECT_EQ(entry.background, row.background) << row.name;
        EXPECT_EQ(entry.highlight, row.bold) << row.name;
        EXPECT_EQ(entry.attribute, row.mono) << row.name;
    }
}

TEST(ColorSetup, EntriesWithTheSameColoursShareOnePair) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    tavlet_state.use_colors = true;
    tavlet_state.use_shadow = true;
    tvl_color_setup();

    // One set collects the colours the table asks for, the other the pairs it got. Black on white,
    // asked for by both TVL_TAVLET and TVL_BORDER2, must add one member to each, so equal sizes
    // mean that no pair was spent twice.
    std::set<std::pair<int, int>> combinations;
    std::set<int> pairs;
    for (const auto &entry : tvl_color_table) {
        const int pair = PAIR_NUMBER(entry.attribute);
        // Pair 0 is what an attribute without colour gives, so an entry the setup passed over
        // stops the test here.
        ASSERT_GT(pair, 0) << entry.name;
        short fg = 0, bg = 0;
        pair_content(static_cast<short>(pair), &fg, &bg);
        EXPECT_EQ(fg, entry.foreground) << entry.name;
        EXPECT_EQ(bg, entry.background) << entry.name;
        EXPECT_EQ((entry.attribute & A_BOLD) != 0, entry.highlight == 1) << entry.name;
        // The monochrome look has to be gone: a leftover A_REVERSE would swap the two colours on
        // the screen.
        EXPECT_EQ(entry.attribute & (A_REVERSE | A_UNDERLINE), 0) << entry.name;
        combinations.insert({entry.foreground, entry.background});
        pairs.insert(pair);
    }
    EXPECT_EQ(pairs.size(), combinations.size());
    EXPECT_EQ(tvl_attr(TVL_TAVLET) & A_COLOR, tvl_attr(TVL_BORDER2) & A_COLOR);
    // A later request for known colours (a text escape) reuses the pair.
    EXPECT_EQ(tvl_color_pair(COLOR_BLACK, COLOR_WHITE), static_cast<int>(tvl_attr(TVL_TAVLET) & A_COLOR));
    EXPECT_TRUE(tavlet_state.use_colors);
    EXPECT_TRUE(tavlet_state.use_shadow);
}

TEST(ColorSetup, RunningOutOfPairsGivesNoColourNotFailure) {
    curses_screen screen("xterm");  // 64 pairs
    ASSERT_TRUE(screen.started());
    tvl_color_setup();
    ASSERT_EQ(COLOR_PAIRS, 64);
    // Taken while pairs are still free, to compare with the answer once they have run out.
    const int first = tvl_color_pair(COLOR_BLACK, COLOR_WHITE);
    int handed_out = 0;
    int refused = 0;
    // Colour -1 is the terminal's default in curses, so each loop takes 9 values. Combinations
    // that already have a pair from the setup count as handed out too.
    for (int fg = -1; fg < 8; ++fg)
        for (int bg = -1; bg < 8; ++bg) {
            const int attribute = tvl_color_pair(fg, bg);
            if (attribute == 0) ++refused;
            else ++handed_out;
        }
    // Pairs 1 to 62 exist; the 81 combinations get 62 pairs between them.
    EXPECT_EQ(handed_out, 62);
    EXPECT_EQ(refused, 81 - 62);
    // A known combination is still found when no new pair can be made.
    EXPECT_EQ(tvl_color_pair(COLOR_BLACK, COLOR_WHITE), first);
}

TEST(ColorSetup, TerminalWithoutColoursKeepsMonochromeAndDropsShadows) {
    curses_screen screen("vt100");
    ASSERT_TRUE(screen.started());
    ASSERT_FALSE(has_colors());
    // The curses_screen constructor cleared both flags, so they are raised here; otherwise the
    // checks for false below would pass without the setup doing anything.
    tavlet_state.use_colors = true;
    tavlet_state.use_shadow = true;
    tvl_color_setup();
    EXPECT_FALSE(tavlet_state.use_colors);
    EXPECT_FALSE(tavlet_state.use_shadow);
    EXPECT_EQ(tvl_attr(TVL_TAVLET), static_cast<int>(A_REVERSE));
    EXPECT_EQ(tvl_attr(TVL_BUTTON_ACTIVE), static_cast<int>(A_BOLD));
    EXPECT_EQ(tvl_attr(TVL_SCREEN), static_cast<int>(A_NORMAL));
}

}  // namespace
