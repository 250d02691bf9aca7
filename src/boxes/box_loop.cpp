// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/box_loop.h"

#include "base/settings.h"
#include "boxes/buttons.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/windows.h"

bool tvl_box_read_key(WINDOW *window, int *button, tvl_box_key *key, tvl_box_result *ended, bool has_cancel) {
    key->fkey = 0;
    key->key = tvl_mouse_getc(window, &key->fkey);
    return tvl_box_take_result_key(button, key, ended, has_cancel);
}

bool tvl_box_press_key(WINDOW *window, int *button, tvl_box_key *key, tvl_box_result *ended, bool has_cancel) {
    bool taken;
    key->key = tvl_take_key(window, '\n', &key->fkey, &taken);
    if (!taken) return tvl_box_read_key(window, button, key, ended, has_cancel);
    return tvl_box_take_result_key(button, key, ended, has_cancel);
}

bool tvl_box_take_result_key(int *button, tvl_box_key *key, tvl_box_result *ended, bool has_cancel) {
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

tvl_box_result tvl_box_button_click(int clicked) {
    const int code = tvl_ok_buttoncode(clicked);
    if (code >= 0) return tvl_box_ends(code);
    beep();
    return tvl_box_running;
}

int tvl_box_step_button(const char **labels, int button, int key) {
    const int next = key == TVLK_FIELD_NEXT ? tvl_next_button(labels, button) : tvl_prev_button(labels, button);
    return next < 0 ? 0 : next;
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

void tvl_box_window::end(tvl_last_key_use use) {
    if (slot_ == nullptr) return;
    tvl_box_add_last_key(use);
    if (*slot_ != nullptr) tvl_window_close(*slot_);
    *slot_ = nullptr;
    tvl_mouse_clear();
    slot_ = nullptr;
}
