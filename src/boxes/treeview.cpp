// SPDX-License-Identifier: GPL-2.0-only
// The tree view: building the items and their depths, the layout and
// drawing, the key loop and the answer.
#include "boxes/treeview.h"

#include <algorithm>
#include <cstdlib>
#include <curses.h>
#include <strings.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/numbers.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/buttons.h"
#include "boxes/checklist.h"
#include "boxes/list_common.h"
#include "boxes/mark_list.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/list_layout.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Rows the box needs besides its prompt and its list.
constexpr int tree_box_rows = 6;
// One depth level: a vertical line and two blanks.
constexpr int level_columns = 3;

// What the box is laid out for: a list with marks, and the items' depths.
struct tree_request : tvl_mark_request {
    const int *depths;
};

// The box runs without tags: the tree shows the item texts, or the tags
// when there are no texts.
const char *shown_text(const tvl_list_item &item) { return tavlet_vars.no_items ? item.name : item.text; }

// Levels drawn for a depth: none for a negative one, and never more than
// the row can hold (deeper levels would all lie past its end).
int shown_depth(int depth, int columns) { return std::clamp(depth, 0, std::max(columns, 0)); }

// One cell of a row, left out when it lies past the list's right edge, so
// that a long tree never spills onto the next row.
void put_cell(WINDOW *list, int row, int column, chtype cell) {
    if (column >= 0 && column < getmaxx(list)) mvwaddch(list, row, column, cell);
}

// A tree line, drawn as the frames are (its own character in a UTF-8 locale).
void put_tree_line(WINDOW *list, int row, int column) {
    if (column >= 0 && column < getmaxx(list) && wmove(list, row, column) != ERR)
        tvl_put_line(list, ACS_VLINE);
}

// Item `index` of items of these depths; the layout's item_x is the column
// of the tree (its first depth level's line).
void draw_item(const tvl_mark_layout &layout, const int *depths, int index, int row, bool selected) {
    WINDOW *list = layout.list;
    const tvl_list_item &item = layout.items[index];
    const int saved = tvl_window_attr(list);
    const int columns = getmaxx(list);

    tvl_list_blank_row(list, row, layout.use_width, tvl_attr(TVL_MENUBOX));

    wattrset(list, tvl_attr(selected ? TVL_CHECK_SELECTED : TVL_CHECK));
    const int state = std::clamp(item.state, 0, tvl_mark_states - 1);
    const char mark[] = {layout.check_flag ? '[' : '(', tvl_marks[state], layout.check_flag ? ']' : ')'};
    for (int i = 0; i < 3; ++i) put_cell(list, row, layout.check_x + i, static_cast<unsigned char>(mark[i]));

    wattrset(list, tvl_attr(selected ? TVL_ITEM_SELECTED : TVL_ITEM));
    const int depth = shown_depth(depths[index], columns);
    for (int level = 0; level < depth; ++level) {
        const int column = layout.item_x + level_columns * level;
        put_tree_line(list, row, column);
        put_cell(list, row, column + 1, ' ');
        put_cell(list, row, column + 2, ' ');
    }
    const int text_x = layout.item_x + level_columns * depth;
    if (text_x < columns && wmove(list, row, text_x) != ERR)
        tvl_list_label(list, shown_text(item), tvl_list_label_limit(list, true), true, selected);
    if (selected) tvl_item_help_line(item.help);
    wattrset(list, saved);
}

// The items drawn with their depths.
tvl_mark_draw item_drawing(const int *depths) {
    return [depths](const tvl_mark_layout &layout, int index, int row, bool selected) {
        draw_item(layout, depths, index, row, selected);
    };
}

