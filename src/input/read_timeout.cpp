// SPDX-License-Identifier: GPL-2.0-only
#include "input/read_timeout.h"

#include <climits>
#include <cstdint>

#include "base/settings.h"
#include "screen/window_registry.h"

// Turns the polling state and --timeout into a single curses wait, in which polling outranks
// --timeout. The wait is also kept in the window's record. tvl_poll_keys only sets a flag there,
// so it takes effect at the next tvl_set_read_timeout.
tvl_read_timeout tvl_read_timeout_for(bool polling, bool window_polls, int timeout_secs) {
    if (polling || window_polls) return {tvl_polling_ms, 0};
    if (timeout_secs <= 0) return {-1, 0};
    // Widened before multiplying: 3,000,000 seconds would be 3,000,000,000 ms, past a 32-bit int,
    // and is capped at INT_MAX.
    int64_t ms = static_cast<int64_t>(timeout_secs) * 1000;
    int limited = ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
    return {limited, limited};
}

int tvl_set_read_timeout(WINDOW *window, bool polling) {
    tvl_registered_window *record = tvl_window_lookup(window);
    if (record == nullptr) return 0;
    tvl_read_timeout rule = tvl_read_timeout_for(polling, record->polls_keys, tavlet_vars.timeout);
    wtimeout(window, rule.curses_ms);
    record->read_timeout = rule.curses_ms;
    return rule.timeout_ms;
}

void tvl_poll_keys(WINDOW *window) {
    if (tvl_registered_window *record = tvl_window_lookup(window)) record->polls_keys = true;
}
