// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/textbox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/textbox_file.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/line_editor.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Rows of the box besides the file's lines: the button rule and the buttons.
constexpr int button_rows = 2;
constexpr int min_width_start = 12;
// Rows of the box around the text area: the frame, the rule and the buttons.
constexpr int rows_outside_text = 4;
// The lowest box that still has a text row; a smaller height given by
// mistake is raised to it, and a width to what the buttons need.
constexpr int smallest_height = rows_outside_text + 1;
// A click in the text area answers with this code plus the row; no button
// has it, so it ends the box with OK.
constexpr int text_area_click = KEY_MAX;
// Bit of --color-mode that makes the file's lines honour colour escapes.
constexpr int color_mode_escapes = 2;
// The indicator counts in int; a larger file is measured in coarser units
// so that its percentage arithmetic cannot overflow.
constexpr off_t indicator_limit = 1 << 24;

// The search prompt.
constexpr const char *search_label = "Search";
constexpr int search_min_width = 30;
constexpr int search_rows = 3;
constexpr int search_idle_ms = 50;
constexpr size_t pattern_room = 2052;
constexpr int key_escape = 27;

// Clicks on the scroll arrows come as the page keys' mouse codes.
struct mouse_action {
    int key;
    int action;
};
constexpr mouse_action mouse_pages[] = {
    {TVL_MOUSE_BASE + KEY_NPAGE, TVLK_PAGE_NEXT},
    {TVL_MOUSE_BASE + KEY_PPAGE, TVLK_PAGE_PREV},
};

// Room for the longest exit-row label list and its terminator.
constexpr int label_room = 5;

// The box as laid out, with the file it shows.
struct textbox_view {
    tvl_textbox_obj obj;
    // A copy of the label list: the help-file box builds the same list for
    // itself over the builder's array while this box waits under it.
    const char *labels[label_room];
    WINDOW *window;
    int height;
    int width;
    int rows;      // rows of the text area
    int button;    // the selected button
    int cursor_y;  // the box's cursor, put back after every update
    int cursor_x;
};

void draw_buttons(textbox_view &view) {
    tvl_draw_buttons(view.window, view.height - 2, 0, view.obj.buttons, view.button, false, view.width);
    getyx(view.window, view.cursor_y, view.cursor_x);
}

void lay_out(textbox_view &view, const char *title, const char *file, int min_width) {
    tvl_auto_sizefile(title, file, &view.height, &view.width, button_rows, min_width);
    view.height = std::max(view.height, smallest_height);
    view.width = std::max(view.width, min_width);
    WINDOW *window = tvl_box_open(view.height, view.width, "textbox", tvl_textbox_bindings, view.obj.buttons);
    view.window = window;
    view.rows = view.height - rows_outside_text;
    tvl_mouse_origin(getbegx(window), getbegy(window));

    view.obj.text = tvl_subwindow_at(window, view.rows, view.width - 2, getbegy(window) + 1, getbegx(window) + 1);
    tvl_mouse_mkcells(0, 0, view.height - 2, view.width, text_area_click, 1, view.width, TVL_MOUSE_ROWS);

    tvl_frame_ex(window, 0, 0, view.height, view.width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER),
                 tvl_attr(TVL_BORDER2));
    tvl_button_rule_ex(window, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2), tvl_attr(TVL_TAVLET));
    tvl_frame_title(window, title);
    draw_buttons(view);
    wrefresh(window);
    tvl_fill(view.obj.text, view.rows, view.width - 2, tvl_attr(TVL_TAVLET));
}

// The character as the column table measures it: a tab as blanks up to its
// end column, anything unprintable in its printable form.
void put_char(WINDOW *text, const char *at, int bytes, int end_column) {
    if (*at == '\t')
        while (getcurx(text) < end_column) waddch(text, ' ');
    else
        tvl_put_char(text, at, {bytes, end_column - getcurx(text)}, getattrs(text));
}

