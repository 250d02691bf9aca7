// The key loop of the list boxes with marks (checklist, radio list, tree
// view): clicks, moves, hot keys, digits, buttons and resizes. The boxes
// differ in their layout and drawing, which they hand in as hooks.
#pragma once

#include <curses.h>

#include <functional>

#include "boxes/list_common.h"
#include "screen/list_item.h"

struct tvl_mark_list_hooks {
    std::function<WINDOW *()> box;                        // the box window now
    std::function<void()> place_cursor;                   // before each key, list focused
    std::function<void(const tvl_list_view &)> draw_page;
    std::function<void(const tvl_list_view &)> toggle;    // space, or a click on a row
    std::function<void(tvl_list_view *, int row)> move_to;
    std::function<void(int button)> draw_buttons;
    // After a resize has been absorbed: the old box dropped and a new one
    // laid out with item `index` current.
    std::function<void(int index, int button, tvl_list_view *)> lay_out_again;
};

struct tvl_mark_list {
    const tvl_list_item *items;
    int item_no;
    const char **labels;
    bool hot_keys_in_texts;  // the letters are the item texts', not the tags'
};

// Reads keys until the box ends; returns its exit code. `view` and
// `button` are the box's, kept up to date for the answer.
int tvl_mark_list_loop(const tvl_mark_list_hooks &hooks, const tvl_mark_list &list, tvl_list_view *view,
                       int *button);
