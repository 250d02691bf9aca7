// SPDX-License-Identifier: GPL-2.0-only
// The menu and the input menu: building the items, the key loop and the
// answer.
#include "boxes/menu.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/items.h"
#include "boxes/list_common.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/line_editor.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/list_layout.h"
#include "screen/windows.h"

namespace {

constexpr int escape = 27;

// The menu's moves through its list.
constexpr tvl_list_action menu_moves[] = {
    {TVLK_PAGE_FIRST, TVL_STEP_FIRST},         {TVLK_PAGE_LAST, TVL_STEP_LAST},
    {TVLK_PAGE_NEXT, TVL_STEP_PAGE_NEXT},      {TVLK_PAGE_PREV, TVL_STEP_PAGE_PREV},
    {TVLK_ITEM_NEXT, TVL_STEP_ITEM_NEXT},      {TVLK_ITEM_PREV, TVL_STEP_ITEM_PREV},
    {0, TVL_STEP_FIRST},
};

// The scroll arrows' clicks page like the keys.
int arrow_click_action(int key) {
    if (key == TVL_LIST_PAGE_NEXT_CLICK) return TVLK_PAGE_NEXT;
    if (key == TVL_LIST_PAGE_PREV_CLICK) return TVLK_PAGE_PREV;
    return key;
}

// A size after the screen grew by `growth` (negative: shrank).
int resized(int requested, int growth) { return requested > 0 && growth > 0 ? requested + growth : requested; }

// Highlights list row n (scrolling when it lies outside the shown rows).
void move_to(const tvl_menu_layout &layout, tvl_list_view *view, int row) {
    if (tvl_list_move(view, row)) tvl_menu_draw_page(layout, *view);
}

// Focuses button b and has the loop press it.
tvl_box_result press_button(const tvl_menu_layout &layout, const char **labels, int *button, int b) {
    *button = b;
    tvl_list_draw_buttons(layout, labels, b);
    return tvl_box_presses;
}

// The answer of a box ended by a button (or by Enter under --no-ok).
void write_answer(int *code, const tvl_list_item &item) {
    switch (*code) {
    case TVL_OK:
    case TVL_EXTRA:
        tvl_add_string(item.name);
        break;
    case TVL_HELP: {
        const char *text = nullptr;
        tvl_add_help_listitem(code, &text, &item);
        tvl_add_string(text);
        break;
    }
    default:
        break;
    }
    tvl_add_last_key(0);
}

// Room for what the field may grow to (the editor stops at the field
// limit), or for the whole text when it is longer than that: the editor
// then only lets it shrink.
size_t rename_buffer_size(const char *text) {
    const size_t length = strlen(text);
    return std::max(static_cast<size_t>(tvl_input_limit(0)), length) + 1;
}

// The rename of the input menu: the item's text edited in place. The box
// ends with the rename's exit code, or runs on when it was abandoned.
tvl_box_result rename_item(const tvl_menu_layout &layout, const tvl_list_view &view, tvl_rename_fn rename) {
    WINDOW *list = layout.list;
    const int saved = tvl_window_attr(list);
    const int index = tvl_list_current(view);
    const tvl_list_item &item = layout.items[index];
    char *buffer = tvl_calloc(rename_buffer_size(item.text), "input_menu_edit");
    strcpy(buffer, item.text);

    const int row = tvl_menu_item_row(view.choice, true);
    tvl_menu_draw_item(layout, item, row, TVL_MENU_EDITED);
    int cursor = 0;
    bool accepted = false;
    for (;;) {
        tvl_field_show(list, buffer, cursor, tvl_attr(TVL_INPUTBOX), row, layout.item_x + 1,
                       layout.use_width - layout.item_x - 3, false, false);
        int fkey = 0;
        const int key = tvl_mouse_getc(list, &fkey);
        int code;
        if (tvl_result_key(key, fkey, &code)) {
            if (code == TVL_CANCEL) break;
            flash();
        }
        if (!tvl_field_edit(buffer, &cursor, key, fkey, false)) {
            accepted = !(key == escape && fkey == 0);
            break;
        }
    }

    tvl_menu_draw_item(layout, item, row, TVL_MENU_SELECTED);
    wattrset(list, saved);
    tvl_box_result result = tvl_box_running;
    if (accepted)
        result = tvl_box_ends(rename(layout.items, index, buffer));
    else
        wrefresh(list);
    free(buffer);
    return result;
}

void trace_arguments(const char *title, const char *prompt, int height, int width, int menu_height,
                     int item_no, bool input_menu) {
    tvl_list_trace_args("menubox", title, prompt, height, width, menu_height, item_no);
    tvl_trace_2n("rename", input_menu ? 1 : 0);
}

}  // namespace

namespace {

// The state of the menu while it reads keys.
struct menu_box {
    tvl_menu_request request;
    int height;  // as asked for, before the screen's growth
    int width;
    int start_lines;
    int start_columns;
    tvl_rename_fn rename;
    int button;
    tvl_list_view view{};
    tvl_menu_layout layout = tvl_menu_lay_out(request, tvl_default_index(request.items), button, &view);

    WINDOW *window() const { return layout.box; }
    int *button_focus() { return &button; }

    void before_key() {
        if (button < 0)
            wmove(layout.box, layout.box_y + 1 + tvl_menu_item_row(view.choice, request.input_menu),
                  layout.box_x + layout.tag_x + 1);
    }

