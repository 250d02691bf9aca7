// SPDX-License-Identifier: GPL-2.0-only
// The edit box: loading the file, the layout, drawing the lines, the key
// loop and the answer.
#include "boxes/editbox.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <sys/stat.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/picker.h"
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

// The text area sits inside a sunken frame at row 1, column 2; around it
// are the box frame, the button rule and the buttons.
constexpr int area_row = 2;
constexpr int area_column = 3;
constexpr int rows_outside_area = 6;
constexpr int columns_outside_area = 6;
// A size given by mistake too small for one cell of text is raised to it.
constexpr int smallest_height = rows_outside_area + 1;
constexpr int smallest_width = columns_outside_area + 1;
// A click on cell n of the text area arrives as TVL_MOUSE_BASE + this + n.
constexpr int area_click = KEY_MAX;
// Passed for the selected button while the text has the focus.
constexpr int no_button = 99;

struct edit_layout {
    WINDOW *box;
    WINDOW *area;
    int height;
    int width;
    int page;     // rows of the text area
    int columns;  // columns of the text area
};

// The text and where the user is in it.
struct edit_state {
    char ***list;
    int *size;
    int count;
    int cur_row;      // the line with the cursor
    int base_row;     // the first line shown
    int chr_offset;   // the cursor in the current line
    int goal_column;  // kept across vertical moves; -1 when unset
    int focus;        // -1 the text, else the focused button
};

char *current_line(const edit_state &state) { return (*state.list)[state.cur_row]; }

// The cursor's display column within its line.
int cursor_column(const edit_state &state) {
    const char *line = current_line(state);
    return tvl_column_offsets(line)[tvl_char_index(line, state.chr_offset)];
}

// The text first, unless --default-button names a button.
int first_focus() { return tavlet_vars.default_button >= 0 ? tvl_default_button() : -1; }

edit_layout lay_out(const char *title, int height, int width, const char **labels) {
    // An automatic size takes about three quarters of the screen.
    int min_width = tvl_screen_columns() * 3 / 4;
    tvl_button_layout(labels, &min_width);
    tvl_auto_size(title, "", &height, &width, tvl_screen_lines() * 3 / 4, min_width);
    height = std::max(height, smallest_height);
    width = std::max(width, smallest_width);
    WINDOW *box = tvl_box_open(height, width, "editbox", tvl_editbox_bindings, labels);
    tvl_mouse_origin(getbegx(box), getbegy(box));

    tvl_box_frame(box, height, width, title);
    wattrset(box, tvl_attr(TVL_TAVLET));
    // Sunken: dark at the top and left.
    tvl_frame(box, 1, 2, height - 4, width - 4, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));

    edit_layout layout{box, nullptr, height, width, height - rows_outside_area, width - columns_outside_area};
    layout.area = tvl_subwindow_at(box, layout.page, layout.columns, getbegy(box) + area_row,
                                   getbegx(box) + area_column);
    tvl_register_window(layout.area, "editbox2", tvl_editbox2_bindings);
    tvl_mouse_mkcells(area_row, area_column, layout.page, layout.columns, area_click, 1, 1, TVL_MOUSE_GRID);
    return layout;
}

void show_line(const edit_layout &layout, const edit_state &state, int row, int attribute) {
    const int index = state.base_row + row;
    const bool current = index == state.cur_row;
    tvl_field_show(layout.area, (*state.list)[index], current ? state.chr_offset : 0, attribute, row, 0,
                   layout.columns, false, false);
}

void show_current(const edit_layout &layout, const edit_state &state, int attribute) {
    show_line(layout, state, state.cur_row - state.base_row, attribute);
}

