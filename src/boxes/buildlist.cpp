// SPDX-License-Identifier: GPL-2.0-only
// The build list: building the items, the moves of the highlight and of
// the items, the key loop and the answer.
#include "boxes/buildlist.h"

#include <algorithm>
#include <cstdlib>
#include <curses.h>

#include "base/exit.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/checklist.h"
#include "boxes/list_common.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/columns.h"
#include "screen/list_layout.h"
#include "screen/scroll.h"
#include "screen/windows.h"

namespace {

// The focus off the buttons: the button stepping passes through the
// columns (--visit-items sets two of them), counting back from -1.
constexpr int left_column_focus = -2;
constexpr int right_column_focus = -1;

// Where Tab from the last button goes: to the left column where the
// columns take the focus, else round to the first button.
int first_focus() { return tavlet_state.visit_cols != 0 ? left_column_focus : 0; }

const char *column_name(int column) { return column == TVL_BUILD_RIGHT ? "right" : "left"; }

int current_column(const tvl_buildlist_box &box) { return tvl_buildlist_column_of(box.layout, box.current); }

// Highlights item x. The column the highlight is in scrolls so that x is
// shown, or back to its first entry when x is in the other column (whose
// top the caller has already chosen).
void highlight(tvl_buildlist_box *box, int x) {
    if (x < 0 || x == box->current) return;
    tvl_buildlist_layout &layout = box->layout;
    const int column = current_column(*box);
    const int now_at = tvl_buildlist_position(layout, column, x);
    const tvl_buildlist_span span = tvl_buildlist_span_of(layout, column);
    tvl_trace_msg("# <--CHOICE %d\n", x);
    tvl_trace_msg("# <--topITM %d\n", layout.column[column].top_index);
    tvl_trace_msg("# <--now_at %d\n", now_at);
    tvl_trace_msg("# <--at_top %d\n", span.at_top);
    tvl_trace_msg("# <--at_bot %d\n", span.at_bot);
    tvl_buildlist_scroll_to(&layout, column, now_at);
    tvl_trace_msg("# -->now_at %d\n", now_at);
    box->current = x;
    tvl_buildlist_draw(*box);
}

// "^" and "$": the highlight goes to the left column's item nearest the
// current one; to the right column's nearest, or with reorder to the last
// item that arrived there.
void go_to_column(tvl_buildlist_box *box, int column) {
    tvl_buildlist_layout &layout = box->layout;
    int x;
    if (column == TVL_BUILD_RIGHT && box->reorder)
        x = tvl_buildlist_item_at(layout, column, tvl_buildlist_count(layout, column) - 1);
    else
        x = tvl_buildlist_nearest(layout, column, box->current);
    if (x < 0) return;
    fix_top_item(&layout, x, column);
    if (x == box->current)
        tvl_buildlist_draw(*box);
    else
        highlight(box, x);
}

// Space, or a click on an item: the current item moves to the other column
// and the highlight stays in the old one where it can.
void move_current(tvl_buildlist_box *box) {
    if (tvl_buildlist_position(box->layout, current_column(*box), box->current) < 0) {
        beep();  // no items at all
        return;
    }
    box->current = tvl_buildlist_move_item(&box->layout, box->current, box->reorder);
    tvl_buildlist_draw(*box);
}

// The item a typed letter jumps to: in item order, the first item of the
// current column after the current one whose shown text starts with it,
// wrapping round to the current one itself; -1 when none does.
int hotkey_item(const tvl_buildlist_box &box, int key) {
    const tvl_buildlist_layout &layout = box.layout;
    const int column = current_column(box);
    auto matches = [&](int i) {
        return tvl_buildlist_column_of(layout, i) == column &&
               tvl_match_char(key, tvl_buildlist_text(layout.items[i]));
    };
    for (int i = box.current + 1; i < layout.item_no; ++i)
        if (matches(i)) return i;
    for (int i = 0; i <= box.current && i < layout.item_no; ++i)
        if (matches(i)) return i;
    return -1;
}

// A digit 1-9 stands for that shown row of the current column; -1 for
// other keys and for rows that show no item.
int digit_item(const tvl_buildlist_box &box, int key) {
    if (key < '1' || key > '9') return -1;
    const int row = key - '1';
    const int column = current_column(box);
    if (row >= box.layout.use_height) return -1;
    return tvl_buildlist_item_at(box.layout, column, tvl_buildlist_first_shown(box.layout, column) + row);
}

// The page keys, within the current column: up goes to the top row first,
// then a page back; down goes a page on, stopping at the last entry.
int page_item(const tvl_buildlist_box &box, bool forward) {
    const tvl_buildlist_layout &layout = box.layout;
    const int column = current_column(box);
    const int at = tvl_buildlist_position(layout, column, box.current);
    const int rows = layout.use_height;
    if (forward)
        return tvl_buildlist_item_at(layout, column, std::min(at + rows, tvl_buildlist_count(layout, column) - 1));
    const int first = tvl_buildlist_first_shown(layout, column);
    if (at > first) return tvl_buildlist_item_at(layout, column, first);
    if (first == 0) return -1;
    return tvl_buildlist_item_at(layout, column, std::max(first - rows, 0));
}

// One entry on or back in the current column, or its first or last.
int step_item(const tvl_buildlist_box &box, int action) {
    const tvl_buildlist_layout &layout = box.layout;
    const int column = current_column(box);
    const int at = tvl_buildlist_position(layout, column, box.current);
    switch (action) {
    case TVLK_ITEM_FIRST: return tvl_buildlist_item_at(layout, column, 0);
    case TVLK_ITEM_LAST: return tvl_buildlist_item_at(layout, column, tvl_buildlist_count(layout, column) - 1);
    case TVLK_ITEM_NEXT: return tvl_buildlist_item_at(layout, column, at + 1);
    case TVLK_ITEM_PREV: return at > 0 ? tvl_buildlist_item_at(layout, column, at - 1) : -1;
    default: return -1;
    }
}

// A click on a list row: the item there becomes current and moves to the
// other column.
void click_row(tvl_buildlist_box *box, int code) {
    tvl_buildlist_layout &layout = box->layout;
    const int column = code / (layout.use_height + 1);
    const int row = code % (layout.use_height + 1);
    if (column > TVL_BUILD_RIGHT) {
        beep();
        return;
    }
    const int item = tvl_buildlist_item_at(layout, column, tvl_buildlist_first_shown(layout, column) + row);
    tvl_trace_msg("# MOUSE column %d, row %d ->item %d\n", column, row, item);
    if (item < 0) {
        beep();
        return;
    }
    box->current = item;
    move_current(box);
}

// The cursor on the current item while a column has the focus.
void place_cursor(const tvl_buildlist_box &box) {
    const tvl_buildlist_layout &layout = box.layout;
    const int column = current_column(box);
    const tvl_buildlist_span span = tvl_buildlist_span_of(layout, column);
    tvl_trace_msg("# ** state %d:%d top %d (%d:%d:%d) %s\n", box.current, layout.item_no - 1,
                  layout.column[column].top_index, span.at_top, span.at_bot, -1, column_name(column));
    if (box.button >= 0) return;
    const int at = tvl_buildlist_position(layout, column, box.current);
    const int row = layout.column[column].box_y + 1 + (span.at_top > 0 ? at - span.at_top : at);
    const int col = layout.column[column].box_x + layout.check_x + 1;
    tvl_trace_msg("# ...visit row %d (%d,%d)\n", at, row, col);
    wmove(box.box, row, col);
}

// The first current item: --default-item's, else the left column's first,
// else the right column's.
int first_current(const tvl_buildlist_layout &layout) {
    if (tavlet_vars.default_item != nullptr) return tvl_default_index(layout.items);
    for (int column : {TVL_BUILD_LEFT, TVL_BUILD_RIGHT}) {
        const int item = tvl_buildlist_item_at(layout, column, 0);
        if (item >= 0) return item;
    }
    return 0;
}

// The tags of the items that are on, in item order, and the last key.
void trace_arguments(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_no, int reorder) {
    tvl_list_trace_args("buildlist", title, prompt, height, width, list_height, item_no);
    tvl_trace_2n("order", reorder != 0 ? 1 : 0);
}

}  // namespace

