// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/inputbox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/line_editor.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Rows of the box besides its prompt: the entry frame, the button rule and
// the buttons; one more when only one of height and width is automatic.
constexpr int box_rows = 5;
// The narrowest box, and the widest initial text it fits without growing.
constexpr int min_width = 26;
constexpr int min_width_init = 19;
// A click on the entry frame answers with this code (no button has it).
constexpr int entry_frame_click = 105;
// The field lies inside the entry frame, which starts at column 2.
constexpr int field_column = 3;
// Passed for the selected button while the field has the focus.
constexpr int no_button = 1000;

// One laid-out box.
struct input_layout {
    WINDOW *window;
    WINDOW *field;
    int height;
    int width;
    int field_row;  // box row of the field
    int field_width;
};

// The field edits the answer text in place, so the answer's block must
// hold the longest text the field accepts.
char *answer_field(const char *init) {
    const size_t needed = static_cast<size_t>(tvl_input_limit(-1)) + 1;
    size_t room;
    return tvl_reserve_result(init, needed, "tvl_inputbox", &room);
}

// Wide enough for the initial text, but never wider than the screen has
// room for.
int min_columns(const char *init) {
    if (init == nullptr) return min_width;
    const int columns = tvl_text_columns(init);
    const int wanted = columns <= min_width_init ? min_width : columns + 7;
    const int shadow = tavlet_state.use_shadow ? 2 : 0;
    const int room = tvl_screen_columns() - shadow - tvl_begin_column();
    return std::min(wanted, room);
}

input_layout lay_out(const char *title, const char *prompt, int height, int width, const char *init,
                     const char **labels) {
    const int rows = (height == 0) != (width == 0) ? box_rows + 1 : box_rows;
    tvl_auto_size(title, prompt, &height, &width, rows, min_columns(init));
    tvl_button_layout(labels, &width);
    WINDOW *window = tvl_box_open(height, width, "inputbox", tvl_inputbox_bindings, labels);
    tvl_mouse_origin(getbegx(window), getbegy(window));

    tvl_box_frame(window, height, width, title);
    tvl_hline_show(window, false);
    wattrset(window, tvl_attr(TVL_TAVLET));
    wmove(window, 1, 2);  // where an empty prompt leaves the cursor
    tvl_text_wrap_simple(window, prompt, height, width);

    // The entry frame just below the prompt, sunken: dark top and left.
    const int below = getcury(window) + 1;
    tvl_frame(window, below, 2, 3, width - 4, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_mouse_mkregion(below, 2, 3, width - 4, entry_frame_click);
    const int field_row = below + 1;
    const int field_width = width - 6;
    WINDOW *field = tvl_subwindow_at(window, 1, field_width, getbegy(window) + field_row,
                                     getbegx(window) + field_column);
    tvl_register_window(field, "inputbox2", tvl_inputbox2_bindings);
    return {window, field, height, width, field_row, field_width};
}

// The field first, unless --default-button names a button.
tvl_focus first_focus() {
    return tavlet_vars.default_button < 0 ? tvl_focus::of_part(0, 1) : tvl_focus{tvl_default_button()};
}

void show_field(const input_layout &layout, const char *text, int cursor, bool hidden, bool force) {
    tvl_field_show(layout.field, text, cursor, tvl_attr(TVL_INPUTBOX), 0, 0, layout.field_width,
                   hidden, force);
}

// The cursor's column in the box. A hidden field keeps it at the start, so
// the cursor does not give away the length of a password.
int cursor_column(const input_layout &layout, const char *text, int cursor, bool hidden) {
    if (hidden && !tavlet_vars.insecure) return field_column;
    return field_column + tvl_field_column(text, cursor, layout.field_width);
}

void trace_arguments(const char *title, const char *prompt, int height, int width, const char *init,
                     int password) {
    tvl_trace_msg("# inputbox args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", prompt);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2s("init", init);
    tvl_trace_2n("password", password);
}

// The state of the box while it reads keys.
struct input_box {
    const char *title;
    const char *text;
    int height;
    int width;
    const char *init;
    const char **labels;
    char *answer;
    bool hidden;
    int cursor;
    input_layout layout;
    tvl_focus focus = first_focus();  // off the buttons: the field

    WINDOW *window() const { return layout.window; }
    WINDOW *key_window() const { return focus.on_button() ? layout.window : layout.field; }
    int *button_focus() { return &focus.value; }

    void before_key() {
        wmove(layout.window, layout.field_row, cursor_column(layout, answer, cursor, hidden));
        const int selected = focus.on_button() ? focus.value : no_button;
        tvl_draw_buttons(layout.window, layout.height - 2, 0, labels, selected, false, layout.width);
        if (!focus.on_button() && *answer != '\0') show_field(layout, answer, cursor, hidden, false);
    }

    void relayout() {
        tvl_unbind_window(layout.field);  // still there with --keep-window
        layout = lay_out(title, text, height, width, init, labels);
        focus = first_focus();
        if (*answer != '\0') show_field(layout, answer, cursor, hidden, !focus.on_button());
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const int key = in.key;
        if (in.fkey != 0 && key >= TVL_MOUSE_BASE) {
            const int region = key - TVL_MOUSE_BASE;
            const int code = tvl_ok_buttoncode(region);
            if (code >= 0) return tvl_box_ends(code);
            if (region == entry_frame_click && focus.on_button()) {
                focus = tvl_focus::of_part(0, 1);
                return tvl_box_running;
            }
        }
        if (!focus.on_button() && tvl_field_edit(answer, &cursor, key, in.fkey, true)) {
            show_field(layout, answer, cursor, hidden, true);
            return tvl_box_running;
        }
        if (in.fkey == 0) {
            const int chosen = tvl_char_to_button(labels);
            if (chosen >= 0) return tvl_box_ends(tvl_ok_buttoncode(chosen));
            if (key > 0) beep();
            return tvl_box_running;
        }
        switch (key) {
        case TVLK_FIELD_NEXT:
            focus.value = tvl_next_ok_button(focus.value, -1);
            return tvl_box_running;
        case TVLK_FIELD_PREV:
            focus.value = tvl_prev_ok_button(focus.value, -1);
            return tvl_box_running;
        case TVLK_ENTER:
        case TVLK_TOGGLE:
            if (!focus.on_button() || tavlet_vars.no_ok) return tvl_box_ends(TVL_OK);
            return tvl_box_ends(tvl_ok_buttoncode(focus.value));
        case TVLK_LEAVE:
            if (focus.on_button()) return tvl_box_ends(tvl_ok_buttoncode(focus.value));
            return tvl_box_running;
        default:
            beep();
            return tvl_box_running;
        }
    }
};

}  // namespace

int tvl_inputbox(const char *title, const char *prompt, int height, int width, const char *init,
                 int password) {
    char *text = tvl_strclone(prompt);
    const char **labels = tvl_ok_labels();
    ++tavlet_state.output_count;
    trace_arguments(title, prompt, height, width, init, password);
    tvl_tabs_to_blanks(text);
    char *answer = answer_field(init);
    input_box box{title, text, height, width, init, labels, answer, password != 0,
                  static_cast<int>(strlen(answer)), lay_out(title, text, height, width, init, labels)};
    tvl_box_window owner(&box.layout.window);
    if (*answer != '\0') show_field(box.layout, answer, box.cursor, box.hidden, !box.focus.on_button());

    const int result = tvl_box_loop(box);
    tvl_unbind_window(box.layout.field);
    owner.end(tvl_last_key_use::then_separator);
    free(text);
    return result;
}
