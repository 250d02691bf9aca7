// SPDX-License-Identifier: GPL-2.0-only
// Which keys end a box, with which exit code, and which button an exit code
// belongs to.
#include "base/exit.h"
#include "base/settings.h"
#include "base/trace.h"
#include "input/bindings.h"

namespace {

constexpr int escape = 27;

// The keys that follow a resize are noise until a real one comes; the
// resize itself is only noted. True for a key to pass over.
bool resize_noise(int key, int fkey) {
    if (tavlet_state.had_resize) {
        if (key == ERR) return true;
        tavlet_state.had_resize = false;
        if (!fkey && key != escape) return true;
    }
    if (fkey && key == KEY_RESIZE) {
        tavlet_state.had_resize = true;
        return true;
    }
    return false;
}

// The function keys that end the box, each where its button is there.
bool function_key_result(int key, int *exit_code, bool has_cancel) {
    switch (key) {
    case TVLK_OK:
        if (tavlet_vars.no_ok) return false;
        *exit_code = TVL_OK;
        return true;
    case TVLK_CANCEL:
        if (!has_cancel || tavlet_vars.no_cancel) return false;
        *exit_code = TVL_CANCEL;
        return true;
    case TVLK_EXTRA:
        if (!tavlet_vars.extra_button) return false;
        *exit_code = TVL_EXTRA;
        return true;
    case TVLK_HELP:
        if (!tavlet_vars.help_button) return false;
        *exit_code = TVL_HELP;
        return true;
    case TVLK_ESC:
        *exit_code = TVL_ESC;
        return true;
    default:
        return false;
    }
}

}  // namespace

bool tvl_result_key(int key, int fkey, int *exit_code, bool has_cancel) {
    tvl_trace_msg("# tvl_result_key(tavlet_key=%d, fkey=%d)\n", key, fkey);
    if (resize_noise(key, fkey)) return false;
    if (fkey) return function_key_result(key, exit_code, has_cancel);
    if (key == escape) {
        *exit_code = TVL_ESC;
        return true;
    }
    if (key == ERR) {
        *exit_code = TVL_ERROR;
        return true;
    }
    return false;
}

namespace {

// The row is OK, Extra, Cancel, Help, each shown or not; Cancel only where
// the box has one and --no-cancel did not take it away.
bool button_key(int exit_code, int *button, int *key, int *fkey, bool has_cancel) {
    const int ok_shown = tavlet_vars.no_ok ? 0 : 1;
    const int extra_shown = tavlet_vars.extra_button ? 1 : 0;
    const int cancel_shown = has_cancel && !tavlet_vars.no_cancel ? 1 : 0;
    switch (exit_code) {
    case TVL_OK:
        if (!ok_shown) return false;
        *button = 0;
        break;
    case TVL_EXTRA:
        if (!extra_shown) return false;
        *button = ok_shown;
        break;
    case TVL_CANCEL:
        if (!cancel_shown) return false;
        *button = ok_shown + extra_shown;
        break;
    case TVL_HELP:
        if (!tavlet_vars.help_button) return false;
        *button = ok_shown + extra_shown + cancel_shown;
        break;
    default:
        return false;
    }
    tvl_trace_msg("# tvl_button_key(%d:%s) button %d\n", exit_code, tvl_exitcode_name(exit_code),
                  *button);
    *key = TVLK_ENTER;
    *fkey = TVLK_ENTER;
    return true;
}

}  // namespace

bool tvl_button_key(int exit_code, int *button, int *key, int *fkey) {
    return button_key(exit_code, button, key, fkey, true);
}

bool tvl_button_key_single(int exit_code, int *button, int *key, int *fkey) {
    return button_key(exit_code, button, key, fkey, false);
}
