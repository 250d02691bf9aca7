// SPDX-License-Identifier: GPL-2.0-only
// Laying out and drawing the menu and the input menu.
#include <algorithm>

#include "base/settings.h"
#include "base/trace.h"
#include "boxes/buttons.h"
#include "boxes/list_common.h"
#include "boxes/menu.h"
#include "input/bindings.h"
#include "screen/colors.h"
#include "screen/list_layout.h"
#include "screen/scroll.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Rows the menu's box needs besides its prompt and list: the list frame, a
// spare row, the button rule, the buttons and the box frame's bottom.
constexpr int menu_box_rows = 5;
// Share of the list width the tag column keeps when tags and texts do not
// fit side by side.
constexpr double tag_share = 0.3;

}  // namespace

tvl_menu_columns tvl_menu_place_columns(int menu_width, int name_width, int text_width,
                                        bool input_menu) {
    // Two of the list's columns are held back before centring. With menu_width 40 and a single
    // column 10 wide, room is 38 and x is (38 - 10) / 2 = 14.
    const int room = menu_width - 2;
    if (tavlet_vars.no_tags || tavlet_vars.no_items) {
        const int shown = tavlet_vars.no_tags ? text_width : name_width;
        const int x = input_menu ? 0 : std::max(room - shown, 0) / 2;
        // Both positions are the same because tvl_menu_draw_item draws a lone column at item_x,
        // whether it holds the tag or the text.
        return {x, x};
    }
    tvl_list_columns fit = tvl_list_fit_columns(room, name_width, text_width, tag_share);
    const int offset = input_menu ? 0 : fit.offset;
    // The text starts two blanks after the tag: offset 5 and a fitted tag width of 4 give tag_x 5
    // and item_x 11. tvl_menu_draw_item subtracts the same 2 to get the tag's width back, so the
    // two must change together.
    return {offset, offset + fit.name_width + 2};
}

int tvl_menu_max_choice(int menu_height, int item_no, bool input_menu) {
    // With 5 items and 10 rows, the plain menu shows 5 items, while the input menu shows min(15,
    // 10) / 3 = 3 whole cells. An empty list or a window under three rows would give 0, which the
    // next line raises to 1.
    const int shown = input_menu ? std::min(3 * item_no, menu_height) / 3 : std::min(item_no, menu_height);
    return std::max(shown, 1);
}

void tvl_menu_draw_item(const tvl_menu_layout &layout, const tvl_list_item &item, int row,
                        tvl_menu_style style) {
    WINDOW *list = layout.list;
    const int saved = tvl_window_attr(list);
    const bool show_tag = !tavlet_vars.no_tags && !tavlet_vars.no_items;
    const char *column_text = tavlet_vars.no_items ? item.name : item.text;
    const bool selected = style != TVL_MENU_NORMAL;
    const int width = layout.use_width;

    if (!layout.input_menu) {
        tvl_list_blank_row(list, row, width, tvl_attr(TVL_MENUBOX));
    } else {
        const int cell = tvl_attr(selected ? TVL_ITEM_SELECTED : TVL_ITEM);
        for (int r = row - 1; r <= row + 1; ++r) tvl_list_blank_row(list, r, width, cell);
        const int frame = style == TVL_MENU_EDITED ? tvl_attr(TVL_TAVLET) : cell;
        tvl_frame_ex(list, row - 1, layout.item_x, 3, width - 1 - layout.item_x - layout.tag_x, cell,
                     frame, frame);
    }
    if (show_tag) {
        wmove(list, row, layout.tag_x);
        tvl_list_label(list, item.name, layout.item_x - layout.tag_x - 2, true, selected);
    }
    if (!layout.input_menu) {
        wmove(list, row, layout.item_x);
        tvl_list_label(list, column_text, width - layout.item_x, !show_tag, selected);
    } else {
        wmove(list, row, layout.item_x + 1);
        tvl_list_label(list, column_text, (width - 2) - (layout.item_x + 1), !show_tag, selected);
    }
    if (selected) tvl_item_help_line(item.help);
    wattrset(list, saved);
}

void tvl_menu_draw_page(const tvl_menu_layout &layout, const tvl_list_view &view) {
    int y, x;
    getyx(layout.box, y, x);
    for (int i = 0; i < view.max_choice && view.scroll_top + i < layout.item_no; ++i)
        tvl_menu_draw_item(layout, layout.items[view.scroll_top + i], tvl_menu_item_row(i, layout.input_menu),
                           i == view.choice ? TVL_MENU_SELECTED : TVL_MENU_NORMAL);
    if (layout.input_menu) {
        const int saved = tvl_window_attr(layout.list);
        for (int r = layout.use_height - layout.use_height % 3; r < layout.use_height; ++r)
            tvl_list_blank_row(layout.list, r, layout.use_width, tvl_attr(TVL_MENUBOX));
        wattrset(layout.list, saved);
    }
    wnoutrefresh(layout.list);
    tvl_scroll_indicator(layout.box, view.scroll_top, view.scroll_top, view.scroll_top + view.max_choice,
                         layout.item_no, layout.box_x, layout.box_x + layout.use_width, layout.box_y,
                         layout.box_y + layout.use_height + 1, tvl_attr(TVL_MENUBOX_BORDER),
                         tvl_attr(TVL_MENUBOX_BORDER2));
    wmove(layout.box, y, x);
    wrefresh(layout.box);
}

tvl_menu_layout tvl_menu_lay_out(const tvl_menu_request &request, int index, int button,
                                 tvl_list_view *view) {
    const int item_no = request.item_no;
    // A size given for the box leaves no spare row under the list; a box
    // fitted round a list of one row (or of as many rows as fit) does
    // without it too.
    bool fixed = false;
    int drop = 0;
    if (!request.input_menu) {
        fixed = request.height > 1 || request.width > 1;
        drop = request.menu_height <= 1 && request.height == 0 && request.width == 0 ? 1 : 0;
    }
    tvl_list_box_request box_request{request.title, request.prompt, request.height, request.width,
                                     request.menu_height, item_no, menu_box_rows - drop,
                                     tvl_list_min_width(item_no, request.items), "menubox",
                                     tvl_menubox_bindings, request.labels};
    tvl_list_box box = tvl_list_box_open(box_request);

    tvl_menu_layout layout{};
    tvl_list_layout_open(&layout, box, 2, tvl_list_rows(box.height, box.prompt_row, fixed || drop != 0),
                         request.items, item_no);
    layout.input_menu = request.input_menu;
    tvl_register_window(layout.list, "menu", tvl_menu_bindings);
    tvl_bind_button_hotkeys(layout.list, "menu", request.labels);

    tvl_menu_columns columns =
        tvl_menu_place_columns(layout.use_width, tvl_list_widest_name(item_no, request.items),
                               tvl_list_widest_text(item_no, request.items), request.input_menu);
    layout.tag_x = columns.tag_x;
    layout.item_x = columns.item_x;

    view->item_no = item_no;
    view->max_choice = tvl_menu_max_choice(layout.use_height, item_no, request.input_menu);
    tvl_list_show_index(view, index);

    tvl_menu_draw_page(layout, *view);
    tvl_list_region(layout.box, layout.box_y, layout.box_x, layout.use_height, layout.use_width);
    tvl_list_draw_buttons(layout, request.labels, button);
    tvl_trace_win(layout.box);
    return layout;
}
