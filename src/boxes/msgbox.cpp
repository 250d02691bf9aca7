#include "boxes/msgbox.h"

#include <cstdlib>
#include <curses.h>

#include "base/exit.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/buttons.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "input/scroll_keys.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// What tells the message box and the yes/no box apart.
struct question_kind {
    const char *bindings_name;
    const tvl_binding *bindings;
    int (*button_code)(int button);
    int min_width;
    bool enter_obeys_no_ok;  // with --no-ok, Enter answers OK whatever is selected
};

const question_kind message_kind = {"msgbox", tvl_msgbox_bindings, tvl_ok_buttoncode, 12, true};
const question_kind yesno_kind = {"yesno", tvl_yesno_bindings, tvl_yes_buttoncode, 25, false};

// Rows of the box outside its text: the button rule and the buttons.
constexpr int button_rows = 2;

// One laid-out box: its window and text copy.
struct question_layout {
    WINDOW *window;
    char *text;
    int height;
    int width;
    int page;  // rows of the text area
};

question_layout lay_out(const question_kind &kind, const char *title, const char *text, int height,
                        int width, const char **labels, bool with_buttons) {
    question_layout layout{nullptr, tvl_strclone(text), height, width, 0};
    int min_width = 0;
    if (with_buttons) {
        min_width = kind.min_width;
        tvl_button_layout(labels, &min_width);
    }
    tvl_tabs_to_blanks(layout.text);
    tvl_auto_size(title, layout.text, &layout.height, &layout.width, with_buttons ? button_rows : 0, min_width);
    tvl_size_report(layout.height, layout.width);
    tvl_check_fit(layout.height, layout.width);
    WINDOW *window = tvl_window_open(layout.height, layout.width, tvl_center_row(layout.height),
                                     tvl_center_column(layout.width));
    layout.window = window;
    tvl_register_window(window, kind.bindings_name, kind.bindings);
    tvl_bind_button_hotkeys(window, kind.bindings_name, labels);
    layout.page = layout.height - 4;
    tvl_frame_ex(window, 0, 0, layout.height, layout.width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER),
                 tvl_attr(TVL_BORDER2));
    tvl_frame_title(window, title);
    wattrset(window, tvl_attr(TVL_TAVLET));
    return layout;
}

void draw_button_row(const question_layout &layout, const char **labels, int button) {
    tvl_draw_button_row(layout.window, layout.height, layout.width, labels, button);
}

// The message box and the yes/no box: the text, scrolled when it is long,
// over a row of buttons.
int question_box(const question_kind &kind, const char **labels, const char *title, const char *text,
                 int height, int width, bool pause) {
    int button = tvl_default_button();
    int result = -2;
    int offset = 0;
    int last = 0;
    bool redraw = true;

    question_layout layout = lay_out(kind, title, text, height, width, labels, pause);
    if (!pause) {
        tvl_text_scrolled(layout.window, layout.text, 0, layout.page, layout.width, false);
        tvl_hline_show(layout.window, false);
        wrefresh(layout.window);
        tvl_trace_win(layout.window);
        free(layout.text);
        return TVL_OK;  // the info box stays on the screen
    }
    draw_button_row(layout, labels, button);
    tvl_hline_show(layout.window, false);

    while (result == -2) {
        if (redraw) {
            last = tvl_text_scrolled(layout.window, layout.text, offset, layout.page, layout.width, true);
            tvl_trace_win(layout.window);
            redraw = false;
        }
        int fkey = 0;
        int key = tvl_mouse_getc(layout.window, &fkey);
        int code;
        if (tvl_result_key(key, fkey, &code) && !tvl_button_key(code, &button, &key, &fkey)) {
            result = code;
            break;
        }
        if (fkey == 0) {
            int chosen = tvl_char_to_button(labels);
            if (chosen >= 0)
                result = kind.button_code(chosen);
            else if (key > 0)
                beep();
            continue;
        }
        switch (key) {
        case KEY_RESIZE:
            tvl_after_resize(layout.window);
            free(layout.text);
            tvl_reset_screen(layout.window);
            layout = lay_out(kind, title, text, height, width, labels, true);
            draw_button_row(layout, labels, button);
            tvl_hline_show(layout.window, false);
            redraw = true;
            break;
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            button = key == TVLK_FIELD_NEXT ? tvl_next_button(labels, button) : tvl_prev_button(labels, button);
            if (button < 0) button = 0;
            tvl_draw_buttons(layout.window, layout.height - 2, 0, labels, button, false, layout.width);
            break;
        case TVLK_ENTER:
            if (kind.enter_obeys_no_ok && tavlet_vars.no_ok) {
                result = TVL_OK;
                break;
            }
            [[fallthrough]];
        case TVLK_LEAVE:
            result = kind.button_code(button);
            break;
        default:
            if (key >= TVL_MOUSE_BASE) {
                result = kind.button_code(key - TVL_MOUSE_BASE);
                if (result < 0) result = TVL_OK;
            } else {
                bool changed = false;
                if (tvl_scroll_key(key, last, layout.page, &changed, &offset) == 0 && changed)
                    redraw = true;
                else
                    beep();
            }
            break;
        }
    }
    // With --last-key the key is this box's answer; counting it lets the
    // driver separate it from the answers of earlier boxes.
    if (tavlet_vars.last_key) ++tavlet_state.output_count;
    tvl_add_last_key(0);
    tvl_window_close(layout.window);
    tvl_mouse_clear();
    free(layout.text);
    return result;
}

void trace_arguments(const char *heading, const char *title, const char *text, int height, int width) {
    tvl_trace_msg("# %s args:\n", heading);
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", text);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
}

}  // namespace

// The label list is built first: its builder may override --no-ok, and the
// trace tells so ahead of the box's arguments.
int tvl_msgbox(const char *title, const char *text, int height, int width, int pause) {
    const char **labels = tvl_ok_label();
    trace_arguments("msgbox", title, text, height, width);
    tvl_trace_2n("pauseopt", pause);
    // The message box has no Cancel button.
    bool no_cancel = tavlet_vars.no_cancel;
    tavlet_vars.no_cancel = true;
    int result = question_box(message_kind, labels, title, text, height, width, pause != 0);
    tavlet_vars.no_cancel = no_cancel;
    return result;
}

int tvl_yesno(const char *title, const char *text, int height, int width) {
    const char **labels = tvl_yes_labels();
    trace_arguments("yesno", title, text, height, width);
    return question_box(yesno_kind, labels, title, text, height, width, true);
}
