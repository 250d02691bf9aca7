// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/argv_split.h"

namespace {

// Checks how a command string is split into words and that a blank one gives no array. The helper
// passes a writable, terminated copy and turns the words into strings before it frees the array
// and the buffer goes away. For blank text the count of a null array is 0, so the loop is skipped.
std::vector<std::string> split(const std::string &text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    char **words = tvl_string_to_argv(buffer.data());
    std::vector<std::string> result;
    for (int i = 0; i < tvl_count_argv(words); ++i) result.emplace_back(words[i]);
    free(words);
    return result;
}

struct split_case {
    const char *text;
    std::vector<std::string> words;
};

// Outside quotes a backslash and the letter n both stay, a backslash before a real newline
// vanishes with it, and one at the end is dropped.
TEST(ArgvSplit, QuotingBackslashesAndBlanks) {
    const split_case cases[] = {
        {"", {}},
        {" \t\n\r\v\f ", {}},
        {"--msgbox \"Hello, world\" 0 0", {"--msgbox", "Hello, world", "0", "0"}},
        {"  lead  trail  ", {"lead", "trail"}},
        {"ab\"c d\"e", {"abc de"}},
        {"a\\\"b", {"a\"b"}},
        {"\"a\\\\b\"", {"a\\b"}},
        {"a\\nb", {"a\\nb"}},
        {"one\\\ntwo", {"onetwo"}},
        {"x \"\" y", {"x", "", "y"}},
        {"\"\"", {""}},
        {"\"open quote runs on", {"open quote runs on"}},
        {"end\\", {"end"}},
        {"# not a comment", {"#", "not", "a", "comment"}},
        {"\"in \\\" quotes\"", {"in \" quotes"}},
        {"\"multi\nline\"", {"multi\nline"}},
    };
    for (const auto &c : cases) EXPECT_EQ(split(c.text), c.words) << "input: " << c.text;
}

TEST(ArgvSplit, NoWordsGivesNoArray) {
    char text[] = "   ";
    EXPECT_EQ(tvl_string_to_argv(text), nullptr);
    EXPECT_EQ(tvl_count_argv(nullptr), 0);
}

}  // namespace
