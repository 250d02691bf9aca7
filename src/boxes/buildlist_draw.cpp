// SPDX-License-Identifier: GPL-2.0-only
// Laying out and drawing the build list: the box, its two framed columns
// side by side and the buttons.
#include <algorithm>

#include "base/settings.h"
#include "base/trace.h"
#include "boxes/buildlist.h"
#include "boxes/buttons.h"
#include "boxes/list_common.h"
#include "input/bindings.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/list_layout.h"
#include "screen/scroll.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Rows the box needs besides its prompt and lists: the lists' frames, the
// button rule, the buttons and the box frame.
constexpr int build_box_rows = 6;
// Columns besides the two lists' texts: their frames and margins, the gap
// between them and the box frame.
constexpr int build_frame_columns = 13;
// A frame narrower than this has no room for the scroll percentage
// beside the arrow (the arrow starts 5 columns in, the percentage 7 before
// the end).
constexpr int indicator_columns = 16;

void draw_column(const tvl_buildlist_box &box, int column) {
    const tvl_buildlist_layout &layout = box.layout;
    const tvl_buildlist_column &shown = layout.column[column];
    WINDOW *list = shown.win;
    if (list == nullptr) return;
    const int saved = tvl_window_attr(list);
    const int first = tvl_buildlist_first_shown(layout, column);
    const int rows = getmaxy(list), columns = getmaxx(list);
    for (int row = 0; row < rows; ++row) {
        wattrset(list, tvl_attr(TVL_MENUBOX));
        wmove(list, row, 0);
        for (int i = 0; i < columns; ++i) waddch(list, ' ');
        const int item = tvl_buildlist_item_at(layout, column, first + row);
        if (item < 0) continue;
        const bool selected = item == box.current;
        wmove(list, row, layout.item_x);
        const int limit = tvl_list_label_limit(list, !tavlet_vars.no_hot_list);
        tvl_list_label(list, tvl_buildlist_text(layout.items[item]), limit, true, selected);
        if (selected) tvl_item_help_line(layout.items[item].help);
    }
    wattrset(list, saved);
    wnoutrefresh(list);
    if (column == TVL_BUILD_RIGHT) tvl_mouse_setcode(TVL_BUILD_RIGHT_ARROWS);
    const int count = tvl_buildlist_count(layout, column);
    const int left = shown.box_x + layout.check_x, right = shown.box_x + columns;
    const int top = shown.box_y, bottom = shown.box_y + rows + 1;
    const int top_attr = tvl_attr(TVL_MENUBOX_BORDER), bottom_attr = tvl_attr(TVL_MENUBOX_BORDER2);
    if (right - left >= indicator_columns) {
        tvl_scroll_indicator(box.box, first, first, first + rows, count, left, right, top, bottom, top_attr,
                             bottom_attr);
    } else {
        // Too narrow for the percentage beside the arrow: the arrows alone.
        tvl_hline_show(box.box, true);
        tvl_scroll_arrows_ex(box.box, first != 0, first + rows < count, left + 5, top, bottom, top_attr,
                             bottom_attr);
    }
    if (column == TVL_BUILD_RIGHT) tvl_mouse_setcode(0);
}

}  // namespace

const char *tvl_buildlist_text(const tvl_list_item &item) {
    return tavlet_vars.no_items ? item.name : item.text;
}

void tvl_buildlist_draw(const tvl_buildlist_box &box) {
    int y, x;
    getyx(box.box, y, x);
    draw_column(box, TVL_BUILD_LEFT);
    draw_column(box, TVL_BUILD_RIGHT);
    wmove(box.box, y, x);
    wrefresh(box.box);
}

void tvl_buildlist_draw_buttons(const tvl_buildlist_box &box) {
    tvl_draw_buttons(box.box, box.height - 2, 0, box.labels, box.button, false, box.width);
}

void tvl_buildlist_lay_out(const tvl_list_request &request, tvl_buildlist_box *box) {
    tvl_buildlist_layout &layout = box->layout;
    const int min_width = std::max(2 * tvl_list_width(layout.item_no, layout.items) + build_frame_columns, 26);
    const tvl_list_box_request box_request{request.title, request.prompt,  request.height,
                                           request.width, request.list_height, layout.item_no,
                                           build_box_rows, min_width,          "buildlist",
                                           tvl_buildlist_bindings, request.labels};
    tvl_list_box opened = tvl_list_box_open(box_request);
    box->box = opened.window;
    box->height = opened.height;
    box->width = opened.width;
    box->prompt = opened.prompt;
    layout.base_y = getbegy(opened.window);
    layout.base_x = getbegx(opened.window);

    const int half = std::max((opened.width - 8) / 2, 1);
    const int frame_x[2] = {2, half + 5};
    int rows = std::max(opened.height - build_box_rows - opened.prompt_row, 1);
    for (int column : {TVL_BUILD_LEFT, TVL_BUILD_RIGHT}) {
        tvl_buildlist_column &shown = layout.column[column];
        shown.box_y = opened.prompt_row + 1;
        shown.box_x = frame_x[column];
        int list_rows = rows, list_columns = half;
        shown.win =
            tvl_list_window_open(opened.window, shown.box_y + 1, shown.box_x + 1, &list_rows, &list_columns);
        tvl_list_frame(opened.window, shown.box_y, shown.box_x, list_rows, half);
        rows = std::min(rows, list_rows);
    }
    layout.use_height = rows;
    layout.use_width = half - 6;
    const int widest = tavlet_vars.no_items ? tvl_list_widest_name(layout.item_no, layout.items)
                                            : tvl_list_widest_text(layout.item_no, layout.items);
    layout.check_x = layout.item_x = std::max(layout.use_width - widest, 0) / 2;

    tvl_buildlist_place_tops(&layout, box->current);
    // One click code a row, the right column's after the left's.
    for (int column : {TVL_BUILD_LEFT, TVL_BUILD_RIGHT}) {
        const tvl_buildlist_column &shown = layout.column[column];
        const int code = TVL_BUILD_ROW_CLICK - TVL_MOUSE_BASE + column * (rows + 1);
        tvl_mouse_mkcells(shown.box_y + 1, shown.box_x, rows, half + 2, code, 1, half + 2, TVL_MOUSE_ROWS);
    }
    tvl_buildlist_draw(*box);
    tvl_buildlist_draw_buttons(*box);
    tvl_trace_win(box->box);
}
