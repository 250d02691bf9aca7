// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/mark_list.h"

#include <cstdlib>

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/list_layout.h"
#include "screen/scroll.h"
#include "screen/windows.h"

namespace {

// The moves through the list: first and last item, pages, one item.
constexpr tvl_list_action mark_moves[] = {
    {TVLK_ITEM_FIRST, TVL_STEP_FIRST},    {TVLK_ITEM_LAST, TVL_STEP_LAST},
    {TVLK_PAGE_NEXT, TVL_STEP_PAGE_NEXT}, {TVLK_PAGE_PREV, TVL_STEP_PAGE_PREV},
    {TVLK_ITEM_NEXT, TVL_STEP_ITEM_NEXT}, {TVLK_ITEM_PREV, TVL_STEP_ITEM_PREV},
    {0, TVL_STEP_FIRST},
};

// The state of the loop: the box's list and how it draws and lays itself
// out, and the layout, view and button of the moment.
struct mark_list_box {
    const tvl_mark_list &list;
    const tvl_mark_draw &draw;
    const tvl_mark_lay_out &lay_out;
    int button;
    tvl_list_view view{};
    tvl_mark_layout layout = lay_out(tvl_default_index(list.items), button, &view);

    WINDOW *window() const { return layout.box; }
    int *button_focus() { return &button; }

    void before_key() {
        if (button < 0) wmove(layout.box, layout.box_y + view.choice + 1, layout.box_x + layout.check_x + 2);
    }

    // Laid out again for the size asked for at the start, the current item
    // the default of the new layout.
    void relayout() {
        const int index = tvl_list_current(view);
        free(layout.prompt);
        tvl_unbind_window(layout.box);
        layout = lay_out(index, button, &view);
    }

    void draw_page() const { tvl_mark_list_draw_page(layout, view, draw); }

    // Highlights list row n (scrolling when it lies outside the shown rows).
    void move_to(int row) {
        if (tvl_list_move(&view, row)) draw_page();
    }

    // Space or a click on the current item: its mark changes, and the whole
    // page is drawn again when other marks may have changed with it.
    void toggle() const {
        const int index = tvl_list_current(view);
        if (tvl_check_toggle(layout.items, layout.item_no, index, layout.check_flag)) {
            draw_page();
            return;
        }
        if (index >= layout.item_no) return;
        int y, x;
        getyx(layout.box, y, x);
        draw(layout, index, view.choice, true);
        wrefresh(layout.list);
        wmove(layout.box, y, x);
    }

    // A click on a list row, a button or a scroll arrow. True when it was one
    // of the first two and is dealt with; a scroll arrow leaves its page key
    // in *key.
    bool take_click(int *key, tvl_box_result *result) {
        if (*key >= TVL_LIST_ROW_CLICK) {
            const int row = *key - TVL_LIST_ROW_CLICK;
            if (row >= view.max_choice || view.scroll_top + row >= list.item_no) {
                beep();
                return true;
            }
            view.choice = row;
            draw_page();
            toggle();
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
        *key = tvl_map_key(layout.box, clicked, &as_function_key);
        return false;
    }

    // A plain character: an item's hot key, a button's (with --visit-items
    // and a button focused: the loop presses it), or a digit for a shown row.
    tvl_box_result take_character(int key) {
        if (button < 0 || !tavlet_state.visit_items) {
            const int found = tvl_list_hotkey_index(list.items, list.item_no, tvl_list_current(view),
                                                    tvl_last_key(), list.hot_keys_in_texts);
            if (found >= 0) {
                tvl_reset_last_key();
                move_to(found - view.scroll_top);
                return tvl_box_running;
            }
        } else {
            const int chosen = tvl_char_to_button(list.labels);
            if (chosen >= 0) {
                button = chosen;
                tvl_list_draw_buttons(layout, list.labels, button);
                return tvl_box_presses;
            }
        }
        const int row = tvl_list_digit_row(key, view.max_choice);
        if (row >= 0 && view.scroll_top + row < list.item_no)
            move_to(row);
        else
            beep();
        return tvl_box_running;
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        int key = in.key;
        tvl_box_result result = tvl_box_running;
        if (in.fkey != 0 && take_click(&key, &result)) return result;
        if (in.fkey != 0 && key == TVLK_TOGGLE) {
            toggle();
            return tvl_box_running;
        }
        if (in.fkey == 0) return take_character(key);
        tvl_list_step step;
        if (tvl_list_action_step(mark_moves, key, &step)) {
            int row;
            if (list.item_no > 0 && tvl_list_step_row(view, step, &row)) move_to(row);
            return tvl_box_running;
        }
        switch (key) {
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            tvl_list_step_button(layout, list.labels, &button, key);
            return tvl_box_running;
        case TVLK_ENTER:
            if (tavlet_vars.no_ok && !in.pressed) return tvl_box_ends(TVL_OK);
            [[fallthrough]];
        case TVLK_LEAVE:
            // No button answering to the focus ends the box with ERROR.
            return tvl_box_ends(tvl_ok_buttoncode(button));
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

int tvl_mark_list_run(const tvl_mark_list &list, const tvl_mark_draw &draw, const tvl_mark_lay_out &lay_out,
                      int button, int *current) {
    mark_list_box box{list, draw, lay_out, button};
    tvl_box_window owner(&box.layout.box);
    const int result = tvl_box_loop(box);

    owner.end();
    free(box.layout.prompt);
    *current = tvl_list_current(box.view);
    return result;
}

void tvl_mark_list_draw_page(const tvl_mark_layout &layout, const tvl_list_view &view, const tvl_mark_draw &draw) {
    int y, x;
    getyx(layout.box, y, x);
    for (int i = 0; i < view.max_choice && view.scroll_top + i < layout.item_no; ++i)
        draw(layout, view.scroll_top + i, i, i == view.choice);
    wnoutrefresh(layout.list);
    tvl_scroll_indicator(layout.box, view.scroll_top, view.scroll_top, view.scroll_top + view.max_choice,
                         layout.item_no, layout.box_x + layout.check_x, layout.box_x + layout.use_width,
                         layout.box_y, layout.box_y + layout.use_height + 1, tvl_attr(TVL_MENUBOX_BORDER),
                         tvl_attr(TVL_MENUBOX_BORDER2));
    wmove(layout.box, y, x);
    wrefresh(layout.box);
}
