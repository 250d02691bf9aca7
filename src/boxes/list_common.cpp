// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/list_common.h"

#include <algorithm>
#include <cstdlib>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/columns.h"
#include "screen/list_item.h"
#include "screen/list_layout.h"
#include "screen/size_limits.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/windows.h"

// Opens the box around a list, lays the list window and its frame inside it, and works out which
// item each key leads to. The box comes first: tvl_list_box_open sizes and draws it and notes
// where the prompt ended, and tvl_list_layout_open places the list from that row. Moves take two
// steps: tvl_list_step_row turns a step into a row relative to the shown ones, and tvl_list_move
// applies that row to the caller's view. Drawing the moved list is left to the caller.
void tvl_list_trace_args(const char *name, const char *title, const char *prompt, int height, int width,
                         int list_height, int item_no) {
    tvl_trace_msg("# %s args:\n", name);
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", prompt);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("lheight", list_height);
    tvl_trace_2n("llength", item_no);
}

// The extra record means that even a list of no items has an items[0], whose text field the align
// and free calls below take the address of.
tvl_list_item *tvl_list_items_new(int item_count, const char *box) {
    auto *items = tvl_calloc<tvl_list_item>(static_cast<size_t>(item_count) + 1, box);
    return items;
}

// The helper gets the first text pointer and the record size as its stride, so it steps from one
// item's text to the next.
void tvl_list_items_align(tvl_list_item *items, int item_count) {
    tvl_align_columns(&items[0].text, sizeof(tvl_list_item), item_count);
}

void tvl_list_items_free(tvl_list_item *items, int item_count) {
    // The texts go first, since they are reached through the item array.
    tvl_free_aligned(&items[0].text, sizeof(tvl_list_item), item_count);
    free(items);
}

const char **tvl_list_start(int *button) {
    ++tavlet_state.output_count;
    *button = tavlet_state.visit_items ? -1 : tvl_default_button();
    const char **labels = tvl_ok_labels();
    tavlet_state.plain_buttons = true;
    return labels;
}

// Items 12 columns wide give 22, raised to 26; items 30 wide give 40.
int tvl_list_min_width(int count, const tvl_list_item *items) {
    return std::max(tvl_list_width(count, items) + 10, 26);
}

tvl_list_box tvl_list_box_open(const tvl_list_box_request &request) {
    // The prompt is cloned because the tab conversion changes it in place; that happens before
    // sizing, so the measured text is the one drawn.
    tvl_list_box box{nullptr, tvl_strclone(request.prompt), request.height, request.width, 0};
    if (tavlet_vars.tab_correct) tvl_tabs_to_blanks(box.prompt);

    int list_height = tvl_clamp_size(request.list_height);
    if (list_height == 0) {
        // With no list height asked for, the box is first sized for the prompt and box_rows alone;
        // tvl_list_height then settles the box and list heights together from the item count.
        tvl_auto_size(request.title, box.prompt, &box.height, &box.width, request.box_rows,
                      request.min_width);
        tvl_list_height(&box.height, &list_height, request.item_count);
    } else {
        tvl_auto_size(request.title, box.prompt, &box.height, &box.width,
                      list_height + request.box_rows, request.min_width);
    }
    // The buttons may change the width, so this has to come before the window is opened.
    tvl_button_layout(request.labels, &box.width);

    WINDOW *window = tvl_box_open(box.height, box.width, request.widget, request.bindings, request.labels);
    box.window = window;
    tvl_mouse_origin(getbegx(window), getbegy(window));

    tvl_box_frame(window, box.height, box.width, request.title);
    wattrset(window, tvl_attr(TVL_TAVLET));
    tvl_text_wrap_simple(window, box.prompt, box.height, box.width);
    // Read straight after the prompt is written, while the cursor still stands where the text
    // ended; the list is placed from this row.
    box.prompt_row = getcury(window);
    return box;
}

// A box 20 rows high with the prompt ending on row 3 leaves 11 list rows when fixed, otherwise 10.
int tvl_list_rows(int height, int prompt_row, bool fixed) {
    return std::max(height - prompt_row - (fixed ? 6 : 7), 1);
}

