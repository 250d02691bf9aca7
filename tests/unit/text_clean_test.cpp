// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <string>

#include "settings_reset.h"
#include "screen/text.h"

namespace {

// Checks how tvl_text_clean folds blanks, tabs, newlines and backslash-n escapes under
// combinations of four settings, and when tvl_tabs_to_blanks acts. Each table row names its
// settings as a bit mask, which cleaned() turns into the global flags before it runs the function
// on a private copy.
class TextClean : public settings_reset {};

enum clean_option : unsigned {
    none = 0,
    no_nl_expand = 1,
    cr_wrap = 2,
    no_collapse = 4,
    trim = 8,
};

struct clean_case {
    const char *text;
    unsigned options;
    const char *cleaned;
};

// Assigns all four flags on every call, set or cleared, so no option carries over from the row
// before.
std::string cleaned(const char *text, unsigned options) {
    tavlet_vars.no_nl_expand = (options & no_nl_expand) != 0;
    tavlet_vars.cr_wrap = (options & cr_wrap) != 0;
    tavlet_vars.no_collapse = (options & no_collapse) != 0;
    tavlet_vars.trim = (options & trim) != 0;
    std::string buffer = text;
    tvl_text_clean(buffer.data());
    // Cleaning works in place and can shorten the text, while the string keeps its old size. Going
    // through c_str() cuts the result at the terminator: "a  \n  b" with trim becomes "a b".
    return buffer.c_str();
}

TEST_F(TextClean, FoldsWhitespaceAsTheOptionsSay) {
    const clean_case cases[] = {
        // Backslash-n is a line break unless --no-nl-expand.
        {"a\\nb", none, "a\nb"},
        {"a\\nb", no_nl_expand, "a\\nb"},
        // With --trim runs of blanks and newlines become one blank.
        {"a  \n  b", trim, "a b"},
        {"a  \n  b", trim | cr_wrap, "a \n b"},
        {"  \n a", trim, "a"},
        {"a\t\tb", trim, "a b"},
        {"a\t\tb", trim | no_collapse, "a b"},
        // Otherwise blanks collapse unless --no-collapse; tabs become blanks.
        {"a   b", none, "a b"},
        {"a   b", no_collapse, "a   b"},
        {"a\t\tb", none, "a b"},
        {"a\tb", no_collapse, "a\tb"},
        {"a\nb", none, "a\nb"},
        {"a \n  b", none, "a \n b"},
        // With line-break escapes, real newlines fold into blanks.
        {"a\nb\\nc", none, "a b\nc"},
        {"a  \nb\\nc", none, "a  b\nc"},
        {"a\nb\\nc", cr_wrap, "a\nb\nc"},
        {"a   b\\nc", none, "a   b\nc"},
        {"one\\n  \ntwo", none, "one\ntwo"},
        {"one\\n  x\ntwo", none, "one\n  x two"},
        {"a\\tb\\nc", none, "a\\tb\nc"},
        {"a\tb\\nc", none, "a b\nc"},
        {"", none, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleaned(c.text, c.options), c.cleaned) << c.text << " options " << c.options;
}

TEST_F(TextClean, TabsBecomeBlanksOnlyWithTabCorrect) {
    std::string text = "a\tb\t";
    tvl_tabs_to_blanks(text.data());
    EXPECT_EQ(text, "a\tb\t");
    tavlet_vars.tab_correct = true;
    // The same text is passed again, so only the flag differs; each tab becomes one blank and the
    // length stays 4.
    tvl_tabs_to_blanks(text.data());
    EXPECT_EQ(text, "a b ");
}

}  // namespace