// The next line on a row, from the left column on. The last column of the
// text area is kept for the scroll bar.
void print_line(textbox_view &view, int row) {
    WINDOW *text = view.obj.text;
    const char *line = tvl_text_get_line(&view.obj);
    const int usable = getmaxx(text) - 1;
    const int *columns = tvl_column_offsets(line);
    const int *starts = tvl_char_offsets(line);
    const tvl_text_span span = tvl_text_visible_span(columns, tvl_char_count(line), view.obj.left_column, usable);
    if (tavlet_state.color_mode & color_mode_escapes) {
        wmove(text, row, 1);
        int attribute = tvl_attr(TVL_TAVLET);
        wattrset(text, attribute);
        tvl_text_put_colored(text, line + starts[span.first], columns[span.last] - columns[span.first], &attribute,
                             true);
    } else {
        waddch(text, ' ');
        for (int k = span.first; k < span.last; ++k)
            put_char(text, line + starts[k], starts[k + 1] - starts[k], 1 + columns[k + 1] - columns[span.first]);
    }
    if (getcury(text) == row)
        while (getcurx(text) < usable) waddch(text, ' ');
}

// page_lines counts the rows up to and including the first whose line
// reached the end of the file.
void count_row(tvl_textbox_obj &obj, bool &ended) {
    if (ended) return;
    ++obj.page_lines;
    ended = obj.at_end;
}

// Where the page ends within the file: percentage, arrows and scroll bar.
void show_position(textbox_view &view) {
    const off_t offset = tvl_text_offset(&view.obj);
    off_t here = offset;
    off_t total = view.obj.file_size;
    while (total > indicator_limit) {
        total >>= 1;
        here >>= 1;
    }
    // Coarser units must not make a page look like the last one.
    if (here >= total && offset < view.obj.file_size) here = total - 1;
    const int first = view.obj.at_begin ? 0 : 1;
    tvl_scroll_indicator(view.window, first, static_cast<int>(here), static_cast<int>(here), static_cast<int>(total),
                         0, view.width - 2, 0, view.height - 3, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER));
    wmove(view.window, view.cursor_y, view.cursor_x);
    wrefresh(view.window);
}

void print_page(textbox_view &view) {
    WINDOW *text = view.obj.text;
    view.obj.page_lines = 0;
    bool ended = false;
    for (int row = 0; row < view.rows; ++row) {
        if (wmove(text, row, 0) != ERR) print_line(view, row);
        count_row(view.obj, ended);
    }
    wrefresh(text);
    tvl_trace_win(text);
    show_position(view);
}

// The text area moved by one row; the scroll bar is drawn again after it.
void scroll_text(WINDOW *text, int lines) {
    scrollok(text, TRUE);
    wscrl(text, lines);
    scrollok(text, FALSE);
}

void line_down(textbox_view &view) {
    if (view.obj.at_end) return;
    view.obj.at_begin = false;
    scroll_text(view.obj.text, 1);
    if (view.rows > 0 && wmove(view.obj.text, view.rows - 1, 0) != ERR) print_line(view, view.rows - 1);
    wrefresh(view.obj.text);
    show_position(view);
}

void line_up(textbox_view &view) {
    tvl_textbox_obj &obj = view.obj;
    if (obj.at_begin) return;
    tvl_text_back_lines(&obj, obj.page_lines + 1);
    scroll_text(obj.text, -1);
    obj.page_lines = 0;
    bool ended = false;
    if (view.rows > 0) {
        if (wmove(obj.text, 0, 0) != ERR) print_line(view, 0);
        count_row(obj, ended);
    }
    // The reading point goes back to the page's end.
    for (int row = 1; row < view.rows; ++row) {
        tvl_text_get_line(&obj);
        count_row(obj, ended);
    }
    wrefresh(obj.text);
    show_position(view);
}

void redraw_in_place(textbox_view &view) {
    tvl_text_back_lines(&view.obj, view.obj.page_lines);
    print_page(view);
}

void set_left_column(textbox_view &view, int column) {
    if (column == view.obj.left_column) return;
    view.obj.left_column = column;
    redraw_in_place(view);
}

