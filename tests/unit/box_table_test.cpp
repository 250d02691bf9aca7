// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <vector>

#include "front/box_arguments.h"
#include "front/box_table.h"
#include "front/options.h"

namespace {

// A command line whose option words are exactly those marked with a '*'
// prefix in the picture (the prefix is dropped).
struct command_line {
    // Holds the characters that both pointer lists refer to, so it must not change after
    // construction, and a copied object would still point into the original's strings.
    std::vector<std::string> text;
    std::vector<char *> words;
    std::vector<char *> options;

    explicit command_line(std::vector<std::string> picture) : text(std::move(picture)) {
        for (auto &word : text) {
            bool option = word[0] == '*';
            // The mark is erased before data() is taken, so both lists see the word without it.
            if (option) word.erase(0, 1);
            words.push_back(word.data());
            if (option) options.push_back(word.data());
        }
        words.push_back(nullptr);
        options.push_back(nullptr);
        tvl_set_option_words(options.data());
    }
    // The registered list lives in this object, so it is withdrawn before the vectors are
    // destroyed.
    ~command_line() { tvl_set_option_words(nullptr); }
};

TEST(CountTokens, StopsAtRegisteredOptionWordsOnly) {
    {
        command_line line({"*--msgbox", "hi", "0", "0", "*--title", "x"});
        // The box option counts itself: --msgbox, hi, 0 and 0 make 4, and --title ends the count.
        EXPECT_EQ(count_tokens(line.words.data()), 4);
    }
    {
        // "--title" after "--" is a plain word: not registered.
        command_line line({"*--msgbox", "--title", "0", "0"});
        EXPECT_EQ(count_tokens(line.words.data()), 4);
    }
    {
        // A registered word that names no option does not end the tokens.
        command_line line({"*--msgbox", "hi", "*--bogus", "0", "*--no-shadow"});
        // Here --bogus is counted as a token and --no-shadow ends them.
        EXPECT_EQ(count_tokens(line.words.data()), 4);
    }
}

TEST(CountItemGroups, CountsWholeGroups) {
    command_line line({"a", "b", "c", "d", "e", "f", "*--and-widget", "x"});
    // Six words come before --and-widget, which makes two groups of three or three groups of two.
    EXPECT_EQ(count_item_groups(line.words.data(), 3), 2);
    EXPECT_EQ(count_item_groups(line.words.data(), 2), 3);
}

TEST(CountItemGroupsDeathTest, ShortOrRaggedLists) {
    command_line ragged({"a", "b", "c", "d"});
    // The exit happens in a child process, so the test carries on after it.
    EXPECT_EXIT(count_item_groups(ragged.words.data(), 3), testing::ExitedWithCode(255),
                "Expected 3 arguments, found extra 1");
    command_line shorter({"a", "b"});
    EXPECT_EXIT(count_item_groups(shorter.words.data(), 3), testing::ExitedWithCode(255),
                "Expected 3 arguments, found only 2");
}

TEST(TokenNumberDeathTest, WholeDecimalWordsOnly) {
    command_line line({"*--msgbox-with-a-long-name", "hi", "12", "0x10", "-3"});
    // Positions count from the option word, which is 0.
    EXPECT_EQ(token_number(line.words.data(), 2), 12);
    EXPECT_EQ(token_number(line.words.data(), 4), -3);
    // The message cuts the option's name after 20 characters.
    EXPECT_EXIT(token_number(line.words.data(), 3), testing::ExitedWithCode(255),
                "Expected a number for token 3 of --msgbox-with-a-long\\.");
}

TEST(BoxTable, EveryRowNamesABoxOption) {
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_box_entry &box : family->boxes) {
            bool found = false;
            for (int k = 0; k < tvl_option_count; ++k)
                if (tvl_options[k].code == box.code && (tvl_options[k].kinds & TVL_KIND_BOX)) found = true;
            EXPECT_TRUE(found) << "code " << box.code;
            // Comparing addresses also catches a code used by two rows, since the lookup can
            // return only one of them.
            EXPECT_EQ(tvl_find_box(box.code), &box) << "code " << box.code;
        }
}

}  // namespace
