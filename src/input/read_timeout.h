// SPDX-License-Identifier: GPL-2.0-only
// The key read time-out of a registered window, which the key reader sets
// for each read and a background record sets when it starts polling.
#pragma once

#include <curses.h>

// One read's wait while background streams are polled or a box polls for
// keys.
inline constexpr int tvl_polling_ms = 10;

// Gives a registered window its key time-out: 10 ms when polling or when
// its box polls for keys, else --timeout seconds, else blocking. Returns
// the --timeout in milliseconds when that applied, else 0.
int tvl_set_read_timeout(WINDOW *window, bool polling);

// The box of a registered window polls for keys (it counts down): reads for
// the window wait 10 ms at most and --timeout does not end them. It holds
// for the window's life and for reads of that window only, so a box opened
// over it (the help text) waits for its keys as anywhere else.
void tvl_poll_keys(WINDOW *window);

// The read time-out rule of tvl_set_read_timeout, exposed for tests.
struct tvl_read_timeout {
    int curses_ms;   // given to curses: 10, --timeout x 1000, or -1
    int timeout_ms;  // --timeout in milliseconds when it applied, else 0
};
tvl_read_timeout tvl_read_timeout_for(bool polling, bool window_polls, int timeout_secs);