WINDOW *tvl_list_window_open(WINDOW *box, int y, int x, int *rows, int *columns) {
    const int height = getmaxy(box), width = getmaxx(box);
    // The corner is pulled inside the box first, so at least one cell remains to clip to. In a box
    // 10 rows high, y 7 with 5 rows asked for gives 3 rows.
    const int top = std::min(y, height - 1);
    const int left = std::min(x, width - 1);
    *rows = std::clamp(*rows, 1, std::max(height - top, 1));
    *columns = std::clamp(*columns, 1, std::max(width - left, 1));
    return tvl_subwindow_in(box, *rows, *columns, std::max(top, 0), std::max(left, 0));
}

void tvl_list_frame(WINDOW *box, int y, int x, int rows, int columns) {
    tvl_frame_ex(box, y, x, rows + 2, columns + 2, tvl_attr(TVL_MENUBOX), tvl_attr(TVL_MENUBOX_BORDER),
                 tvl_attr(TVL_MENUBOX_BORDER2));
}

void tvl_list_layout_open(tvl_list_layout *layout, const tvl_list_box &box, int box_x, int rows,
                          tvl_list_item *items, int item_no) {
    layout->box = box.window;
    layout->height = box.height;
    layout->width = box.width;
    layout->prompt = box.prompt;
    layout->box_y = box.prompt_row + 1;
    layout->box_x = box_x;
    layout->use_height = rows;
    // Takes off the margin on both sides and the two frame columns: a box 40 wide with box_x 1
    // leaves 36.
    layout->use_width = box.width - 2 * box_x - 2;
    layout->items = items;
    layout->item_no = item_no;
    // The window is opened before the frame is drawn because it may clip use_height and use_width,
    // and the frame has to fit the clipped size.
    layout->list = tvl_list_window_open(layout->box, layout->box_y + 1, layout->box_x + 1, &layout->use_height,
                                        &layout->use_width);
    tvl_list_frame(layout->box, layout->box_y, layout->box_x, layout->use_height, layout->use_width);
}

void tvl_list_draw_buttons(const tvl_list_layout &layout, const char **labels, int button) {
    tvl_draw_buttons(layout.box, layout.height - 2, 0, labels, button, false, layout.width);
}

void tvl_list_step_button(const tvl_list_layout &layout, const char **labels, int *button, int key) {
    // With --visit-items the list, at -1, takes the focus after the buttons.
    const int first = -tavlet_state.visit_cols;
    *button =
        key == TVLK_FIELD_NEXT ? tvl_next_button(labels, *button, first) : tvl_prev_button(labels, *button, first);
    tvl_list_draw_buttons(layout, labels, *button);
}

void tvl_list_region(WINDOW *box, int y, int x, int rows, int columns) {
    tvl_mouse_origin(getbegx(box), getbegy(box));
    tvl_mouse_mkcells(y + 1, x, rows + 2, columns + 2, TVL_LIST_ROW_CLICK - TVL_MOUSE_BASE, 1,
                      columns + 2, TVL_MOUSE_ROWS);
}

void tvl_list_blank_row(WINDOW *list, int row, int count, int attribute) {
    wattrset(list, attribute);
    // Without this check a failed move would leave the cursor where it was, and the blanks would
    // overwrite another row.
    if (wmove(list, row, 0) == ERR) return;
    for (int i = 0; i < count; ++i) waddch(list, ' ');
}

int tvl_list_label_limit(WINDOW *list, bool hot) {
    return std::max(getmaxx(list) - getcurx(list) - (hot ? 1 : 0), 0);
}

// With 5 rows shown, index 7 gives scroll_top 3 and choice 4, while index 2 gives scroll_top 0 and
// choice 2.
void tvl_list_show_index(tvl_list_view *view, int index) {
    if (index >= view->max_choice) {
        view->scroll_top = index - (view->max_choice - 1);
        view->choice = view->max_choice - 1;
    } else {
        view->scroll_top = 0;
        view->choice = index;
    }
}

