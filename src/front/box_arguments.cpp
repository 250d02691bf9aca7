// SPDX-License-Identifier: GPL-2.0-only
#include "front/box_arguments.h"

#include "base/exit.h"
#include "base/numbers.h"
#include "base/settings.h"

// Turns the words of a box option into typed arguments. count_tokens finds where a box's words
// end, and the readers index from tokens[0], the option word itself. Texts and items stay pointers
// into the caller's array, and a bad number or ragged list ends in raise_usage_error. The fixed
// positions rely on the driver having checked the box's minimum token count first.
int count_tokens(char **words) {
    int count = 1;
    while (words[count] != nullptr && !(is_option(words[count]) && find_option(words[count], TVL_KIND_ALL, false)))
        ++count;
    return count;
}

int count_item_groups(char **words, int group) {
    int count = 0;
    while (*words != nullptr && !is_option(*words)) {
        int tokens = count_tokens(words);
        // The short list is tested first: with a group of 3, 2 words are reported as too few and 7
        // words as 1 extra.
        if (tokens < group) raise_usage_error("Expected %d arguments, found only %d", group, tokens);
        if (tokens % group != 0) raise_usage_error("Expected %d arguments, found extra %d", group, tokens % group);
        words += tokens;
        count += tokens / group;
    }
    return count;
}

int token_number(char **tokens, int k) {
    int value;
    const char *word = tokens[k];
    // The null test covers a k that lands on the terminator; k must not lie beyond it.
    if (word == nullptr || !tvl_parse_int(word, 10, &value))
        raise_usage_error("Expected a number for token %d of %.20s", k, tokens[0]);
    return value;
}

// fixed includes the tag: the checklist passes 2 for tag and status, which gives 3 words an item,
// 2 with --no-items and 4 with --item-help.
int tvl_item_columns(int fixed) {
    return fixed + (tavlet_vars.no_items ? 0 : 1) + (tavlet_vars.item_help ? 1 : 0);
}

tvl_sized_text tvl_text_and_size(char **tokens) {
    return {tokens[1], token_number(tokens, 2), token_number(tokens, 3)};
}

int tvl_optional_number(char **tokens, int count, int k, int fallback) {
    return k < count ? token_number(tokens, k) : fallback;
}

tvl_item_list tvl_items_of(char **tokens, int group, int *consumed) {
    tvl_item_list list{tvl_text_and_size(tokens), token_number(tokens, 4), 0, tokens + 5};
    list.count = count_item_groups(tokens + 5, group);
    *consumed = 5 + list.count * group;
    return list;
}

tvl_item_list tvl_optional_list_of(char **tokens, int fixed_columns, int *consumed) {
    int count = count_tokens(tokens);
    tvl_item_list list{tvl_text_and_size(tokens), tvl_optional_number(tokens, count, 4, 0), 0, nullptr};
    int group = tvl_item_columns(fixed_columns);
    // With 4 or 5 tokens there are no items, and tokens + 5 may already belong to the next box or
    // lie past the terminator, so it is not read.
    list.count = count > 5 ? count_item_groups(tokens + 5, group) : 0;
    if (list.count > 0) list.items = tokens + 5;
    *consumed = count > 4 ? 5 + list.count * group : count;
    return list;
}

tvl_three_numbers tvl_optional_three(char **tokens, int count) {
    return {tvl_optional_number(tokens, count, 4, -1), tvl_optional_number(tokens, count, 5, -1),
            tvl_optional_number(tokens, count, 6, -1)};
}

int tvl_call_three_number_box(tvl_three_number_box box, const char *title, char **tokens, int *consumed) {
    const int count = count_tokens(tokens);
    const tvl_sized_text text = tvl_text_and_size(tokens);
    const tvl_three_numbers numbers = tvl_optional_three(tokens, count);
    *consumed = count;
    return box(title, text.text, text.height, text.width, numbers.first, numbers.second, numbers.third);
}

tvl_piped_box tvl_piped_arguments(char **tokens, int full_count) {
    int count = count_tokens(tokens);
    // Counting from the end finds the size with or without a text: for a full_count of 4 it is
    // tokens 2 and 3, and with 3 tokens it is 1 and 2.
    return {count == full_count ? tokens[1] : "", token_number(tokens, count - 2), token_number(tokens, count - 1),
            count};
}