// The search prompt over the text area, editing the pattern in place.
// True to search; false when cancelled (Esc, an empty pattern, a resize).
bool read_pattern(textbox_view &view, char *pattern, int command) {
    WINDOW *text = view.obj.text;
    const int label_width = static_cast<int>(strlen(search_label));
    const int width = std::min(std::max(search_min_width, label_width + 6), getmaxx(text) - 2);
    const int top = getbegy(text) + (view.height - 7) / 2;
    const int left = getbegx(text) + ((view.width - 2) - width) / 2;
    WINDOW *box = tvl_window_open_over(view.window, search_rows, width, top, left);
    tvl_register_window(box, "searchbox", tvl_searchbox_bindings);

    tvl_frame_ex(box, 0, 0, search_rows, width, tvl_attr(TVL_SEARCHBOX), tvl_attr(TVL_SEARCHBOX_BORDER),
                 tvl_attr(TVL_SEARCHBOX_BORDER2));
    const int shown = std::max(0, std::min(label_width, width - 4));
    wattrset(box, tvl_attr(TVL_SEARCHBOX_TITLE));
    mvwaddnstr(box, 0, (width - shown) / 2, search_label, shown);

    const int attribute = tvl_attr(TVL_SEARCHBOX);
    int cursor = static_cast<int>(strlen(pattern));
    tvl_field_show(box, pattern, cursor, attribute, 1, 1, width - 2, false, false);
    for (;;) {
        int fkey = 0;
        const int key = tvl_getc(box, &fkey);
        if (key == -1 && fkey == 0) {
            napms(search_idle_ms);
            continue;
        }
        if (fkey != 0 && key == TVLK_ENTER) {
            tvl_window_destroy(box);
            return pattern[0] != '\0';
        }
        if ((fkey == 0 && key == key_escape) || (fkey != 0 && key == TVLK_ESC)) {
            tvl_window_destroy(box);
            return false;
        }
        if (fkey != 0 && key == KEY_RESIZE) {
            // The text box lays itself out again, then opens the prompt anew.
            tvl_window_destroy(box);
            ungetch(command);
            ungetch(KEY_RESIZE);
            return false;
        }
        if (tvl_field_edit(pattern, &cursor, key, fkey, false))
            tvl_field_show(box, pattern, cursor, attribute, 1, 1, width - 2, false, false);
        else
            beep();
    }
}

void search(textbox_view &view, bool forward, const char *pattern) {
    if (!tvl_text_find(&view.obj, forward, pattern)) beep();
    wattrset(view.obj.text, tvl_attr(TVL_TAVLET));
    print_page(view);
}

// "/" and "?": the prompt, then the search; a cancelled prompt leaves the
// page as it was.
void prompt_and_search(textbox_view &view, char *pattern, int command) {
    const bool forward = command == '/';
    if (read_pattern(view, pattern, command)) {
        search(view, forward, pattern);
        return;
    }
    wattrset(view.obj.text, tvl_attr(TVL_TAVLET));
    redraw_in_place(view);
}

// The letter commands. False when the key is none of them.
bool letter_command(textbox_view &view, char *pattern, int key) {
    const tvl_textbox_obj &obj = view.obj;
    switch (key) {
    case '/':
    case '?':
        if (key == '/' ? obj.at_end : obj.at_begin)
            beep();
        else
            prompt_and_search(view, pattern, key);
        return true;
    case 'n':
    case 'N':
        if ((key == 'n' ? obj.at_end : obj.at_begin) || pattern[0] == '\0')
            beep();
        else
            search(view, key == 'n', pattern);
        return true;
    default:
        return false;
    }
}

int page_action(int key) {
    for (const mouse_action &row : mouse_pages)
        if (row.key == key) return row.action;
    return key;
}

