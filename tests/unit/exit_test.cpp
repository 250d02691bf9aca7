// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/exit.h"
#include "base/numbers.h"

namespace {

// Sets and unsets environment variables to check how numbers, texts and exit statuses are read
// from them. The environment outlives a test, so each one that changes it also clears its names at
// the end.
struct env_case {
    const char *value;  // null: unset
    bool valid;
    int number;
};

// The prefix picks the base, so "0x10" is 16 and "010" is 8. The long row of nines does not fit an
// int.
TEST(EnvNumber, AcceptsOnlyWholeIntegers) {
    const env_case cases[] = {
        {nullptr, false, 0}, {"", false, 0},   {"7", true, 7},      {"-3", true, -3},
        {"+4", true, 4},     {"0x10", true, 16}, {"010", true, 8},  {"7x", false, 0},
        {" 7", false, 0},    {"0x", false, 0},  {"99999999999", false, 0},
    };
    for (const auto &c : cases) {
        if (c.value) setenv("TAVLET_UNIT_NUMBER", c.value, 1);
        else unsetenv("TAVLET_UNIT_NUMBER");
        int value = -99;
        EXPECT_EQ(tvl_env_number("TAVLET_UNIT_NUMBER", &value), c.valid) << (c.value ? c.value : "unset");
        // Without the second argument a bad value and an unset one both read as 0.
        EXPECT_EQ(tvl_env_number("TAVLET_UNIT_NUMBER"), c.number) << (c.value ? c.value : "unset");
    }
    unsetenv("TAVLET_UNIT_NUMBER");
}

TEST(EnvText, SkipsLeadingBlanksAndTreatsBlankAsUnset) {
    setenv("TAVLET_UNIT_TEXT", "  hello ", 1);
    EXPECT_STREQ(tvl_env_text("TAVLET_UNIT_TEXT"), "hello ");
    setenv("TAVLET_UNIT_TEXT", " \t ", 1);
    EXPECT_EQ(tvl_env_text("TAVLET_UNIT_TEXT"), nullptr);
    unsetenv("TAVLET_UNIT_TEXT");
    EXPECT_EQ(tvl_env_text("TAVLET_UNIT_TEXT"), nullptr);
}

TEST(ExitStatus, OverridesAndItemHelpFallback) {
    // The caller's shell may have these set, which would hide the defaults checked next.
    for (const char *v : {"TAVLET_OK", "TAVLET_HELP", "TAVLET_ITEM_HELP", "TAVLET_ESC"}) unsetenv(v);
    EXPECT_EQ(tvl_mapped_status(TVL_OK), 0);
    EXPECT_EQ(tvl_mapped_status(TVL_ITEM_HELP), 2);
    setenv("TAVLET_OK", "7", 1);
    EXPECT_EQ(tvl_mapped_status(TVL_OK), 7);
    setenv("TAVLET_OK", "7a", 1);
    // "7a" is no whole number, so the default 0 comes back, not 7.
    EXPECT_EQ(tvl_mapped_status(TVL_OK), 0);
    setenv("TAVLET_HELP", "20", 1);
    // With no variable of its own set, item help follows TAVLET_HELP; the 40 set next takes
    // precedence over it.
    EXPECT_EQ(tvl_mapped_status(TVL_ITEM_HELP), 20);
    setenv("TAVLET_ITEM_HELP", "40", 1);
    EXPECT_EQ(tvl_mapped_status(TVL_ITEM_HELP), 40);
    EXPECT_EQ(tvl_mapped_status(TVL_TIMEOUT), 5);
    for (const char *v : {"TAVLET_OK", "TAVLET_HELP", "TAVLET_ITEM_HELP"}) unsetenv(v);
}

TEST(ExitCodeName, KnownAndUnknown) {
    EXPECT_STREQ(tvl_exitcode_name(255), "ESC");
    EXPECT_STREQ(tvl_exitcode_name(-2), "UNKNOWN");
    // The argument is the box's code, not the exit status, which for item help is 2 by default.
    EXPECT_STREQ(tvl_exitcode_name(4), "ITEM_HELP");
    EXPECT_STREQ(tvl_exitcode_name(5), "?");
}

}  // namespace