    // The current item is the default of the new layout. A box of a given
    // size grows with the screen (never below that size); one fitted to its
    // contents or to the screen is fitted again.
    void relayout() {
        const int index = tvl_list_current(view);
        request.height = resized(height, LINES - start_lines);
        request.width = resized(width, COLS - start_columns);
        free(layout.prompt);
        tvl_unbind_window(layout.list);
        tvl_unbind_window(layout.box);
        layout = tvl_menu_lay_out(request, index, button, &view);
    }

    // An item's hot key, a button's letter (with --visit-items and a button
    // focused), or a digit for a shown row.
    tvl_box_result on_character(int key) {
        if (button < 0 || !tavlet_state.visit_items) {
            const int found = tvl_list_hotkey_index(request.items, request.item_no, tvl_list_current(view),
                                                    tvl_last_key(), tavlet_vars.no_tags);
            if (found >= 0) {
                tvl_reset_last_key();
                move_to(layout, &view, found - view.scroll_top);
                return tvl_box_running;
            }
        } else {
            const int chosen = tvl_char_to_button(request.labels);
            if (chosen >= 0) return press_button(layout, request.labels, &button, chosen);
        }
        const int row = tvl_list_digit_row(key, view.max_choice);
        if (row >= 0) move_to(layout, &view, row);
        return tvl_box_running;
    }

    // A click on a row or a button, with what it does in *result. False for
    // other keys.
    bool on_click(int key, tvl_box_result *result) {
        if (key >= TVL_LIST_ROW_CLICK) {
            int row = key - TVL_LIST_ROW_CLICK;
            if (request.input_menu) row /= 3;
            if (row >= view.max_choice)
                beep();
            else
                move_to(layout, &view, row);
            return true;
        }
        if (key >= TVL_MOUSE_BASE) {
            const int clicked = key - TVL_MOUSE_BASE;
            if (tvl_ok_buttoncode(clicked) >= 0)
                *result = press_button(layout, request.labels, &button, clicked);
            else
                flash();
            return true;
        }
        return false;
    }

    // Enter, Space or Leave: the focused button answers, or under --no-ok
    // the item is picked (not for an Enter that stands for a pressed
    // button); Extra on the input menu renames the item.
    tvl_box_result choose(int key, bool press) {
        const bool pick = key != TVLK_LEAVE && tavlet_vars.no_ok && !press;
        int code = pick ? TVL_OK : tvl_ok_buttoncode(button);
        if (code < 0) return tvl_box_running;  // no button has the focus
        if (code == TVL_EXTRA && request.input_menu) {
            const tvl_box_result result = rename_item(layout, view, rename);
            if (!result.ended) tvl_list_draw_buttons(layout, request.labels, button);
            return result;
        }
        write_answer(&code, request.items[tvl_list_current(view)]);
        return tvl_box_ends(code);
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        if (in.fkey == 0) return on_character(in.key);
        const int key = arrow_click_action(in.key);
        tvl_box_result result = tvl_box_running;
        if (on_click(key, &result)) return result;
        tvl_list_step step;
        if (tvl_list_action_step(menu_moves, key, &step)) {
            int row;
            if (tvl_list_step_row(view, step, &row)) move_to(layout, &view, row);
            return tvl_box_running;
        }
        switch (key) {
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            tvl_list_step_button(layout, request.labels, &button, key);
            return tvl_box_running;
        case TVLK_ENTER:
        case TVLK_TOGGLE:
        case TVLK_LEAVE:
            return choose(key, in.pressed);
        default:
            flash();
            return tvl_box_running;
        }
    }
};

}  // namespace

int tvl_menu(const char *title, const char *prompt, int height, int width, int menu_height,
             int item_no, tvl_list_item *items, int *current, tvl_rename_fn rename) {
    const bool input_menu = rename != nullptr;
    trace_arguments(title, prompt, height, width, menu_height, item_no, input_menu);
    const int start_lines = LINES;
    const int start_columns = COLS;
    int button;
    const char **labels = tvl_list_start(&button);

    menu_box box{{title, prompt, height, width, menu_height, items, item_no, input_menu, labels},
                 height, width, start_lines, start_columns, rename, button};
    tvl_box_window owner(&box.layout.box);
    const int result = tvl_box_loop(box);

    *current = tvl_list_current(box.view);
    tvl_unbind_window(box.layout.list);
    owner.end();
    free(box.layout.prompt);
    tvl_trace_2n("current", *current);
    return result;
}

int tvl_menu_rename(tvl_list_item *items, int index, const char *text) {
    tvl_set_result("");
    tvl_add_result("RENAMED ");
    tvl_add_string(items[index].name);
    tvl_add_result(" ");
    tvl_add_string(text);
    tvl_add_last_key(0);
    return TVL_EXTRA;
}

int tavlet_menu(const char *title, const char *prompt, int height, int width, int list_height,
                int item_count, char **tokens, tvl_rename_fn rename) {
    tvl_list_item *items = tvl_list_items_new(item_count, "tavlet_menu");
    for (int i = 0; i < item_count; ++i) {
        items[i].name = *tokens++;
        items[i].text = tavlet_vars.no_items ? tvl_empty_text() : *tokens++;
        items[i].help = tavlet_vars.item_help ? *tokens++ : tvl_empty_text();
    }
    tvl_list_items_align(items, item_count);
    int current = 0;
    int result = tvl_menu(title, prompt, height, width, list_height, item_count, items, &current, rename);
    tvl_list_items_free(items, item_count);
    return result;
}
