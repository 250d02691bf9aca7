// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/picker.h"

#include "base/exit.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/windows.h"

// Holds the steps that boxes of small fields over a button row share, called from tvl_picker_run
// and tvl_picker_state. The strings are kept as pointers, not copied, so they must outlive the
// box, and a resize lays it out from them again. The text member is not set here, yet laid_out
// frees it before the first layout, so it must start as null. A negative focus means a field, and
// drawing or leaving then falls back to button 0.
void tvl_picker_keep(tvl_picker_box *box, const char *title, const char *text, int height, int width) {
    box->title = title;
    box->text_arg = text;
    box->height_arg = height;
    box->width_arg = width;
    box->labels = tvl_ok_labels();
}

void tvl_picker_trace(const char *name, const tvl_picker_box &box) {
    tvl_trace_msg("# %s args:\n", name);
    tvl_trace_2s("title", box.title);
    tvl_trace_2s("message", box.text_arg);
    tvl_trace_2n("height", box.height_arg);
    tvl_trace_2n("width", box.width_arg);
}

tm tvl_picker_now() {
    const time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    return local;
}

// Runs ahead of the first layout, so a box that fails to lay out is counted too.
void tvl_picker_begin() { ++tavlet_state.output_count; }

WINDOW *tvl_picker_open(const char *widget, const tvl_binding *bindings, const char **labels,
                        const char *title, const char *text, int height, int width, bool help_line) {
    WINDOW *window = tvl_box_open(height, width, widget, bindings, labels);
    tvl_mouse_origin(getbegx(window), getbegy(window));
    tvl_box_frame(window, height, width, title);
    if (help_line) tvl_hline_show(window, false);
    wattrset(window, tvl_attr(TVL_TAVLET));
    wmove(window, 1, 2);
    tvl_text_wrap_simple(window, text, height, width);
    return window;
}

// The position is relative to the parent: a 1 by 4 field at row 5, column 10 gets a 3 by 6 frame
// at row 4, column 9. The field needs a free cell on each side.
void tvl_picker_field_frame(WINDOW *parent, WINDOW *field) {
    const int y = getbegy(field) - getbegy(parent);
    const int x = getbegx(field) - getbegx(parent);
    tvl_frame_ex(parent, y - 1, x - 1, getmaxy(field) + 2, getmaxx(field) + 2, tvl_attr(TVL_MENUBOX),
                 tvl_attr(TVL_MENUBOX_BORDER), tvl_attr(TVL_MENUBOX_BORDER2));
}

void tvl_picker_buttons(WINDOW *window, const char **labels, int height, int width, int focus,
                        WINDOW *focused_field) {
    tvl_draw_buttons(window, height - 2, 0, labels, focus < 0 ? 0 : focus, false, width);
    // Comes after the buttons, as drawing them moves the cursor.
    if (focus < 0 && focused_field != nullptr) tvl_cursor_to_sub(window, focused_field);
}

bool tvl_picker_key(const char **labels, const tvl_box_key &in, int *focus, tvl_box_result *result) {
    const int key = in.key;
    if (in.fkey == 0) {
        const int chosen = tvl_char_to_button(labels);
        if (chosen < 0) return false;
        *result = tvl_box_ends(tvl_ok_buttoncode(chosen));
        return true;
    }
    switch (key) {
    case TVLK_FIELD_NEXT:
        *focus = tvl_next_ok_button(*focus, tvl_picker_first_field);
        return true;
    case TVLK_FIELD_PREV:
        *focus = tvl_prev_ok_button(*focus, tvl_picker_first_field);
        return true;
    case TVLK_ENTER:
    case TVLK_TOGGLE:
        // With --no-ok the focus is ignored, even on Cancel; LEAVE skips this test and answers by
        // the focused button.
        if (tavlet_vars.no_ok) {
            *result = tvl_box_ends(TVL_OK);
            return true;
        }
        [[fallthrough]];
    case TVLK_LEAVE:
        *result = tvl_box_ends(tvl_ok_buttoncode(*focus < 0 ? 0 : *focus));
        return true;
    default:
        if (key >= TVL_MOUSE_BASE) {
            const int code = tvl_ok_buttoncode(key - TVL_MOUSE_BASE);
            // False hands the click on to the box's on_field_key.
            if (code < 0) return false;  // one of the box's own regions
            *result = tvl_box_ends(code);
            return true;
        }
        return false;
    }
}

void tvl_picker_end(const char *answer, tvl_box_window &window) {
    // Null marks a failed box: no answer and no last key are added, but the window is still ended.
    if (answer != nullptr) {
        tvl_add_result(answer);
        tvl_add_last_key(0, tvl_picker_separator);
    }
    window.end();
}
