// SPDX-License-Identifier: GPL-2.0-only
#include "input/trace_keys.h"

#include <curses.h>

#include "base/settings.h"
#include "base/trace.h"
#include "input/actions.h"
#include "input/bindings.h"
#include "screen/text.h"

namespace {

// Reads that returned nothing, after the one that was written; while the
// reader polls they would otherwise fill the trace.
int skipped_errs = 0;
bool in_err_run = false;

const char *key_name(int key, int fkey) {
    const char *name = nullptr;
    if (fkey >= TVLK_MIN)
        name = tvl_action_trace_name(key);
    else if (fkey != 0)
        name = keyname(key);
    else if (key >= 0x80 && tvl_text_utf8()) {
        // A character of a UTF-8 locale: its own bytes.
        static char text[5];
        text[tvl_utf8_encode(key, text)] = '\0';
        name = text[0] != '\0' ? text : nullptr;
    } else if (key >= 0 && key <= 255)
        name = unctrl(static_cast<chtype>(key));
    return name != nullptr ? name : "UNKNOWN";
}

}  // namespace

void tvl_trace_chr(int key, int fkey) {
    if (tavlet_state.trace_output == nullptr) return;
    if (key == ERR && fkey == 0) {
        if (in_err_run) {
            ++skipped_errs;
            return;
        }
        in_err_run = true;
        tvl_trace_msg("chr %s (ch=%d, fkey=%d)\n", "ERR", key, fkey);
        return;
    }
    if (skipped_errs > 0) tvl_trace_msg("skipped %d ERR's\n", skipped_errs);
    skipped_errs = 0;
    in_err_run = false;
    if (key < 0)
        tvl_trace_msg("chr %s (ch=%d, fkey=%d)\n", key_name(key, fkey), key, fkey);
    else
        tvl_trace_msg("chr %s (ch=%#x, fkey=%d)\n", key_name(key, fkey), key, fkey);
}
