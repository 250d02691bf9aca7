// The build list: building the items, the layout and drawing of the two
// columns, the key loop and the answer.
#include "boxes/buildlist.h"

#include <algorithm>
#include <cstdlib>
#include <curses.h>

#include "boxes/buttons.h"
#include "boxes/checklist.h"
#include "boxes/list_common.h"
#include "config/trace.h"
#include "front/result.h"
#include "front/settings.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/columns.h"
#include "screen/exit.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/windows.h"

namespace {

// Rows the box needs besides its prompt and lists: the lists' frames, the
// button rule, the buttons and the box frame.
constexpr int build_box_rows = 6;
// Columns besides the two lists' texts: their frames and margins, the gap
// between them and the box frame.
constexpr int build_frame_columns = 13;
// A click on row r of column c arrives as this code + c x (rows + 1) + r.
constexpr int column_click_base = 1022;
constexpr int column_click = TVL_MOUSE_BASE + column_click_base;
// The right column's scroll arrows answer with codes of their own, so that
// the two columns' arrows are separate regions.
constexpr int right_arrow_codes = 511;

// A frame narrower than this has no room for the scroll percentage
// beside the arrow (the arrow starts 5 columns in, the percentage 7 before
// the end).
constexpr int indicator_columns = 16;

const char *column_name(int column) { return column == TVL_BUILD_RIGHT ? "right" : "left"; }

// What the box is laid out for; the sizes are the ones the script asked
// for, used again after a resize.
struct build_request {
    const char *title;
    const char *prompt;
    int height;
    int width;
    int list_height;
    const char **labels;
};

// The box while it runs.
struct build_box {
    WINDOW *box;
    int height, width;
    char *prompt;  // the box's copy, freed by the box
    tvl_buildlist_layout layout;
    bool reorder;
    int current;   // the current item; its column is the current column
    int button;    // -2 left column, -1 right column, 0 and up the buttons
    const char **labels;
};

int current_column(const build_box &box) { return tvl_buildlist_column_of(box.layout, box.current); }

// The text shown for an item: the tag when there are no item texts.
const char *shown_text(const tvl_list_item &item) { return tavlet_vars.no_items ? item.name : item.text; }

// Labels stop at the end of the list row; a label with its hot key takes
// one column more than its limit.
int label_limit(WINDOW *list) {
    const int hot = tavlet_vars.no_hot_list ? 0 : 1;
    return std::max(getmaxx(list) - getcurx(list) - hot, 0);
}

void draw_column(const build_box &box, int column) {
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
        tvl_list_label(list, shown_text(layout.items[item]), label_limit(list), true, selected);
        if (selected) tvl_item_help_line(layout.items[item].help);
    }
    wattrset(list, saved);
    wnoutrefresh(list);
    if (column == TVL_BUILD_RIGHT) tvl_mouse_setcode(right_arrow_codes);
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

// Both columns; the box window's cursor stays put.
void draw_columns(const build_box &box) {
    int y, x;
    getyx(box.box, y, x);
    draw_column(box, TVL_BUILD_LEFT);
    draw_column(box, TVL_BUILD_RIGHT);
    wmove(box.box, y, x);
    wrefresh(box.box);
}

void draw_buttons(const build_box &box) {
    tvl_draw_buttons(box.box, box.height - 2, 0, box.labels, box.button, false, box.width);
}

// Makes and draws the box and both columns; the column lists and the
// current item are kept from before.
void lay_out(const build_request &request, build_box *box) {
    tvl_buildlist_layout &layout = box->layout;
    const int min_width = std::max(2 * tvl_list_width(layout.item_no, layout.items) + build_frame_columns, 26);
    tvl_list_box_request box_request{request.title,      request.prompt,    request.height,
                                     request.width,      request.list_height, layout.item_no,
                                     build_box_rows,     min_width,         "buildlist",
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
        shown.win = tvl_list_window_open(opened.window, shown.box_y + 1, shown.box_x + 1, &list_rows, &list_columns);
        tvl_list_frame(opened.window, shown.box_y, shown.box_x, list_rows, half);
        rows = std::min(rows, list_rows);
    }
    layout.use_height = rows;
    layout.use_width = half - 6;
    const int widest = tavlet_vars.no_items ? tvl_list_widest_name(layout.item_no, layout.items)
                                            : tvl_list_widest_text(layout.item_no, layout.items);
    layout.check_x = layout.item_x = std::max(layout.use_width - widest, 0) / 2;

    tvl_buildlist_place_tops(&layout, box->current);
    for (int column : {TVL_BUILD_LEFT, TVL_BUILD_RIGHT}) {
        const tvl_buildlist_column &shown = layout.column[column];
        tvl_mouse_mkcells(shown.box_y + 1, shown.box_x, rows, half + 2, column_click_base + column * (rows + 1), 1,
                          half + 2, TVL_MOUSE_ROWS);
    }
    draw_columns(*box);
    draw_buttons(*box);
    tvl_trace_win(box->box);
}

// Highlights item x. The column the highlight is in scrolls so that x is
// shown, or back to its first entry when x is in the other column (whose
// top the caller has already chosen).
void highlight(build_box *box, int x) {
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
    draw_columns(*box);
}

// "^" and "$": the highlight goes to the left column's item nearest the
// current one; to the right column's nearest, or with reorder to the last
// item that arrived there.
void go_to_column(build_box *box, int column) {
    tvl_buildlist_layout &layout = box->layout;
    int x;
    if (column == TVL_BUILD_RIGHT && box->reorder)
        x = tvl_buildlist_item_at(layout, column, tvl_buildlist_count(layout, column) - 1);
    else
        x = tvl_buildlist_nearest(layout, column, box->current);
    if (x < 0) return;
    fix_top_item(&layout, x, column);
    if (x == box->current)
        draw_columns(*box);
    else
        highlight(box, x);
}

// Space, or a click on an item: the current item moves to the other column
// and the highlight stays in the old one where it can.
void move_current(build_box *box) {
    if (tvl_buildlist_position(box->layout, current_column(*box), box->current) < 0) {
        beep();  // no items at all
        return;
    }
    box->current = tvl_buildlist_move_item(&box->layout, box->current, box->reorder);
    draw_columns(*box);
}

// The item a typed letter jumps to: in item order, the first item of the
// current column after the current one whose shown text starts with it,
// wrapping round to the current one itself; -1 when none does.
int hotkey_item(const build_box &box, int key) {
    const tvl_buildlist_layout &layout = box.layout;
    const int column = current_column(box);
    auto matches = [&](int i) {
        return tvl_buildlist_column_of(layout, i) == column && tvl_match_char(key, shown_text(layout.items[i]));
    };
    for (int i = box.current + 1; i < layout.item_no; ++i)
        if (matches(i)) return i;
    for (int i = 0; i <= box.current && i < layout.item_no; ++i)
        if (matches(i)) return i;
    return -1;
}

// A digit 1-9 stands for that shown row of the current column; -1 for
// other keys and for rows that show no item.
int digit_item(const build_box &box, int key) {
    if (key < '1' || key > '9') return -1;
    const int row = key - '1';
    const int column = current_column(box);
    if (row >= box.layout.use_height) return -1;
    return tvl_buildlist_item_at(box.layout, column, tvl_buildlist_first_shown(box.layout, column) + row);
}

// The page keys, within the current column: up goes to the top row first,
// then a page back; down goes a page on, stopping at the last entry.
int page_item(const build_box &box, bool forward) {
    const tvl_buildlist_layout &layout = box.layout;
    const int column = current_column(box);
    const int at = tvl_buildlist_position(layout, column, box.current);
    const int rows = layout.use_height;
    if (forward) return tvl_buildlist_item_at(layout, column, std::min(at + rows, tvl_buildlist_count(layout, column) - 1));
    const int first = tvl_buildlist_first_shown(layout, column);
    if (at > first) return tvl_buildlist_item_at(layout, column, first);
    if (first == 0) return -1;
    return tvl_buildlist_item_at(layout, column, std::max(first - rows, 0));
}

// One entry on or back in the current column, or its first or last.
int step_item(const build_box &box, int action) {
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
void click_row(build_box *box, int code) {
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
void place_cursor(const build_box &box) {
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
void add_selected_tags(const tvl_list_item *items, int item_no) {
    const bool separate = tavlet_vars.separate_output;
    for (int i = 0; i < item_no; ++i) {
        if (items[i].state == 0) continue;
        if (tvl_need_separator()) tvl_add_separator();
        if (separate)
            tvl_add_string(items[i].name);
        else
            tvl_add_quoted(items[i].name);
    }
    if (tavlet_vars.last_key && tvl_need_separator()) tvl_add_separator();
    tvl_add_last_key(-1);
}

void trace_arguments(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_no, int reorder) {
    tvl_trace_msg("# buildlist args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", prompt);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("lheight", list_height);
    tvl_trace_2n("llength", item_no);
    tvl_trace_2n("order", reorder != 0 ? 1 : 0);
}

}  // namespace

int tvl_buildlist_answer(int code, const tvl_list_item *items, int item_no, int current) {
    switch (code) {
    case TVL_OK:
    case TVL_EXTRA:
        add_selected_tags(items, item_no);
        break;
    case TVL_HELP:
    case TVL_ITEM_HELP: {
        // A box without items has no current item: its help names nothing.
        const tvl_list_item none{"", "", "", 0};
        const char *text = nullptr;
        tvl_add_help_listitem(&code, &text, current < item_no ? &items[current] : &none);
        if (!tavlet_vars.help_status) {
            tvl_add_string(text);
            break;
        }
        if (tavlet_vars.separate_output)
            tvl_add_string(text);
        else
            tvl_add_quoted(text);
        add_selected_tags(items, item_no);
        break;
    }
    default:
        break;
    }
    return code;
}

int tvl_buildlist(const char *title, const char *prompt, int height, int width, int list_height,
                  int item_no, tvl_list_item *items, int reorder, int *current) {
    // The answer counts as output, so the driver separates it from an
    // earlier box's.
    ++tavlet_state.output_count;
    const char **labels = tvl_ok_labels();
    // The letters belong to the items.
    tavlet_state.plain_buttons = true;
    // The button stepping passes through both columns.
    if (tavlet_state.visit_cols != 0) tavlet_state.visit_cols = 2;

    build_box box{};
    box.layout.items = items;
    box.layout.item_no = item_no;
    box.reorder = reorder != 0;
    box.labels = labels;
    tvl_buildlist_columns_init(&box.layout);
    box.current = first_current(box.layout);
    if (tavlet_state.visit_items)
        box.button = current_column(box) == TVL_BUILD_LEFT ? -2 : -1;
    else
        box.button = tvl_default_button();

    const build_request request{title, prompt, height, width, list_height, labels};
    lay_out(request, &box);

    int result = -2;
    while (result == -2) {
        place_cursor(box);
        int fkey = 0;
        int key = tvl_mouse_getc(box.box, &fkey);
        int code;
        if (tvl_result_key(key, fkey, &code) && !tvl_button_key(code, &box.button, &key, &fkey)) {
            result = code;
            break;
        }

        if (fkey != 0 && key >= column_click) {
            click_row(&box, key - column_click);
            continue;
        }
        if (fkey != 0 && key >= TVL_MOUSE_BASE) {
            int clicked = key - TVL_MOUSE_BASE;
            if (clicked <= 256) {
                code = tvl_ok_buttoncode(clicked);
                if (code >= 0)
                    result = code;
                else
                    beep();
                continue;
            }
            // The scroll arrows give the page keys' codes (the right
            // column's moved on by its own base): they act as those keys
            // are bound.
            if (clicked > right_arrow_codes) clicked -= right_arrow_codes;
            int as_function_key = 1;
            key = tvl_map_key(box.box, clicked, &as_function_key);
        }

        if (fkey == 0) {
            if (box.button < 0 || !tavlet_state.visit_items) {
                const int found = hotkey_item(box, tvl_last_key());
                if (found >= 0) {
                    tvl_reset_last_key();
                    highlight(&box, found);
                    continue;
                }
            } else {
                const int chosen = tvl_char_to_button(labels);
                if (chosen >= 0) {
                    box.button = chosen;
                    draw_buttons(box);
                    ungetch('\n');
                    continue;
                }
            }
            const int found = digit_item(box, key);
            if (found >= 0)
                highlight(&box, found);
            else
                beep();
            continue;
        }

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
            if (tavlet_state.visit_items && box.button == -2) {
                box.button = -1;
                go_to_column(&box, TVL_BUILD_RIGHT);
            } else {
                box.button = tvl_next_button(labels, box.button);
                if (box.button == -2) go_to_column(&box, TVL_BUILD_LEFT);
            }
            draw_buttons(box);
            break;
        case TVLK_FIELD_PREV:
            if (tavlet_state.visit_items && box.button == -1) {
                box.button = -2;
                go_to_column(&box, TVL_BUILD_LEFT);
            } else {
                box.button = tvl_prev_button(labels, box.button);
                if (box.button == -1) go_to_column(&box, TVL_BUILD_RIGHT);
            }
            draw_buttons(box);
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
            if (tavlet_vars.no_ok) {
                result = TVL_OK;
                break;
            }
            [[fallthrough]];
        case TVLK_LEAVE:
            // No button answering to the focus ends the box with ERROR.
            result = tvl_ok_buttoncode(box.button);
            break;
        case KEY_RESIZE:
            // Laid out again for the size asked for at the start; the
            // columns and the current item stay as they are.
            tvl_after_resize(box.box);
            free(box.prompt);
            tvl_unbind_window(box.box);
            tvl_reset_screen(box.box);
            lay_out(request, &box);
            break;
        default:
            break;
        }
    }

    if (box.reorder) box.current = tvl_buildlist_reorder(&box.layout, box.current);
    tvl_buildlist_columns_free(&box.layout);
    tavlet_state.visit_cols = tavlet_state.visit_items ? 1 : 0;
    tvl_window_close(box.box);
    tvl_mouse_clear();
    free(box.prompt);
    *current = box.current;
    return result;
}

int tavlet_buildlist(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_count, char **tokens, int reorder) {
    trace_arguments(title, prompt, height, width, list_height, item_count, reorder);
    auto *items = static_cast<tvl_list_item *>(calloc(static_cast<size_t>(item_count) + 1, sizeof(tvl_list_item)));
    if (items == nullptr) tvl_fatal("cannot allocate memory in tavlet_buildlist");
    tvl_checklist_fill(items, item_count, tokens);
    tvl_align_columns(&items[0].text, sizeof(tvl_list_item), item_count);
    int current = 0;
    int result = tvl_buildlist(title, prompt, height, width, list_height, item_count, items, reorder, &current);
    result = tvl_buildlist_answer(result, items, item_count, current);
    tvl_free_aligned(&items[0].text, sizeof(tvl_list_item), item_count);
    free(items);
    return result;
}