void show_text(const edit_layout &layout, const edit_state &state, const char **labels) {
    tvl_fill(layout.area, layout.page, layout.columns, tvl_attr(TVL_TAVLET));
    for (int row = 0; row < layout.page && state.base_row + row < state.count; ++row) {
        const bool current = state.base_row + row == state.cur_row;
        show_line(layout, state, row, tvl_attr(current ? TVL_FORM_ACTIVE_TEXT : TVL_FORM_TEXT));
    }
    wrefresh(layout.area);
    tvl_scroll_indicator(layout.box, state.base_row, state.base_row, state.base_row + layout.page, state.count, 2,
                         layout.columns + 2, 1, layout.page + 2, tvl_attr(TVL_BORDER2), tvl_attr(TVL_BORDER));
    if (state.focus < 0) {
        tvl_draw_buttons(layout.box, layout.height - 2, 0, labels, no_button, false, layout.width);
        show_current(layout, state, tvl_attr(TVL_FORM_ACTIVE_TEXT));
    } else {
        show_current(layout, state, tvl_attr(TVL_FORM_TEXT));
        tvl_draw_buttons(layout.box, layout.height - 2, 0, labels, state.focus, false, layout.width);
    }
}

// A move to another line keeps the display column the cursor had before
// the first of a run of vertical moves.
void move_to_line(edit_state &state, int page, int target) {
    const int before = state.cur_row;
    const int column = cursor_column(state);
    bool refused = false;
    tvl_lines_scroll(page, state.count, &state.base_row, &state.cur_row, target, &refused);
    if (refused) beep();
    if (state.cur_row == before) return;
    if (state.goal_column < 0) state.goal_column = column;
    state.chr_offset = tvl_lines_col_offset(current_line(state), state.goal_column);
}

// The target line of a vertical move, or false for other keys.
bool vertical_target(int key, const edit_state &state, int page, int *target) {
    switch (key) {
    case TVLK_GRID_DOWN: *target = state.cur_row + 1; return true;
    case TVLK_GRID_UP: *target = state.cur_row - 1; return true;
    case TVLK_PAGE_NEXT: *target = state.base_row + page; return true;
    case TVLK_PAGE_PREV:
        *target = state.cur_row > state.base_row ? state.base_row : state.base_row - page;
        return true;
    case TVLK_PAGE_LAST: *target = state.count; return true;
    default: return false;
    }
}

void to_first_line(edit_state &state) {
    const int column = cursor_column(state);
    if (state.cur_row == 0) {
        state.base_row = 0;
        return;
    }
    state.cur_row = state.base_row = 0;
    if (state.goal_column < 0) state.goal_column = column;
    state.chr_offset = tvl_lines_col_offset(current_line(state), state.goal_column);
}

// Backspace at the start of a line joins it to the line before.
void join_with_previous(edit_state &state, int page, int max_len) {
    int joined_at = 0;
    if (state.cur_row == 0 || !tvl_lines_join(*state.list, state.count, state.cur_row, max_len, &joined_at)) {
        beep();
        return;
    }
    --state.count;
    state.chr_offset = joined_at;
    tvl_lines_scroll(page, state.count, &state.base_row, &state.cur_row, state.cur_row - 1, nullptr);
}

void split_here(edit_state &state, int page) {
    state.count = tvl_lines_split_at(state.list, state.size, state.count, state.cur_row, state.chr_offset);
    state.chr_offset = 0;
    tvl_lines_scroll(page, state.count, &state.base_row, &state.cur_row, state.cur_row + 1, nullptr);
}

// The current line through the line editor, in the edit buffer, which
// holds max_len characters: a full line refuses one more with the bell. A
// longer line (from the file) is cut to the buffer when a key changes it;
// the line is replaced only then, so moving through it does not cut it.
bool edit_current(edit_state &state, char *buffer, int max_len, int key, int fkey) {
    char *line = current_line(state);
    size_t cut = std::min(strlen(line), static_cast<size_t>(max_len));
    // Never inside a character.
    cut = static_cast<size_t>(tvl_char_offsets(line)[tvl_char_index(line, static_cast<int>(cut))]);
    memcpy(buffer, line, cut);
    buffer[cut] = '\0';
    int cursor = std::min(state.chr_offset, static_cast<int>(cut));
    if (!tvl_field_edit(buffer, &cursor, key, fkey, true)) return false;
    state.chr_offset = cursor;
    if (strlen(buffer) != cut || memcmp(buffer, line, cut) != 0) {
        free(line);
        (*state.list)[state.cur_row] = tvl_strclone(buffer);
    }
    return true;
}

