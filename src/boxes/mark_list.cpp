// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/mark_list.h"

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/windows.h"

namespace {

// The moves through the list: first and last item, pages, one item.
constexpr tvl_list_action mark_moves[] = {
    {TVLK_ITEM_FIRST, TVL_STEP_FIRST},    {TVLK_ITEM_LAST, TVL_STEP_LAST},
    {TVLK_PAGE_NEXT, TVL_STEP_PAGE_NEXT}, {TVLK_PAGE_PREV, TVL_STEP_PAGE_PREV},
    {TVLK_ITEM_NEXT, TVL_STEP_ITEM_NEXT}, {TVLK_ITEM_PREV, TVL_STEP_ITEM_PREV},
    {0, TVL_STEP_FIRST},
};

// A click on a list row, a button or a scroll arrow. True when it was one of
// the first two and is dealt with; a scroll arrow leaves its page key in *key.
bool take_click(const tvl_mark_list_hooks &hooks, const tvl_mark_list &list, tvl_list_view *view, int *key,
                tvl_box_result *result) {
    if (*key >= TVL_LIST_ROW_CLICK) {
        const int row = *key - TVL_LIST_ROW_CLICK;
        if (row >= view->max_choice || view->scroll_top + row >= list.item_no) {
            beep();
            return true;
        }
        view->choice = row;
        hooks.draw_page(*view);
        hooks.toggle(*view);
        return true;
    }
    if (*key < TVL_MOUSE_BASE) return false;
    const int clicked = *key - TVL_MOUSE_BASE;
    if (clicked <= 256) {
        *result = tvl_box_button_click(clicked);
        return true;
    }
    // The scroll arrows give the page keys' codes: they act as those keys
    // are bound.
    int as_function_key = 1;
    *key = tvl_map_key(hooks.box(), clicked, &as_function_key);
    return false;
}

// A plain character: an item's hot key, a button's (with --visit-items and
// a button focused: the loop presses it), or a digit for a shown row.
tvl_box_result take_character(const tvl_mark_list_hooks &hooks, const tvl_mark_list &list, tvl_list_view *view,
                              int key, int *button) {
    if (*button < 0 || !tavlet_state.visit_items) {
        const int found = tvl_list_hotkey_index(list.items, list.item_no, tvl_list_current(*view), tvl_last_key(),
                                                list.hot_keys_in_texts);
        if (found >= 0) {
            tvl_reset_last_key();
            hooks.move_to(view, found - view->scroll_top);
            return tvl_box_running;
        }
    } else {
        const int chosen = tvl_char_to_button(list.labels);
        if (chosen >= 0) {
            *button = chosen;
            hooks.draw_buttons(*button);
            return tvl_box_presses;
        }
    }
    const int row = tvl_list_digit_row(key, view->max_choice);
    if (row >= 0 && view->scroll_top + row < list.item_no)
        hooks.move_to(view, row);
    else
        beep();
    return tvl_box_running;
}

// The state of the loop: the box's hooks and list, and its view and button.
struct mark_list_box {
    const tvl_mark_list_hooks &hooks;
    const tvl_mark_list &list;
    tvl_list_view *view;
    int *button;

    WINDOW *window() const { return hooks.box(); }
    int *button_focus() { return button; }

    void before_key() {
        if (*button < 0) hooks.place_cursor();
    }

    // The current item is the default of the new layout.
    void relayout() { hooks.lay_out_again(tvl_list_current(*view), *button, view); }

    tvl_box_result on_key(const tvl_box_key &in) {
        int key = in.key;
        tvl_box_result result = tvl_box_running;
        if (in.fkey != 0 && take_click(hooks, list, view, &key, &result)) return result;
        if (in.fkey != 0 && key == TVLK_TOGGLE) {
            hooks.toggle(*view);
            return tvl_box_running;
        }
        if (in.fkey == 0) return take_character(hooks, list, view, key, button);
        tvl_list_step step;
        if (tvl_list_action_step(mark_moves, key, &step)) {
            int row;
            if (list.item_no > 0 && tvl_list_step_row(*view, step, &row)) hooks.move_to(view, row);
            return tvl_box_running;
        }
        switch (key) {
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            *button = key == TVLK_FIELD_NEXT ? tvl_next_button(list.labels, *button)
                                             : tvl_prev_button(list.labels, *button);
            hooks.draw_buttons(*button);
            return tvl_box_running;
        case TVLK_ENTER:
            if (tavlet_vars.no_ok && !in.pressed) return tvl_box_ends(TVL_OK);
            [[fallthrough]];
        case TVLK_LEAVE:
            // No button answering to the focus ends the box with ERROR.
            return tvl_box_ends(tvl_ok_buttoncode(*button));
        default:
            return tvl_box_running;
        }
    }
};

}  // namespace

bool tvl_check_toggle(tvl_list_item *items, int item_no, int index, int check) {
    if (index < 0 || index >= item_no) return false;
    tvl_list_item &item = items[index];
    if (check) {
        item.state = (item.state + 1) % tvl_mark_states;
        return false;
    }
    for (int i = 0; i < item_no; ++i)
        if (i != index) items[i].state = 0;
    if (item.state != 0) return false;
    item.state = 1;
    return true;
}

int tvl_mark_list_loop(const tvl_mark_list_hooks &hooks, const tvl_mark_list &list, tvl_list_view *view,
                       int *button) {
    mark_list_box box{hooks, list, view, button};
    return tvl_box_loop(box);
}
