// SPDX-License-Identifier: GPL-2.0-only
// The text-measure cache stays bounded however many texts a run measures:
// the least recently used tables go first, and layout passes over a list's
// items keep nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/list_item.h"
#include "screen/list_layout.h"
#include "screen/text.h"
#include "settings_reset.h"

namespace {

class TextCacheBound : public settings_reset {};

// An edit box replaces its line with a new copy on every key: a run of
// 40,000 keys measures 40,000 texts that are gone a moment later.
TEST_F(TextCacheBound, TextsMeasuredOnceDoNotPileUp) {
    static const char prompt[] = "the prompt, drawn again on every key";
    tvl_text_columns(prompt);
    for (int key = 0; key < 40000; ++key) {
        std::string line = "typed so far " + std::to_string(key);
        EXPECT_EQ(tvl_text_columns(line.c_str()), static_cast<int>(line.size()));
        // The prompt, measured between keys, stays among the newest.
        if (key % 100 == 0) tvl_text_columns(prompt);
    }
    const tvl_text_cache_counts counts = tvl_text_cache_statistics();
    EXPECT_LE(counts.entries, static_cast<long>(tvl_text_cache_limit));
    const tvl_text_cache_counts before = tvl_text_cache_statistics();
    EXPECT_EQ(tvl_text_columns(prompt), 36);
    EXPECT_EQ(tvl_text_cache_statistics().reused, before.reused + 1);
}

// A text whose entry went to make room is measured again, and right.
TEST_F(TextCacheBound, AnEvictedTextIsMeasuredAgain) {
    static const char first[] = "a\tb";
    const int *columns = tvl_column_offsets(first);
    EXPECT_EQ(columns[2], 8);
    std::vector<std::string> others;
    for (unsigned i = 0; i < 2 * tvl_text_cache_limit; ++i) others.push_back("other " + std::to_string(i));
    for (const std::string &text : others) tvl_text_columns(text.c_str());
    const tvl_text_cache_counts before = tvl_text_cache_statistics();
    EXPECT_EQ(tvl_text_columns(first), 9);
    EXPECT_EQ(tvl_text_cache_statistics().computed, before.computed + 1);
}

TEST_F(TextCacheBound, ListWidthsAreMeasuredWithoutCaching) {
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i) texts.push_back(std::string(static_cast<size_t>(i % 50), 'w') + "\tx");
    std::vector<tvl_list_item> items;
    for (const std::string &text : texts) items.push_back({"tag", text.c_str(), "", 0});
    items.push_back({nullptr, nullptr, nullptr, 0});
    const tvl_text_cache_counts before = tvl_text_cache_statistics();
    // Widest text: 49 w's, then the tab to column 56, then x.
    EXPECT_EQ(tvl_list_width(static_cast<int>(texts.size()), items.data()), 3 + 57);
    const tvl_text_cache_counts after = tvl_text_cache_statistics();
    EXPECT_EQ(after.computed, before.computed);
    EXPECT_EQ(after.entries, before.entries);
}

}  // namespace
