// SPDX-License-Identifier: GPL-2.0-only
// The tokens of a box option and the shapes they come in, shared by the
// driver and the boxes' entry functions: counting tokens and item groups,
// numbers, a text and a size, item lists, optional trailing numbers.
#pragma once

#include "front/box_table.h"

// 1 plus the words after tokens[0] up to the first option word that names a
// table option.
int count_tokens(char **words);
// Number of item groups of `group` words from words on; usage errors for a
// short or ragged list.
int count_item_groups(char **words, int group);
// Token k as a whole decimal number, else a usage error.
int token_number(char **tokens, int k);

// The words of one list item: the tag and what follows it (`fixed` words
// after the tag), with the item text unless --no-items and the help text
// with --item-help.
int tvl_item_columns(int fixed);

// Boxes of a text (or file) and a size: tokens 1 to 3.
struct tvl_sized_text {
    const char *text;
    int height;
    int width;
};
tvl_sized_text tvl_text_and_size(char **tokens);

// Token k as a number when the box was given it (count tokens), else the
// fallback.
int tvl_optional_number(char **tokens, int count, int k, int fallback);

// List and form boxes: tokens 1 to 4, then item groups from token 5.
struct tvl_item_list {
    tvl_sized_text box;
    int list_height;
    int count;
    char **items;
};
tvl_item_list tvl_items_of(char **tokens, int group, int *consumed);
// The same where the list height and the items may be left out.
tvl_item_list tvl_optional_list_of(char **tokens, int fixed_columns, int *consumed);

// Calendar and time box: each part of the date or time may be left out
// (-1), from the last one on.
struct tvl_three_numbers {
    int first, second, third;
};
tvl_three_numbers tvl_optional_three(char **tokens, int count);
// Runs such a box on its tokens: the text, the size and the three numbers.
using tvl_three_number_box = int (*)(const char *title, const char *text, int height, int width, int first,
                                     int second, int third);
int tvl_call_three_number_box(tvl_three_number_box box, const char *title, char **tokens, int *consumed);

// Program, progress and command boxes: the text may be left out; the
// height and width are always the last two tokens.
struct tvl_piped_box {
    const char *text;
    int height;
    int width;
    int count;
};
tvl_piped_box tvl_piped_arguments(char **tokens, int full_count);
