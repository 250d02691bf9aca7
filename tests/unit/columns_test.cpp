// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/settings.h"
#include "boxes/items.h"
#include "screen/columns.h"

namespace {

// Aligns the texts of list items in place and compares them with the padded strings expected. The
// calls take the address of the first text and the size of a whole item as the step to the next
// one. tvl_free_aligned gets the same arguments, and only after the texts have been compared.
struct align_case {
    const char *separator;
    std::vector<const char *> items;
    std::vector<std::string> aligned;
};

// In the first case the columns are 3, 2 and 2 wide with a blank between them, so "a|bb|c" becomes
// "a   bb c ".
TEST(Columns, AlignsItemTextsAtTheSeparator) {
    const align_case cases[] = {
        {"|", {"a|bb|c", "aaa|b|cc"}, {"a   bb c ", "aaa b  cc"}},
        {"|", {"one", "x|y"}, {"one  ", "x   y"}},
        {"::", {"a::b::c", "dd"}, {"a  b c", "dd    "}},
        {"|", {"a||b", "c|dd|e"}, {"a    b", "c dd e"}},
    };
    for (const auto &c : cases) {
        memset(&tavlet_vars, 0, sizeof tavlet_vars);
        tavlet_vars.column_separator = c.separator;
        std::vector<tvl_list_item> items;
        for (const char *text : c.items) items.push_back({"tag", text, "", 0});
        int count = static_cast<int>(items.size());
        tvl_align_columns(&items[0].text, sizeof(tvl_list_item), count);
        for (int i = 0; i < count; ++i) EXPECT_EQ(items[i].text, c.aligned[i]) << c.items[i];
        tvl_free_aligned(&items[0].text, sizeof(tvl_list_item), count);
    }
}

TEST(Columns, WithoutSeparatorNothingChanges) {
    memset(&tavlet_vars, 0, sizeof tavlet_vars);
    const char *original = "a|b";
    tvl_list_item items[] = {{"t", original, "", 0}};
    tvl_align_columns(&items[0].text, sizeof(tvl_list_item), 1);
    // This compares pointers, not characters: the item must still hold the caller's own text.
    EXPECT_EQ(items[0].text, original);
    tvl_free_aligned(&items[0].text, sizeof(tvl_list_item), 1);
    EXPECT_EQ(items[0].text, original);
}

}  // namespace