// A click on a cell of the text area: that line and column, as far as the
// line reaches. The current line may be shown scrolled sideways.
void click_in_text(edit_state &state, const edit_layout &layout, int cell) {
    const int row = state.base_row + cell / layout.columns;
    int column = cell % layout.columns;
    if (row >= state.count) {
        beep();
        return;
    }
    if (row == state.cur_row) {
        int shown, first;
        tvl_field_scroll(current_line(state), state.chr_offset, layout.columns, &shown, &first);
        column += tvl_column_offsets(current_line(state))[first];
    }
    state.cur_row = row;
    state.chr_offset = tvl_lines_col_offset(current_line(state), column);
}

// The scroll arrows give the page keys' codes: they act as those keys are
// bound.
int scroll_arrow_key(const edit_layout &layout, int region, int *fkey) {
    int as_function_key = 1;
    const int key = tvl_map_key(layout.area, region, &as_function_key);
    *fkey = as_function_key;
    return key;
}

// The keys that take the focus from the text to the buttons; the bell for
// any other key the text has no use for.
void leave_text(edit_state &state, int key) {
    switch (key) {
    case TVLK_FIELD_NEXT:
    case TVLK_GRID_RIGHT:
        state.focus = tvl_next_ok_button(-1, -1);
        break;
    case TVLK_FIELD_PREV:
    case TVLK_GRID_LEFT:
        state.focus = tvl_prev_ok_button(-1, -1);
        break;
    default:
        beep();
        break;
    }
}

// A key while the text has the focus.
tvl_box_result text_key(edit_state &state, const edit_layout &layout, char *buffer, int max_len, int key,
                        int fkey) {
    int code;
    if (fkey != 0 && key >= TVL_MOUSE_BASE) {
        const int region = key - TVL_MOUSE_BASE;
        if (region >= area_click) {
            click_in_text(state, layout, region - area_click);
            state.goal_column = -1;
            return tvl_box_running;
        }
        code = tvl_ok_buttoncode(region);
        if (code >= 0) return tvl_box_ends(code);
        key = scroll_arrow_key(layout, region, &fkey);
    }
    int target;
    if (fkey != 0 && vertical_target(key, state, layout.page, &target)) {
        move_to_line(state, layout.page, target);
        return tvl_box_running;
    }
    if (fkey != 0 && key == TVLK_PAGE_FIRST) {
        to_first_line(state);
        return tvl_box_running;
    }
    state.goal_column = -1;
    if (fkey != 0 && key == TVLK_DELETE_LEFT && state.chr_offset == 0) {
        join_with_previous(state, layout.page, max_len);
        return tvl_box_running;
    }
    if (fkey != 0 && key == TVLK_ENTER) {
        split_here(state, layout.page);
        return tvl_box_running;
    }
    if (edit_current(state, buffer, max_len, key, fkey)) return tvl_box_running;
    if (fkey == 0) beep();
    else leave_text(state, key);
    return tvl_box_running;
}

// A key while a button has the focus.
tvl_box_result button_key(edit_state &state, const char **labels, int key, int fkey) {
    int code;
    if (fkey == 0) {
        const int chosen = tvl_char_to_button(labels);
        if (chosen >= 0) return tvl_box_ends(tvl_ok_buttoncode(chosen));
        beep();
        return tvl_box_running;
    }
    if (key >= TVL_MOUSE_BASE) {
        const int region = key - TVL_MOUSE_BASE;
        if (region >= area_click) {
            state.focus = -1;
            return tvl_box_running;
        }
        code = tvl_ok_buttoncode(region);
        if (code >= 0) return tvl_box_ends(code);
        beep();
        return tvl_box_running;
    }
    switch (key) {
    case TVLK_FIELD_NEXT:
    case TVLK_GRID_DOWN:
    case TVLK_GRID_RIGHT:
        state.focus = tvl_next_ok_button(state.focus, -1);
        break;
    case TVLK_FIELD_PREV:
    case TVLK_GRID_UP:
    case TVLK_GRID_LEFT:
        state.focus = tvl_prev_ok_button(state.focus, -1);
        break;
    case TVLK_ENTER:
        return tvl_box_ends(tavlet_vars.no_ok ? TVL_OK : tvl_ok_buttoncode(state.focus));
    case TVLK_TOGGLE:
    case TVLK_LEAVE:
        return tvl_box_ends(tvl_ok_buttoncode(state.focus));
    default:
        beep();
        break;
    }
    return tvl_box_running;
}