// Makes and draws the box and its list with item `index` current and the
// buttons with `button` focused; *view gets what is shown.
tvl_mark_layout lay_out(const tree_request &request, int index, int button, tvl_list_view *view) {
    const int item_no = request.item_no;
    tvl_list_box_request box_request{request.title, request.prompt, request.height, request.width,
                                     request.list_height, item_no, tree_box_rows,
                                     tvl_list_min_width(item_no, request.items), "treeview",
                                     tvl_treeview_bindings, request.labels};
    tvl_list_box box = tvl_list_box_open(box_request);

    tvl_mark_layout layout{};
    // The list fills the rows down to the button rule.
    tvl_list_layout_open(&layout, box, 1, tvl_list_rows(box.height, box.prompt_row, true), request.items,
                         item_no);
    layout.check_flag = request.check;

    const int widest = tavlet_vars.no_items ? tvl_list_widest_name(item_no, request.items)
                                            : tvl_list_widest_text(item_no, request.items);
    const tvl_tree_columns columns =
        tvl_tree_place_columns(layout.use_width, widest, tvl_tree_deepest(request.depths, item_no));
    layout.check_x = columns.check_x;
    layout.item_x = columns.item_x;

    view->item_no = item_no;
    view->max_choice = std::max(std::min(item_no, layout.use_height), 1);
    tvl_list_show_index(view, index);

    tvl_mark_list_draw_page(layout, *view, item_drawing(request.depths));
    // One click code per list row.
    tvl_mouse_origin(getbegx(layout.box), getbegy(layout.box));
    tvl_mouse_mkcells(layout.box_y + 1, layout.box_x, layout.use_height, layout.use_width + 2,
                      TVL_LIST_ROW_CLICK - TVL_MOUSE_BASE, 1, layout.use_width + 2, TVL_MOUSE_ROWS);
    tvl_list_draw_buttons(layout, request.labels, button);
    tvl_trace_win(layout.box);
    return layout;
}

void trace_arguments(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_no, int check) {
    tvl_list_trace_args("treeview", title, prompt, height, width, list_height, item_no);
    tvl_trace_2n("flag", check);
}

// The selected tags, then under --last-key the key's number, which is
// followed by a separator too.
}  // namespace

void tvl_treeview_fill(tvl_list_item *items, int *depths, int item_count, char **tokens) {
    for (int i = 0; i < item_count; ++i) {
        items[i].name = *tokens++;
        items[i].text = tavlet_vars.no_items ? tvl_empty_text() : *tokens++;
        items[i].state = strcasecmp(*tokens++, "on") == 0 ? 1 : 0;
        if (!tvl_parse_int(*tokens++, 10, &depths[i])) depths[i] = 0;
        items[i].help = tavlet_vars.item_help ? *tokens++ : tvl_empty_text();
    }
}

int tvl_tree_deepest(const int *depths, int item_no) {
    int deepest = 0;
    for (int i = 0; i < item_no; ++i) deepest = std::max(deepest, depths[i]);
    return deepest;
}

tvl_tree_columns tvl_tree_place_columns(int use_width, int widest, int deepest) {
    // The mark and the deepest indented text, centred; when they are wider
    // than the list the mark starts the row and the text runs off its end.
    const long long wide = widest + static_cast<long long>(level_columns) * std::max(deepest, 0);
    int check_x = 0;
    if (use_width > wide) check_x = static_cast<int>((use_width - tvl_mark_columns - wide) / 2);
    check_x = std::max(check_x, 0);
    return {check_x, check_x + tvl_mark_columns};
}

int tvl_treeview_answer(int code, const tvl_list_item *items, int item_no, int current) {
    return tvl_list_tags_answer(code, items, item_no, current, false);
}

int tvl_treeview(const char *title, const char *prompt, int height, int width, int list_height,
                 int item_no, tvl_list_item *items, const int *depths, int check, int *current) {
    int button;
    const char **labels = tvl_list_start(&button);
    if (!check) tvl_radio_keep_first(items, item_no);

    const tree_request request{{{title, prompt, height, width, list_height, labels}, items, item_no, check}, depths};
    return tvl_mark_list_run(
        {items, item_no, labels, !tavlet_vars.no_items}, item_drawing(depths),
        [&](int index, int focused, tvl_list_view *view) { return lay_out(request, index, focused, view); },
        button, current);
}

int tavlet_treeview(const char *title, const char *prompt, int height, int width, int list_height,
                    int item_count, char **tokens, int check) {
    trace_arguments(title, prompt, height, width, list_height, item_count, check);
    tvl_list_item *items = tvl_list_items_new(item_count, "tavlet_treeview");
    auto *depths = tvl_calloc<int>(static_cast<size_t>(item_count) + 1, "tavlet_treeview");
    tvl_treeview_fill(items, depths, item_count, tokens);
    tvl_list_items_align(items, item_count);
    int current = 0;
    int result = tvl_treeview(title, prompt, height, width, list_height, item_count, items, depths, check, &current);
    result = tvl_treeview_answer(result, items, item_count, current);
    free(depths);
    tvl_list_items_free(items, item_count);
    return result;
}