int tvl_buildlist_answer(int code, const tvl_list_item *items, int item_no, int current) {
    return tvl_list_tags_answer(code, items, item_no, current, !tavlet_vars.separate_output);
}

namespace {

// The state of the box while it reads keys.
struct buildlist_run {
    tvl_buildlist_box &box;
    const tvl_list_request &request;

    WINDOW *window() const { return box.box; }
    int *button_focus() { return &box.button; }
    void before_key() { place_cursor(box); }

    // Laid out again for the size asked for at the start; the columns and
    // the current item stay as they are.
    void relayout() {
        free(box.prompt);
        tvl_unbind_window(box.box);
        tvl_buildlist_lay_out(request, &box);
    }

    // A click on a row or a button. True when dealt with; a scroll arrow
    // leaves its page key in *key.
    bool on_click(int *key, tvl_box_result *result) {
        if (*key >= TVL_BUILD_ROW_CLICK) {
            click_row(&box, *key - TVL_BUILD_ROW_CLICK);
            return true;
        }
        if (*key < TVL_MOUSE_BASE) return false;
        int clicked = *key - TVL_MOUSE_BASE;
        if (clicked <= 256) {
            *result = tvl_box_button_click(clicked);
            return true;
        }
        // The scroll arrows give the page keys' codes (the right column's
        // moved on by its own base): they act as those keys are bound.
        if (clicked > TVL_BUILD_RIGHT_ARROWS) clicked -= TVL_BUILD_RIGHT_ARROWS;
        int as_function_key = 1;
        *key = tvl_map_key(box.box, clicked, &as_function_key);
        return false;
    }