void trace_arguments(const char *title, const char *file, int height, int width) {
    tvl_trace_msg("# textbox args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("filename", file);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
}

// The moving keys: by lines, by columns and by pages. False for a key that
// is none of them.
bool move_key(textbox_view &view, int action) {
    switch (action) {
    case TVLK_GRID_DOWN:
        line_down(view);
        return true;
    case TVLK_GRID_UP:
        line_up(view);
        return true;
    case TVLK_GRID_LEFT:
        set_left_column(view, std::max(view.obj.left_column - 1, 0));
        return true;
    case TVLK_GRID_RIGHT:
        set_left_column(view, std::min(view.obj.left_column + 1, tvl_text_max_left_column));
        return true;
    case TVLK_BEGIN:
        set_left_column(view, 0);
        return true;
    case TVLK_PAGE_FIRST:
        if (!view.obj.at_begin) {
            tvl_text_goto_first(&view.obj);
            print_page(view);
        }
        return true;
    case TVLK_PAGE_LAST:
        tvl_text_goto_last(&view.obj, view.rows);
        print_page(view);
        return true;
    case TVLK_PAGE_NEXT:
        if (!view.obj.at_end) {
            view.obj.at_begin = false;
            print_page(view);
        }
        return true;
    case TVLK_PAGE_PREV:
        if (!view.obj.at_begin) {
            tvl_text_back_lines(&view.obj, view.obj.page_lines + view.rows);
            print_page(view);
        }
        return true;
    default:
        return false;
    }
}

// The state of the box while it reads keys.
struct textbox_box {
    textbox_view &view;
    const char *title;
    const char *file;
    int height;
    int width;
    int min_width;
    char *pattern;

    WINDOW *window() const { return view.window; }
    int *button_focus() { return &view.button; }
    // Its button positions count as the exit row's, so that Help answers HELP.
    bool has_cancel() const { return false; }

    void relayout() {
        view.height = height;
        view.width = width;
        tvl_text_back_lines(&view.obj, view.obj.page_lines);
        lay_out(view, title, file, min_width);
        print_page(view);
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const int key = in.key;
        if (in.fkey == 0) {
            // Hot keys come before the letter commands.
            const int chosen = tvl_char_to_button(view.obj.buttons);
            if (chosen >= 0) return tvl_box_ends(tvl_exit_buttoncode(chosen));
            if (!letter_command(view, pattern, key)) beep();
            return tvl_box_running;
        }
        tvl_box_key action = in;
        action.key = page_action(key);
        if (move_key(view, action.key)) return tvl_box_running;
        const tvl_button_row row{.window = view.window,
                                 .row = view.height - 2,
                                 .width = view.width,
                                 .labels = view.obj.buttons,
                                 .button_code = tvl_exit_buttoncode,
                                 .letters_choose = true,
                                 .enter_obeys_no_ok = true,
                                 .leave_answers = true};
        tvl_box_result result;
        if (tvl_button_row_key(row, &view.button, action, &result)) return result;
        beep();
        return tvl_box_running;
    }
};

}  // namespace

int tavlet_textbox(const char *title, const char *file, int height, int width) {
    // The box has no Cancel button.
    textbox_view view{};
    view.button = tvl_default_button(false);
    int min_width = min_width_start;
    trace_arguments(title, file, height, width);

    const size_t room = std::max(pattern_room, static_cast<size_t>(tvl_input_limit(-1)) + 1);
    char *pattern = tvl_calloc(room, "xalloc");
    tvl_text_open(&view.obj, file);
    const char **labels = tvl_exit_label();
    for (int i = 0; i < label_room - 1 && labels[i] != nullptr; ++i) view.labels[i] = labels[i];
    view.obj.buttons = view.labels;
    tvl_button_layout(view.obj.buttons, &min_width);

    view.height = height;
    view.width = width;
    lay_out(view, title, file, min_width);
    tvl_box_window owner(&view.window);
    print_page(view);

    textbox_box box{view, title, file, height, width, min_width, pattern};
    const int result = tvl_box_loop(box);
    owner.end(tvl_last_key_use::own_answer);
    tvl_text_close(&view.obj);
    free(pattern);
    return result;
}
