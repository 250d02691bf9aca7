// SPDX-License-Identifier: GPL-2.0-only
// The checklist and the radio list: building the items, the layout and
// drawing, the key loop and the answer.
#include "boxes/checklist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <strings.h>

#include "base/exit.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/buttons.h"
#include "boxes/items.h"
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

// Rows the box needs besides its prompt and list: the list frame, a spare
// row, the button rule, the buttons and the box frame's bottom.
constexpr int check_box_rows = 5;
// Share of the room the tag column keeps when tags and texts do not fit
// side by side.
constexpr double tag_share = 0.25;

void draw_item(const tvl_mark_layout &layout, int index, int row, bool selected) {
    WINDOW *list = layout.list;
    const tvl_list_item &item = layout.items[index];
    const int saved = tvl_window_attr(list);
    const bool show_tag = !tavlet_vars.no_tags && !tavlet_vars.no_items;
    const char *column_text = tavlet_vars.no_items ? item.name : item.text;

    tvl_list_blank_row(list, row, layout.use_width, tvl_attr(TVL_MENUBOX));

    wmove(list, row, layout.check_x);
    wattrset(list, tvl_attr(selected ? TVL_CHECK_SELECTED : TVL_CHECK));
    const int state = std::clamp(item.state, 0, tvl_mark_states - 1);
    wprintw(list, layout.check_flag ? "[%c]" : "(%c)", tvl_marks[state]);
    wattrset(list, tvl_attr(TVL_MENUBOX));
    waddch(list, ' ');

    if (show_tag) tvl_list_label(list, item.name, tvl_list_label_limit(list, true), true, selected);
    wmove(list, row, layout.item_x);
    tvl_list_label(list, column_text, tvl_list_label_limit(list, !show_tag), !show_tag, selected);
    if (selected) tvl_item_help_line(item.help);
    wattrset(list, saved);
}

// Makes and draws the box and its list with item `index` current and the
// buttons with `button` focused; *view gets what is shown.
tvl_mark_layout lay_out(const tvl_mark_request &request, int index, int button, tvl_list_view *view) {
    const int item_no = request.item_no;
    // A size given for the box leaves no spare row under the list; a box
    // fitted round a list of one row (or of as many rows as fit) does
    // without it too.
    const bool fixed = request.height > 1 || request.width > 1;
    const int drop = request.list_height <= 1 && request.height == 0 && request.width == 0 ? 1 : 0;
    tvl_list_box_request box_request{request.title, request.prompt, request.height, request.width,
                                     request.list_height, item_no, check_box_rows - drop,
                                     tvl_list_min_width(item_no, request.items),
                                     request.check ? "checklist" : "radiolist", tvl_checklist_bindings,
                                     request.labels};
    tvl_list_box box = tvl_list_box_open(box_request);

    tvl_mark_layout layout{};
    tvl_list_layout_open(&layout, box, 2, tvl_list_rows(box.height, box.prompt_row, fixed || drop != 0),
                         request.items, item_no);
    layout.check_flag = request.check;

    const tvl_check_columns columns =
        tvl_check_place_columns(layout.use_width, tvl_list_widest_name(item_no, request.items),
                                tvl_list_widest_text(item_no, request.items));
    layout.check_x = columns.check_x;
    layout.item_x = columns.item_x;

    view->item_no = item_no;
    view->max_choice = std::max(std::min(item_no, layout.use_height), 1);
    tvl_list_show_index(view, index);

    tvl_mark_list_draw_page(layout, *view, draw_item);
    tvl_list_region(layout.box, layout.box_y, layout.box_x, layout.use_height, layout.use_width);
    tvl_list_draw_buttons(layout, request.labels, button);
    tvl_trace_win(layout.box);
    return layout;
}

void trace_arguments(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_no, int check, int current) {
    tvl_list_trace_args(check ? "checklist" : "radiolist", title, prompt, height, width, list_height, item_no);
    tvl_trace_2s("states", nullptr);
    tvl_trace_2n("flag", check);
    tvl_trace_2n("current", current);
}

}  // namespace

void tvl_checklist_fill(tvl_list_item *items, int item_count, char **tokens) {
    for (int i = 0; i < item_count; ++i) {
        items[i].name = *tokens++;
        items[i].text = tavlet_vars.no_items ? tvl_empty_text() : *tokens++;
        items[i].state = strcasecmp(*tokens++, "on") == 0 ? 1 : 0;
        items[i].help = tavlet_vars.item_help ? *tokens++ : tvl_empty_text();
    }
}

tvl_list_item *tvl_checklist_items(int item_count, char **tokens, const char *box) {
    tvl_list_item *items = tvl_list_items_new(item_count, box);
    tvl_checklist_fill(items, item_count, tokens);
    tvl_list_items_align(items, item_count);
    return items;
}