void trace_arguments(const char *title, const char *file, int height, int width) {
    tvl_trace_msg("# editbox args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("file", file);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
}

// The state of the box while it reads keys.
struct edit_run {
    edit_state &state;
    const char *title;
    int height;
    int width;
    const char **labels;
    char *buffer;
    int max_len;
    edit_layout layout;

    WINDOW *window() const { return layout.box; }
    WINDOW *key_window() const { return state.focus < 0 ? layout.area : layout.box; }
    // Only a focused button is pressed by a result key; in the text one ends
    // the box.
    int *button_focus() { return state.focus < 0 ? nullptr : &state.focus; }

    void relayout() {
        if (state.focus < 0) state.goal_column = -1;
        tvl_unbind_window(layout.area);  // still there with --keep-window
        layout = lay_out(title, height, width, labels);
        state.focus = first_focus();
        // The cursor's line stays in view on a smaller screen.
        tvl_lines_scroll(layout.page, state.count, &state.base_row, &state.cur_row, state.cur_row, nullptr);
        show_text(layout, state, labels);
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const tvl_box_result result = state.focus < 0
                                          ? text_key(state, layout, buffer, max_len, in.key, in.fkey)
                                          : button_key(state, labels, in.key, in.fkey);
        if (!result.ended) show_text(layout, state, labels);
        return result;
    }
};

}  // namespace

int tvl_editbox(const char *title, char ***list, int *size, int height, int width) {
    tvl_picker_begin();
    const char **labels = tvl_ok_labels();
    const int max_len = tvl_input_limit(-1);
    auto *buffer = tvl_malloc(static_cast<size_t>(max_len) + 1, "tvl_editbox");

    edit_state state{list, size, tvl_lines_count(*list), 0, 0, 0, -1, first_focus()};
    if (state.count == 0) {
        // The text always has a line to put the cursor on.
        tvl_lines_grow(list, size, 2);
        (*list)[0] = tvl_strclone("");
        state.count = 1;
    }
    edit_run run{state, title, height, width, labels, buffer, max_len, lay_out(title, height, width, labels)};
    tvl_box_window owner(&run.layout.box);
    show_text(run.layout, state, labels);
    tvl_trace_win(run.layout.box);

    const int result = tvl_box_loop(run);

    tvl_unbind_window(run.layout.area);
    owner.end();
    if (result == TVL_OK) {
        for (int row = 0; row < state.count; ++row) {
            tvl_add_result((*list)[row]);
            tvl_add_separator(tvl_picker_separator);
        }
        tvl_add_last_key(-1, tvl_picker_separator);
    }
    free(buffer);
    return result;
}

int tavlet_editbox(const char *title, const char *file, int height, int width) {
    trace_arguments(title, file, height, width);
    struct stat info;
    if (stat(file, &info) != 0 || !S_ISREG(info.st_mode)) tvl_fatal("Not a file: %s", file);
    // The size is an off_t, wider than size_t on 32-bit targets.
    if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > SIZE_MAX - 2) tvl_fatal("File too large");
    const size_t bytes = static_cast<size_t>(info.st_size);
    auto *text = static_cast<char *>(malloc(bytes + 2));
    if (text == nullptr) tvl_fatal("File too large");
    FILE *stream = fopen(file, "r");
    if (stream == nullptr) tvl_fatal("Cannot open: %s", file);
    const size_t got = fread(text, 1, bytes, stream);
    fclose(stream);

    char **list = nullptr;
    int size = 0;
    tvl_lines_split_text(text, got, &list, &size);
    free(text);
    const int result = tvl_editbox(title, &list, &size, height, width);
    tvl_lines_free(list);
    return result;
}
