// SPDX-License-Identifier: GPL-2.0-only
// The tree view: a prompt over a framed, scrolling list whose items are
// drawn as a tree, each depth level a vertical line and two blanks before
// the item's text, and a row of buttons. One item is selected with a mark;
// the answer is its tag.
#pragma once

#include <span>

#include "input/bindings.h"

#include "screen/list_item.h"

// items: the item words (tag, item text unless --no-items, status, depth,
// help with --item-help), item_count items of them. check 0: one item is
// selected at a time.
int tavlet_treeview(const char *title, const char *prompt, int height, int width, int list_height,
                    int item_count, char **items, int check);

// The box itself: changes the items' states as the user works and returns
// the exit code; *current gets the index of the item current at the end.
int tvl_treeview(const char *title, const char *prompt, int height, int width, int list_height,
                 int item_no, tvl_list_item *items, const int *depths, int check, int *current);

// --- Pieces of the box, exposed for tests ---------------------------------

// Fills item_count items and their depths from their words: a status of
// "on" in any case selects the item; a depth that is not a whole decimal
// number reads as 0.
void tvl_treeview_fill(tvl_list_item *items, int *depths, int item_count, char **tokens);

// Columns in the list window of the mark and of the tree (the first depth
// level's line). widest: the widest text shown; deepest: the largest depth.
struct tvl_tree_columns {
    int check_x;
    int item_x;
};
tvl_tree_columns tvl_tree_place_columns(int use_width, int widest, int deepest);
// The largest depth of the items, 0 when none is positive.
int tvl_tree_deepest(const int *depths, int item_no);

// Writes the answer of a box that ended with `code`, current being the
// index of the current item; returns the exit code (Help with --item-help
// becomes ITEM_HELP).
int tvl_treeview_answer(int code, const tvl_list_item *items, int item_no, int current);

// The family's keys, in treeview_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_treeview_widgets;
extern const tvl_binding *const tvl_treeview_bindings;
