// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/box_loop.h"

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/buttons.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/sizing.h"
#include "screen/windows.h"

namespace {

// A key read: a result key ends the box (the exit code in *ended) or, with
// a focused button and a shown button answering with its code, focuses that
// button and stands for its press.
bool take_result_key(int *button, tvl_box_key *key, tvl_box_result *ended, bool has_cancel) {
    key->pressed = false;
    int code;
    if (!tvl_result_key(key->key, key->fkey, &code, has_cancel)) return false;
    if (button != nullptr && (has_cancel ? tvl_button_key(code, button, &key->key, &key->fkey)
                                         : tvl_button_key_single(code, button, &key->key, &key->fkey))) {
        key->pressed = true;
        return false;
    }
    *ended = tvl_box_ends(code);
    return true;
}

bool take_key(const tvl_box_reading &how, tvl_box_key *key, tvl_box_result *ended) {
    if (!how.result_keys || (how.idles && key->empty())) {
        key->pressed = false;
        return false;
    }
    return take_result_key(how.button, key, ended, how.has_cancel);
}

}  // namespace

bool tvl_box_read_key(WINDOW *window, const tvl_box_reading &how, tvl_box_key *key, tvl_box_result *ended) {
    key->fkey = 0;
    key->key = tvl_mouse_getc(window, &key->fkey);
    return take_key(how, key, ended);
}

bool tvl_box_press_key(WINDOW *window, const tvl_box_reading &how, tvl_box_key *key, tvl_box_result *ended) {
    bool taken;
    key->key = tvl_take_key(window, '\n', &key->fkey, &taken);
    if (!taken) return tvl_box_read_key(window, how, key, ended);
    return take_key(how, key, ended);
}

tvl_box_result tvl_box_button_click(int clicked) {
    const int code = tvl_ok_buttoncode(clicked);
    if (code >= 0) return tvl_box_ends(code);
    beep();
    return tvl_box_running;
}

int tvl_box_step_button(const char **labels, int button, int key) {
    const int first = -tavlet_state.visit_cols;
    const int next =
        key == TVLK_FIELD_NEXT ? tvl_next_button(labels, button, first) : tvl_prev_button(labels, button, first);
    return next < 0 ? 0 : next;
}

bool tvl_button_row_key(const tvl_button_row &row, int *button, const tvl_box_key &in, tvl_box_result *result) {
    const int key = in.key;
    if (in.fkey == 0) {
        *result = tvl_box_running;
        if (!row.letters_choose) return true;
        const int chosen = tvl_char_to_button(row.labels);
        if (chosen >= 0)
            *result = tvl_box_ends(row.button_code(chosen));
        else if (key > 0)
            beep();
        return true;
    }
    switch (key) {
    case TVLK_FIELD_NEXT:
    case TVLK_FIELD_PREV:
        *button = tvl_box_step_button(row.labels, *button, key);
        tvl_draw_buttons(row.window, row.row, 0, row.labels, *button, false, row.width);
        wrefresh(row.window);
        *result = tvl_box_running;
        return true;
    case TVLK_ENTER:
        *result = tvl_box_ends(row.enter_obeys_no_ok && tavlet_vars.no_ok ? TVL_OK : row.button_code(*button));
        return true;
    case TVLK_LEAVE:
        if (!row.leave_answers) return false;
        *result = tvl_box_ends(row.button_code(*button));
        return true;
    default:
        if (key < TVL_MOUSE_BASE) return false;
        const int code = row.button_code(key - TVL_MOUSE_BASE);
        *result = tvl_box_ends(code < 0 ? TVL_OK : code);
        return true;
    }
}

void tvl_box_resize(WINDOW *window) {
    tvl_after_resize(window);
    tvl_reset_screen(window);
}

void tvl_box_add_last_key(tvl_last_key_use use) {
    switch (use) {
    case tvl_last_key_use::none:
        break;
    case tvl_last_key_use::own_answer:
        // Counting it lets the driver separate it from the answers of
        // earlier boxes.
        if (tavlet_vars.last_key) ++tavlet_state.output_count;
        tvl_add_last_key(0);
        break;
    case tvl_last_key_use::after_answer:
        tvl_add_last_key(0);
        break;
    case tvl_last_key_use::then_separator:
        tvl_add_last_key(-1);
        break;
    }
}

WINDOW *tvl_box_open(int height, int width, const char *widget, const tvl_binding *bindings,
                     const char **labels) {
    tvl_size_report(height, width);
    tvl_check_fit(height, width);
    WINDOW *window = tvl_window_open(height, width, tvl_center_row(height), tvl_center_column(width));
    tvl_register_window(window, widget, bindings);
    tvl_bind_button_hotkeys(window, widget, labels);
    return window;
}

void tvl_box_window::end(tvl_last_key_use use) {
    if (slot_ == nullptr) return;
    tvl_box_add_last_key(use);
    if (*slot_ != nullptr) tvl_window_close(*slot_);
    *slot_ = nullptr;
    tvl_mouse_clear();
    slot_ = nullptr;
}
