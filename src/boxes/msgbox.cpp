// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/msgbox.h"

#include <cstdlib>
#include <curses.h>

#include "base/exit.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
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
    bool has_cancel;         // the row has a Cancel position
};

// The message box has no Cancel button.
const question_kind message_kind = {"msgbox", tvl_msgbox_bindings, tvl_exit_buttoncode, 12, true, false};
const question_kind yesno_kind = {"yesno", tvl_yesno_bindings, tvl_yes_buttoncode, 25, false, true};

// Rows of the box outside its text: the button rule and the buttons.
constexpr int button_rows = 2;

// One laid-out box: its window and text copy.
struct question_layout {
    // The layout owns both the window and the text, so they have to be released before another
    // layout is assigned over it.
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
    WINDOW *window = tvl_box_open(layout.height, layout.width, kind.bindings_name, kind.bindings, labels);
    layout.window = window;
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

// The state of a message box or yes/no box while it reads keys.
struct question_box {
    const question_kind &kind;
    const char **labels;
    const char *title;
    const char *text;
    int height;
    int width;
    question_layout layout;
    int button = tvl_default_button(kind.has_cancel);
    int offset = 0;
    int last = 0;
    bool redraw = true;

    WINDOW *window() const { return layout.window; }
    int *button_focus() { return &button; }
    bool has_cancel() const { return kind.has_cancel; }

    void before_key() {
        if (!redraw) return;
        last = tvl_text_scrolled(layout.window, layout.text, offset, layout.page, layout.width, true);
        tvl_trace_win(layout.window);
        redraw = false;
    }

    void relayout() {
        free(layout.text);
        layout = lay_out(kind, title, text, height, width, labels, true);
        draw_button_row(layout, labels, button);
        tvl_hline_show(layout.window, false);
        redraw = true;
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const tvl_button_row row{.window = layout.window,
                                 .row = layout.height - 2,
                                 .width = layout.width,
                                 .labels = labels,
                                 .button_code = kind.button_code,
                                 .letters_choose = true,
                                 .enter_obeys_no_ok = kind.enter_obeys_no_ok,
                                 .leave_answers = true};
        tvl_box_result result;
        if (tvl_button_row_key(row, &button, in, &result)) return result;
        bool changed = false;
        if (tvl_scroll_key(in.key, last, layout.page, &changed, &offset) == 0 && changed)
            redraw = true;
        else
            beep();
        return tvl_box_running;
    }
};

// The message box and the yes/no box: the text, scrolled when it is long,
// over a row of buttons.
int run_question_box(const question_kind &kind, const char **labels, const char *title, const char *text,
                     int height, int width, bool pause) {
    question_box box{kind, labels, title, text, height, width,
                     lay_out(kind, title, text, height, width, labels, pause)};
    question_layout &layout = box.layout;
    if (!pause) {
        tvl_text_scrolled(layout.window, layout.text, 0, layout.page, layout.width, false);
        tvl_hline_show(layout.window, false);
        wrefresh(layout.window);
        tvl_trace_win(layout.window);
        free(layout.text);
        return TVL_OK;  // the info box stays on the screen
    }
    tvl_box_window owner(&layout.window);
    draw_button_row(layout, labels, box.button);
    tvl_hline_show(layout.window, false);

    const int result = tvl_box_loop(box);
    owner.end(tvl_last_key_use::own_answer);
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
    return run_question_box(message_kind, labels, title, text, height, width, pause != 0);
}

int tvl_yesno(const char *title, const char *text, int height, int width) {
    const char **labels = tvl_yes_labels();
    trace_arguments("yesno", title, text, height, width);
    return run_question_box(yesno_kind, labels, title, text, height, width, true);
}
