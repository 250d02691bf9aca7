// SPDX-License-Identifier: GPL-2.0-only
// The box table: every box family's descriptor, and through them each box
// option with its token counts and the entry that turns its tokens into the
// box's arguments. A family's descriptor lives in its own entry file,
// front/<family>_entry.cpp, which turns the tokens into the box's arguments;
// the keys of its windows live beside the box, in boxes/<family>_keys.cpp.
// Adding a box is its own files, its two lines in box_table.cpp (the
// descriptor's declaration and its place in the list), and its option word:
// a code in tvl_option_code and a row in the option table.
#pragma once

#include <span>

#include "front/options.h"
#include "input/bindings.h"

// Every entry has this form: title is tavlet_vars.title, tokens points at the
// box option's word (token k is the k-th word after it), and the entry stores
// in consumed how many words it used, the box option included.
using tvl_box_function = int (*)(const char *title, char **tokens, int *consumed);

struct tvl_box_entry {
    tvl_option_code code;
    int min_tokens;  // the box option included
    int max_tokens;  // 0: no maximum
    tvl_box_function entry;
    // --separate-output may go with it: the answer is a list of tags.
    bool separate_output;
    const char *usage;        // its arguments, as --help shows them
    const char *description;  // one line for the manual page
};

// What one box family registers: its box options and the binding tables of
// its windows, by the widget names bindkey lines use.
struct tvl_box_family {
    std::span<const tvl_box_entry> boxes;
    std::span<const tvl_widget_bindings> widgets;
};

// Every family, in the order the manual lists their widget names.
extern const std::span<const tvl_box_family *const> tvl_box_families;

const tvl_box_entry *tvl_find_box(tvl_option_code code);

// An option row's argument text (null: --help hides it) and manual line. A
// box option's row without texts of its own takes its box's.
const char *tvl_option_usage(const tvl_option &row);
const char *tvl_option_description(const tvl_option &row);
