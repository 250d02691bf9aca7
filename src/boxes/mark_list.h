// SPDX-License-Identifier: GPL-2.0-only
// What the list boxes with marks (checklist, radio list, tree view) share:
// their layout record, the drawing of the page and the mark toggle, and the
// run from the first layout to the end, with its key loop (clicks, moves,
// hot keys, digits, buttons and resizes). The boxes differ in their layout
// and in how they draw an item, which they hand in.
#pragma once

#include <curses.h>

#include <functional>

#include "boxes/list_common.h"
#include "screen/list_item.h"

// The k-th character is shown in the mark of an item in state k.
inline constexpr char tvl_marks[] = " *";
inline constexpr int tvl_mark_states = sizeof tvl_marks - 1;

// Space on item `index`: a checklist item flips; a radio item turns on and
// every other item off (one that is on stays on). True when items other
// than this one may have changed, so that the whole page needs drawing.
bool tvl_check_toggle(tvl_list_item *items, int item_no, int index, int check);

// The mark, as "[*]" or "(*)", and the blank after it.
inline constexpr int tvl_mark_columns = 4;

// What a box with marks is laid out for: the list request and the items.
struct tvl_mark_request : tvl_list_request {
    tvl_list_item *items;
    int item_no;
    int check;
};

// The layout of a list with marks.
struct tvl_mark_layout : tvl_list_layout {
    int check_x;     // columns of the mark and of the item text in the list
    int item_x;
    int check_flag;  // 1 any number of items on, 0 one
};

// Draws item `index` of the layout on list row `row`.
using tvl_mark_draw = std::function<void(const tvl_mark_layout &, int index, int row, bool selected)>;
// Makes and draws the box with item `index` current and the buttons with
// `button` focused; *view gets what is shown.
using tvl_mark_lay_out = std::function<tvl_mark_layout(int index, int button, tvl_list_view *view)>;

struct tvl_mark_list {
    tvl_list_item *items;
    int item_no;
    const char **labels;
    bool hot_keys_in_texts;  // the letters are the item texts', not the tags'
};

// Runs the box: laid out with the default item current and `button`
// focused, it reads keys until it ends, when its window is closed; returns
// its exit code, *current gets the index of the item current at the end.
int tvl_mark_list_run(const tvl_mark_list &list, const tvl_mark_draw &draw, const tvl_mark_lay_out &lay_out,
                      int button, int *current);

// The page: the shown items, the current one highlighted, and the scroll
// indicators on the list frame; the box window's cursor stays put.
void tvl_mark_list_draw_page(const tvl_mark_layout &layout, const tvl_list_view &view, const tvl_mark_draw &draw);
