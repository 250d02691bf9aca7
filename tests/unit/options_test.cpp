// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/settings.h"
#include "front/options.h"

namespace {

// Looks up option words and runs the pass that turns leading common options into fields of
// tavlet_vars and tavlet_state. find_option goes from a spelling to a table row, option_code from
// a spelling to a number, and apply() runs the whole pass and returns the index of the first word
// it did not take. Since apply() clears both globals first, results must be read before the next
// call. The last test leaves parsing aside and checks how a scope saves and restores the settings.
struct lookup_case {
    const char *word;
    int kinds;
    // When true, only the spelling in the table matches; when false, a "no" or "no-" prefix may
    // also be added or dropped.
    bool exact;
    const char *found;  // row name, or null
};

// The prefix is changed only once: "--no-no-shadow" finds nothing, although dropping one "no-"
// would give the existing row "no-shadow". A row is also found only when its kind is among those
// asked for.
TEST(FindOption, ExactAndNegatedSpellings) {
    const lookup_case cases[] = {
        {"--title", TVL_KIND_COMMON, true, "title"},
        {"--title", TVL_KIND_BOX, true, nullptr},
        {"--msgbox", TVL_KIND_BOX, false, "msgbox"},
        {"--nocancel", TVL_KIND_COMMON, false, "no-cancel"},
        {"--no-cancel", TVL_KIND_COMMON, false, "no-cancel"},
        {"--shadow", TVL_KIND_COMMON, false, "no-shadow"},
        {"--noshadow", TVL_KIND_COMMON, false, "no-shadow"},
        {"--shadow", TVL_KIND_COMMON, true, nullptr},
        {"--no-beep", TVL_KIND_COMMON, false, "beep"},
        {"--nobeep", TVL_KIND_COMMON, false, "beep"},
        {"--lines", TVL_KIND_COMMON, false, "no-lines"},
        {"--no-no-shadow", TVL_KIND_COMMON, false, nullptr},
        {"--guage", TVL_KIND_BOX, false, "guage"},
        {"--and-widget", TVL_KIND_COMMON, false, nullptr},
        {"--and-widget", TVL_KIND_SPECIAL, false, "and-widget"},
        {"-title", TVL_KIND_ALL, false, nullptr},
        {"--1x", TVL_KIND_ALL, false, nullptr},
        {"--unknown", TVL_KIND_ALL, false, nullptr},
    };
    for (const auto &c : cases) {
        const tvl_option *row = find_option(c.word, c.kinds, c.exact);
        // A missing row is handled apart, so that neither the comparison nor the message reads a
        // name through a null pointer.
        if (c.found == nullptr)
            EXPECT_EQ(row, nullptr) << c.word << " found " << (row ? row->name : "");
        else
            EXPECT_TRUE(row != nullptr && strcmp(row->name, c.found) == 0) << c.word;
    }
}

TEST(OptionTable, AliasesShareCodesAndBoxesAreListed) {
    EXPECT_EQ(option_code("--guage", TVL_KIND_BOX), option_code("--gauge", TVL_KIND_BOX));
    EXPECT_EQ(option_code("--separator", TVL_KIND_COMMON), option_code("--output-separator", TVL_KIND_COMMON));
    EXPECT_EQ(option_code("--topleft", TVL_KIND_COMMON), option_code("--begin", TVL_KIND_COMMON));
    EXPECT_NE(option_code("--title", TVL_KIND_COMMON), 0);
    // Zero means not found, so no option in the table may use it as its code.
    EXPECT_EQ(option_code("--bogus", TVL_KIND_ALL), 0);
}

// Runs one option pass over words (argv[0] is a placeholder program name).
int apply(std::vector<const char *> words) {
    memset(&tavlet_vars, 0, sizeof tavlet_vars);
    memset(&tavlet_state, 0, sizeof tavlet_state);
    // Buttons are numbered, so the zero left by the wipe could pass for a choice; -1 is outside
    // those numbers.
    tavlet_vars.default_button = -1;
    tavlet_state.output = stderr;
    words.insert(words.begin(), "tavlet");
    // Ends the list with a null as a real argv does; the count passed below leaves it out. The
    // words are string literals, so a pointer kept in the settings outlives the vector.
    words.push_back(nullptr);
    return process_common_options(static_cast<int>(words.size()) - 1, const_cast<char **>(words.data()), 1, false);
}

// Words are applied from left to right and the last one wins. The two line styles exclude each
// other, so setting either clears the other.
TEST(CommonOptions, FlagsFollowTheirSpelling) {
    apply({"--beep", "--no-beep"});
    EXPECT_FALSE(tavlet_vars.beep);
    apply({"--no-shadow"});
    EXPECT_FALSE(tavlet_state.use_shadow);
    apply({"--shadow"});
    EXPECT_TRUE(tavlet_state.use_shadow);
    apply({"--shadow", "--noshadow"});
    EXPECT_FALSE(tavlet_state.use_shadow);
    apply({"--no-lines", "--lines"});
    EXPECT_FALSE(tavlet_vars.no_lines);
    apply({"--ascii-lines", "--no-lines"});
    EXPECT_TRUE(tavlet_vars.no_lines);
    EXPECT_FALSE(tavlet_vars.ascii_lines);
    apply({"--no-lines", "--ascii-lines"});
    EXPECT_TRUE(tavlet_vars.ascii_lines);
    EXPECT_FALSE(tavlet_vars.no_lines);
    apply({"--scrolltext"});
    EXPECT_TRUE(tavlet_state.use_scrollbar);
}

TEST(CommonOptions, ParametersNumbersAndSpecialSteps) {
    // The program name is word 0, so "--msgbox", the first word that is not a common option, is
    // word 7. Numbers follow C prefixes: 0x10 is 16 and 010 is octal 8.
    EXPECT_EQ(apply({"--title", "T", "--timeout", "0x10", "--sleep", "010", "--msgbox", "x"}), 7);
    EXPECT_STREQ(tavlet_vars.title, "T");
    EXPECT_EQ(tavlet_vars.timeout, 16);
    EXPECT_EQ(tavlet_vars.sleep, 8);

    apply({"--begin", "2", "5"});
    EXPECT_TRUE(tavlet_vars.begin_set);
    EXPECT_EQ(tavlet_vars.begin_y, 2);
    EXPECT_EQ(tavlet_vars.begin_x, 5);
    // Shares its code with "--begin" but takes no numbers: it sets the corner to 0, 0 and leaves
    // begin_set true.
    apply({"--begin", "2", "5", "--topleft"});
    EXPECT_TRUE(tavlet_vars.begin_set);
    EXPECT_EQ(tavlet_vars.begin_y, 0);
    EXPECT_EQ(tavlet_vars.begin_x, 0);

    // Button names ignore case. Choosing "no" also sets defaultno, and "--defaultno" in turn sets
    // the button to 1.
    apply({"--default-button", "NO"});
    EXPECT_EQ(tavlet_vars.default_button, 1);
    EXPECT_TRUE(tavlet_vars.defaultno);
    apply({"--default-button", "extra"});
    EXPECT_EQ(tavlet_vars.default_button, 3);
    EXPECT_FALSE(tavlet_vars.defaultno);
    apply({"--defaultno"});
    EXPECT_EQ(tavlet_vars.default_button, 1);

    apply({"--iso-week"});
    EXPECT_STREQ(tavlet_vars.week_start, "1");
    // The ISO week supplies a start day only when none was given, so the earlier 3 stays.
    apply({"--week-start", "3", "--iso-week"});
    EXPECT_STREQ(tavlet_vars.week_start, "3");
    apply({"--visit-items"});
    EXPECT_EQ(tavlet_state.visit_cols, 1);
    // An aspect of 0 is replaced by 9.
    apply({"--aspect", "0"});
    EXPECT_EQ(tavlet_state.aspect, 9);
    // These options must still take the right number of words, or the pass would stop before it
    // reached the title.
    apply({"--icon", "x", "--wmclass", "y", "--allow-close", "--title", "z"});
    EXPECT_STREQ(tavlet_vars.title, "z");
}

TEST(CommonOptions, StopsAtTheFirstNonCommonWord) {
    EXPECT_EQ(apply({"--title", "t", "--and-widget"}), 3);
    EXPECT_EQ(apply({"--help"}), 1);
    EXPECT_EQ(apply({"plain"}), 1);
    EXPECT_EQ(apply({"--yesno", "x"}), 1);
}

struct usage_case {
    std::vector<const char *> words;
    // A regular expression searched for in the child's stderr, which is why the full stops are
    // escaped.
    const char *message;
};

TEST(CommonOptionsDeathTest, ParameterErrorsAreUsageErrors) {
    const usage_case cases[] = {
        {{"--timeout", "10s"}, "Expected a numeric-parameter for --timeout\\.\nUse --help to list options\\."},
        {{"--timeout"}, "Expected a numeric-parameter for --timeout"},
        {{"--title"}, "Expected a string-parameter for --title"},
        {{"--begin", "1"}, "Expected a numeric-parameter for --begin"},
        {{"--default-button", "maybe"}, "Button name \"maybe\" unknown"},
        {{"--default-button", "averyveryverylongbuttonname"}, "Button name \"averyveryverylongbut\" unknown"},
    };
    for (const auto &c : cases) {
        // Each call ends the process, so it runs in a child and the test program carries on with
        // its own globals.
        EXPECT_EXIT(apply(c.words), testing::ExitedWithCode(255), c.message) << c.words[0];
    }
}

TEST(VarsScope, PutsTheSettingsBackAndKeepsTheCurrentAnswer) {
    char buffer[8] = "x";
    memset(&tavlet_vars, 0, sizeof tavlet_vars);
    tavlet_vars.title = "outer";
    {
        // The scope needs a name: an unnamed object would be destroyed at the end of this
        // statement and restore the settings before they were changed.
        const tvl_vars_scope outer;
        tavlet_vars.title = "inner";
        tavlet_vars.input_result = buffer;
        tavlet_vars.input_length = 8;
    }
    EXPECT_STREQ(tavlet_vars.title, "outer");
    // The answer's pointer and length are left out of the restore, so that a result produced
    // inside the scope can be read after it.
    EXPECT_EQ(tavlet_vars.input_result, buffer);
    EXPECT_EQ(tavlet_vars.input_length, 8u);
}

}  // namespace
