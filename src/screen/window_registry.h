// SPDX-License-Identifier: GPL-2.0-only
// The registries of box windows and sub-windows, as the rest of the screen
// layer looks them up (the shadows, the trace, the key time-outs).
#pragma once

#include <curses.h>

// What both registries keep for a window: the window itself, the time-out
// last given to its key reads (-1: block), and whether its box polls for
// keys (see tvl_poll_keys).
struct tvl_registered_window {
    WINDOW *window;
    int read_timeout;
    bool polls_keys;
};

// A box window, in tavlet_state.windows (newest first).
struct tvl_window_rec : tvl_registered_window {
    tvl_window_rec *next;
    WINDOW *shadow_parent;  // the window the shadow falls on; null: no shadow
};

// A sub-window, in tavlet_state.subwindows (newest first).
struct tvl_subwindow_rec : tvl_registered_window {
    tvl_subwindow_rec *next;
    WINDOW *parent;
};

// The record of a box window or sub-window; null when unregistered.
tvl_registered_window *tvl_window_lookup(WINDOW *window);
// The parent recorded for a sub-window; null when none.
WINDOW *tvl_subwindow_parent(WINDOW *subwindow);
