// SPDX-License-Identifier: GPL-2.0-only
// The checklist and the radio list: a prompt over a framed, scrolling list
// whose items carry a mark the user turns on and off, and a row of buttons.
// The answer is the tags of the items that are on; in the radio list
// exactly one item is on.
#pragma once

#include <span>

#include "input/bindings.h"

#include "boxes/list_common.h"
#include "screen/list_item.h"

// items: the item words (tag, item text unless --no-items, status, help
// with --item-help), item_count items of them. check 1: a checklist (any
// number of items on); 0: a radio list (one).
int tavlet_checklist(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_count, char **items, int check);

// The box itself: changes the items' states as the user works and returns
// the exit code; *current gets the index of the item current at the end.
int tvl_checklist(const char *title, const char *prompt, int height, int width, int list_height,
                  int item_no, tvl_list_item *items, int check, int *current);

// --- Pieces of the box, exposed for tests ---------------------------------

// Fills item_count items from their words; a status of "on" in any case
// turns the item on, anything else leaves it off.
void tvl_checklist_fill(tvl_list_item *items, int item_count, char **tokens);
// The items of a box whose words are those (the checklist's and the build
// list's), made, filled and aligned; tvl_list_items_free frees them. `box`
// names the box on the fatal path.
tvl_list_item *tvl_checklist_items(int item_count, char **tokens, const char *box);
// A radio list starts with at most one item on: the first of those that
// are on.
void tvl_radio_keep_first(tvl_list_item *items, int item_no);
// Columns in the list window of the mark and of the item text (the tag
// follows the mark and its blank).
struct tvl_check_columns {
    int check_x;
    int item_x;
};
tvl_check_columns tvl_check_place_columns(int use_width, int name_width, int text_width);

// The tags of the items that are on, in item order: with `separate` each
// followed by the separator, else each after a separator when one is needed.
// quote_all: every tag shell-quoted when it needs it; else only with
// --quoted.
void tvl_check_add_tags(const tvl_list_item *items, int item_no, int quote_all, bool separate);

// The answer of the build list and the tree view: for OK and Extra the tags
// of the items that are on, then the last key under --last-key; for Help
// and item help the help text, followed under --help-status by the same
// tags. quote_all: every tag shell-quoted when it needs it, else only with
// --quoted. Returns the exit code (Help with --item-help becomes ITEM_HELP).
int tvl_list_tags_answer(int code, const tvl_list_item *items, int item_no, int current, bool quote_all);

// Writes the answer of a box that ended with `code`, current being the
// index of the current item; returns the exit code (Help with --item-help
// becomes ITEM_HELP).
int tvl_checklist_answer(int code, const tvl_list_item *items, int item_no, int current, int check);

// The family's keys, in checklist_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_checklist_widgets;
extern const tvl_binding *const tvl_checklist_bindings;