// Expects a list with items; mark_list.cpp checks that before calling. A true result may still
// name the current row, as a page down on the last item does, and tvl_list_move then reports no
// change.
bool tvl_list_step_row(const tvl_list_view &view, tvl_list_step step, int *row) {
    const int current = tvl_list_current(view);
    const int last = view.item_no - 1;
    switch (step) {
    case TVL_STEP_FIRST:
        *row = -view.scroll_top;
        return true;
    case TVL_STEP_LAST:
        *row = last - view.scroll_top;
        return true;
    case TVL_STEP_PAGE_NEXT:
        *row = std::min(last - view.scroll_top, view.choice + view.max_choice);
        return true;
    case TVL_STEP_PAGE_PREV:
        if (view.choice != 0) {
            *row = 0;
            return true;
        }
        if (view.scroll_top == 0) return false;
        *row = -std::min(view.scroll_top, view.max_choice);
        return true;
    case TVL_STEP_ITEM_NEXT:
        if (current >= last) return false;
        *row = view.choice + 1;
        return true;
    case TVL_STEP_ITEM_PREV:
        if (current <= 0) return false;
        *row = view.choice - 1;
        return true;
    }
    return false;
}

// Each branch keeps scroll_top + choice equal to the old scroll_top + row, with choice inside the
// shown rows. With 5 rows shown and scroll_top 3, row 16 gives scroll_top 15 and choice 4, item 19
// both ways. The row is not checked against item_no, so callers must pass one that holds an item.
bool tvl_list_move(tvl_list_view *view, int row) {
    if (row == view->choice) return false;
    if (row < 0) {
        view->scroll_top += row;
        view->choice = 0;
    } else if (row >= view->max_choice) {
        view->scroll_top += row - view->max_choice + 1;
        view->choice = view->max_choice - 1;
    } else {
        view->choice = row;
    }
    return true;
}

bool tvl_list_action_step(const tvl_list_action *table, int action, tvl_list_step *step) {
    // Action 0 ends the table, so it can't be looked up itself.
    for (; table->action != 0; ++table) {
        if (table->action == action) {
            *step = table->step;
            return true;
        }
    }
    return false;
}

int tvl_list_hotkey_index(const tvl_list_item *items, int item_no, int current, int key,
                          bool by_text) {
    auto matches = [&](int i) { return tvl_match_char(key, by_text ? items[i].text : items[i].name); };
    // Starting after the current item lets repeated presses of one key cycle through its matches.
    // With matches at 0 and 2, the key goes from 0 to 2, then wraps back to 0.
    for (int i = current + 1; i < item_no; ++i)
        if (matches(i)) return i;
    for (int i = 0; i <= current && i < item_no; ++i)
        if (matches(i)) return i;
    return -1;
}

int tvl_list_digit_row(int key, int max_choice) {
    if (key < '1' || key > '9') return -1;
    const int digit = key - '0';
    // With 5 rows shown, '3' gives row 2 and '7' gives -1.
    return digit <= max_choice ? digit - 1 : -1;
}

// Tags of 30 and texts of 50 columns in a room of 40 with min_share 0.25 give a tag column of 15,
// above the least of 10, and offset 0. Tags already no wider than the least keep their width. When
// both fit, as 12 and 28 in 60, the offset is 10.
tvl_list_columns tvl_list_fit_columns(int room, int name_width, int text_width, double min_share) {
    int total = name_width + text_width;
    if (room > 0 && total > room) {
        const int least = static_cast<int>(room * min_share);
        if (name_width > least)
            name_width = std::max(static_cast<int>(name_width * static_cast<double>(room) / total), least);
        total = room;
    }
    return {(room - total) / 2, name_width};
}

// Gives 0 for an empty list, as does tvl_list_widest_text.
int tvl_list_widest_name(int count, const tvl_list_item *items) {
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, tvl_text_columns_uncached(items[i].name));
    return widest;
}

int tvl_list_widest_text(int count, const tvl_list_item *items) {
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, tvl_text_columns_uncached(items[i].text));
    return widest;
}
