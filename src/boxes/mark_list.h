// SPDX-License-Identifier: GPL-2.0-only
// The key loop of the list boxes with marks (checklist, radio list, tree
// view): clicks, moves, hot keys, digits, buttons and resizes. The boxes
// differ in their layout and drawing, which they hand in as hooks.
#pragma once

#include <curses.h>

#include <functional>

#include "boxes/list_common.h"
#include "screen/colors.h"
#include "screen/list_item.h"
#include "screen/scroll.h"

// The k-th character is shown in the mark of an item in state k.
inline constexpr char tvl_marks[] = " *";
inline constexpr int tvl_mark_states = sizeof tvl_marks - 1;

// Space on item `index`: a checklist item flips; a radio item turns on and
// every other item off (one that is on stays on). True when items other
// than this one may have changed, so that the whole page needs drawing.
bool tvl_check_toggle(tvl_list_item *items, int item_no, int index, int check);

// The layout of a list with marks.
struct tvl_mark_layout : tvl_list_layout {
    int check_x;     // columns of the mark and of the item text in the list
    int item_x;
    int check_flag;  // 1 any number of items on, 0 one
};

struct tvl_mark_list_hooks {
    std::function<WINDOW *()> box;                        // the box window now
    std::function<void()> place_cursor;                   // before each key, list focused
    std::function<void(const tvl_list_view &)> draw_page;
    std::function<void(const tvl_list_view &)> toggle;    // space, or a click on a row
    std::function<void(tvl_list_view *, int row)> move_to;
    std::function<void(int button)> draw_buttons;
    // After the resize step has dropped the old box: a new one laid out
    // with item `index` current.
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

// The page: the shown items, the current one highlighted, and the scroll
// indicators on the list frame; the box window's cursor stays put. Layout is
// the box's own record, with the members every such box has; draw_row(index,
// row, selected) draws one item.
template <typename Layout, typename DrawRow>
void tvl_mark_list_draw_page(const Layout &layout, const tvl_list_view &view, DrawRow draw_row) {
    int y, x;
    getyx(layout.box, y, x);
    for (int i = 0; i < view.max_choice && view.scroll_top + i < layout.item_no; ++i)
        draw_row(view.scroll_top + i, i, i == view.choice);
    wnoutrefresh(layout.list);
    tvl_scroll_indicator(layout.box, view.scroll_top, view.scroll_top, view.scroll_top + view.max_choice,
                         layout.item_no, layout.box_x + layout.check_x, layout.box_x + layout.use_width,
                         layout.box_y, layout.box_y + layout.use_height + 1, tvl_attr(TVL_MENUBOX_BORDER),
                         tvl_attr(TVL_MENUBOX_BORDER2));
    wmove(layout.box, y, x);
    wrefresh(layout.box);
}

// Space or a click on the current item: its mark changes, and the whole page
// is drawn again when other marks may have changed with it.
template <typename Layout, typename DrawRow>
void tvl_mark_list_toggle(const Layout &layout, const tvl_list_view &view, DrawRow draw_row) {
    const int index = tvl_list_current(view);
    if (tvl_check_toggle(layout.items, layout.item_no, index, layout.check_flag)) {
        tvl_mark_list_draw_page(layout, view, draw_row);
        return;
    }
    if (index >= layout.item_no) return;
    int y, x;
    getyx(layout.box, y, x);
    draw_row(index, view.choice, true);
    wrefresh(layout.list);
    wmove(layout.box, y, x);
}