void tvl_radio_keep_first(tvl_list_item *items, int item_no) {
    bool seen = false;
    for (int i = 0; i < item_no; ++i) {
        if (items[i].state == 0) continue;
        if (seen) items[i].state = 0;
        seen = true;
    }
}

tvl_check_columns tvl_check_place_columns(int use_width, int name_width, int text_width) {
    // Room for the columns besides the mark and its blank, and the margins.
    const int room = use_width - 6;
    int check_x, item_x;
    if (tavlet_vars.no_tags || tavlet_vars.no_items) {
        const int shown = tavlet_vars.no_tags ? text_width : name_width;
        check_x = (room - std::min(shown, use_width)) / 2;
        item_x = check_x + tvl_mark_columns;
    } else {
        const tvl_list_columns fit = tvl_list_fit_columns(room, name_width, text_width, tag_share);
        check_x = fit.offset;
        item_x = check_x + tvl_mark_columns + fit.name_width + 2;
    }
    // A text wider than the list would put the mark left of the list
    // window; the mark starts the row instead and the rest moves with it.
    if (check_x < 0) {
        item_x -= check_x;
        check_x = 0;
    }
    return {check_x, item_x};
}

void tvl_check_add_tags(const tvl_list_item *items, int item_no, int quote_all, bool separate) {
    for (int i = 0; i < item_no; ++i) {
        if (items[i].state == 0) continue;
        if (separate) {
            tvl_add_string(items[i].name);
            tvl_add_separator();
            continue;
        }
        if (tvl_need_separator()) tvl_add_separator();
        if (quote_all)
            tvl_add_quoted(items[i].name);
        else
            tvl_add_string(items[i].name);
    }
}

int tvl_list_tags_answer(int code, const tvl_list_item *items, int item_no, int current, bool quote_all) {
    const auto add_tags = [&] {
        tvl_check_add_tags(items, item_no, quote_all ? 1 : 0, false);
        if (tavlet_vars.last_key && tvl_need_separator()) tvl_add_separator();
        tvl_add_last_key(-1);
    };
    switch (code) {
    case TVL_OK:
    case TVL_EXTRA:
        add_tags();
        break;
    case TVL_HELP:
    case TVL_ITEM_HELP: {
        // A box without items has no current item: its help names nothing.
        static const tvl_list_item nothing{"", "", "", 0};
        const char *text = nullptr;
        tvl_add_help_listitem(&code, &text, current >= 0 && current < item_no ? &items[current] : &nothing);
        if (!tavlet_vars.help_status) {
            tvl_add_string(text);
            break;
        }
        // The tags that follow bring their own separator.
        if (tavlet_vars.separate_output)
            tvl_add_string(text);
        else
            tvl_add_quoted(text);
        add_tags();
        break;
    }
    default:
        break;
    }
    return code;
}

int tvl_checklist_answer(int code, const tvl_list_item *items, int item_no, int current, int check) {
    const bool separate = check && tavlet_vars.separate_output;
    switch (code) {
    case TVL_OK:
    case TVL_EXTRA:
        tvl_check_add_tags(items, item_no, check, separate);
        tvl_add_last_key(separate ? 1 : 0);
        break;
    case TVL_HELP:
    case TVL_ITEM_HELP: {
        const char *text = nullptr;
        tvl_add_help_listitem(&code, &text, &items[current]);
        if (!tavlet_vars.help_status) {
            tvl_add_string(text);
            break;
        }
        if (separate) {
            tvl_add_string(text);
            tvl_add_separator();
        } else {
            tvl_add_quoted(text);
        }
        tvl_check_add_tags(items, item_no, check, separate);
        tvl_add_last_key(separate ? 1 : 0);
        break;
    }
    default:
        break;
    }
    return code;
}

int tvl_checklist(const char *title, const char *prompt, int height, int width, int list_height,
                  int item_no, tvl_list_item *items, int check, int *current) {
    trace_arguments(title, prompt, height, width, list_height, item_no, check, *current);
    int button;
    const char **labels = tvl_list_start(&button);
    if (!check) tvl_radio_keep_first(items, item_no);

    const tvl_mark_request request{{title, prompt, height, width, list_height, labels}, items, item_no, check};
    return tvl_mark_list_run(
        {items, item_no, labels, tavlet_vars.no_tags}, draw_item,
        [&](int index, int focused, tvl_list_view *view) { return lay_out(request, index, focused, view); },
        button, current);
}

int tavlet_checklist(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_count, char **tokens, int check) {
    tvl_list_item *items = tvl_checklist_items(item_count, tokens, "tavlet_checklist");
    int current = 0;
    int result = tvl_checklist(title, prompt, height, width, list_height, item_count, items, check, &current);
    result = tvl_checklist_answer(result, items, item_count, current, check);
    tvl_list_items_free(items, item_count);
    return result;
}
