// The box table: each box option with its token counts and the entry that
// turns its tokens into the box's arguments.
#pragma once

#include "front/options.h"

// Every entry has this form: title is tavlet_vars.title, tokens points at the
// box option's word (token k is the k-th word after it), and the entry stores
// in consumed how many words it used, the box option included.
using tvl_box_function = int (*)(const char *title, char **tokens, int *consumed);

struct tvl_box_entry {
    tvl_option_code code;
    int min_tokens;  // the box option included
    int max_tokens;  // 0: no maximum
    tvl_box_function entry;
};

extern const tvl_box_entry tvl_box_table[];
extern const int tvl_box_count;

const tvl_box_entry *tvl_find_box(tvl_option_code code);

// 1 plus the words after tokens[0] up to the first option word that names a
// table option.
int count_tokens(char **words);
// Number of item groups of `group` words from words on; usage errors for a
// short or ragged list.
int count_item_groups(char **words, int group);
// Token k as a whole decimal number, else a usage error.
int token_number(char **tokens, int k);