    // An item's hot key, a button's letter (with --visit-items and a button
    // focused: the loop presses it), or a digit for a shown row.
    tvl_box_result on_character(int key) {
        if (box.button < 0 || !tavlet_state.visit_items) {
            const int found = hotkey_item(box, tvl_last_key());
            if (found >= 0) {
                tvl_reset_last_key();
                highlight(&box, found);
                return tvl_box_running;
            }
        } else {
            const int chosen = tvl_char_to_button(box.labels);
            if (chosen >= 0) {
                box.button = chosen;
                tvl_buildlist_draw_buttons(box);
                return tvl_box_presses;
            }
        }
        const int found = digit_item(box, key);
        if (found >= 0)
            highlight(&box, found);
        else
            beep();
        return tvl_box_running;
    }

    // Tab and back-tab step through the buttons and, with --visit-items,
    // the two columns.
    void step_focus(bool forward) {
        if (forward) {
            if (tavlet_state.visit_items && box.button == left_column_focus) {
                box.button = right_column_focus;
                go_to_column(&box, TVL_BUILD_RIGHT);
            } else {
                box.button = tvl_next_button(box.labels, box.button, first_focus());
                if (box.button == left_column_focus) go_to_column(&box, TVL_BUILD_LEFT);
            }
        } else {
            if (tavlet_state.visit_items && box.button == right_column_focus) {
                box.button = left_column_focus;
                go_to_column(&box, TVL_BUILD_LEFT);
            } else {
                box.button = tvl_prev_button(box.labels, box.button, first_focus());
                if (box.button == right_column_focus) go_to_column(&box, TVL_BUILD_RIGHT);
            }
        }
        tvl_buildlist_draw_buttons(box);
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        int key = in.key;
        tvl_box_result result = tvl_box_running;
        if (in.fkey != 0 && on_click(&key, &result)) return result;
        if (in.fkey == 0) return on_character(key);
        switch (key) {
        case TVLK_TOGGLE:
            move_current(&box);
            break;
        case TVLK_GRID_LEFT:
            go_to_column(&box, TVL_BUILD_LEFT);
            break;
        case TVLK_GRID_RIGHT:
            go_to_column(&box, TVL_BUILD_RIGHT);
            break;
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            step_focus(key == TVLK_FIELD_NEXT);
            break;
        case TVLK_ITEM_FIRST:
        case TVLK_ITEM_LAST:
        case TVLK_ITEM_NEXT:
        case TVLK_ITEM_PREV:
            highlight(&box, step_item(box, key));
            break;
        case TVLK_PAGE_NEXT:
        case TVLK_PAGE_PREV:
            highlight(&box, page_item(box, key == TVLK_PAGE_NEXT));
            break;
        case TVLK_ENTER:
            // Under --no-ok Enter answers OK, but not an Enter that stands
            // for a pressed button (a bound key, a button's letter): that
            // button answers, as in the other list boxes.
            if (tavlet_vars.no_ok && !in.pressed) return tvl_box_ends(TVL_OK);
            [[fallthrough]];
        case TVLK_LEAVE:
            // No button answering to the focus ends the box with ERROR.
            return tvl_box_ends(tvl_ok_buttoncode(box.button));
        default:
            break;
        }
        return tvl_box_running;
    }
};

}  // namespace

int tvl_buildlist(const char *title, const char *prompt, int height, int width, int list_height,
                  int item_no, tvl_list_item *items, int reorder, int *current) {
    // The answer counts as output, so the driver separates it from an
    // earlier box's.
    ++tavlet_state.output_count;
    const char **labels = tvl_ok_labels();
    // The letters belong to the items.
    tavlet_state.plain_buttons = true;

    tvl_buildlist_box box{};
    box.layout.items = items;
    box.layout.item_no = item_no;
    box.reorder = reorder != 0;
    box.labels = labels;
    tvl_buildlist_columns_init(&box.layout);
    box.current = first_current(box.layout);
    if (tavlet_state.visit_items)
        box.button = current_column(box) == TVL_BUILD_LEFT ? left_column_focus : right_column_focus;
    else
        box.button = tvl_default_button();

    const tvl_list_request request{title, prompt, height, width, list_height, labels};
    tvl_buildlist_lay_out(request, &box);
    tvl_box_window owner(&box.box);
    buildlist_run run{box, request};
    const int result = tvl_box_loop(run);

    if (box.reorder) box.current = tvl_buildlist_reorder(&box.layout, box.current);
    tvl_buildlist_columns_free(&box.layout);
    // Run-wide on purpose: from here on the list visiting of later boxes
    // follows visit_items (also where the configuration file set it).
    tavlet_state.visit_cols = tavlet_state.visit_items ? 1 : 0;
    owner.end();
    free(box.prompt);
    *current = box.current;
    return result;
}

int tavlet_buildlist(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_count, char **tokens, int reorder) {
    trace_arguments(title, prompt, height, width, list_height, item_count, reorder);
    tvl_list_item *items = tvl_checklist_items(item_count, tokens, "tavlet_buildlist");
    int current = 0;
    int result = tvl_buildlist(title, prompt, height, width, list_height, item_count, items, reorder, &current);
    result = tvl_buildlist_answer(result, items, item_count, current);
    tvl_list_items_free(items, item_count);
    return result;
}
