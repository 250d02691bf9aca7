// SPDX-License-Identifier: GPL-2.0-only
#include "screen/windows.h"

#include <new>

#include "base/exit.h"
#include "base/settings.h"
#include "base/trace.h"
#include "screen/shadows.h"
#include "screen/trace_window.h"

tvl_window_hook tvl_window_deleted_hook = nullptr;

namespace {

void forget_window(WINDOW *window) {
    if (tvl_window_deleted_hook != nullptr) tvl_window_deleted_hook(window);
}

// touchwin marks every line as changed, since wnoutrefresh alone would skip lines curses believes
// are already on the screen. The terminal changes only when a caller reaches doupdate.
void touch_and_queue(WINDOW *window) {
    touchwin(window);
    wnoutrefresh(window);
}

// Unlinks the window's record from the registry; null when it has none.
tvl_window_rec *unlink_window(WINDOW *window) {
    tvl_window_rec *found = nullptr;
    // link points at the pointer that leads to the current record, so removing the head of the
    // list works like removing any other record.
    for (tvl_window_rec **link = &tavlet_state.windows; *link != nullptr;) {
        tvl_window_rec *rec = *link;
        if (rec->window == window) {
            found = rec;
            *link = rec->next;
            // The walk goes on after the match because the records behind it need their redraw
            // too. *link already holds the next record, so link must not advance.
            continue;
        }
        // Everything still on the screen is redrawn over the departing box.
        if (rec->shadow_parent != nullptr) touch_and_queue(rec->shadow_parent);
        touch_and_queue(rec->window);
        link = &rec->next;
    }
    return found;
}

void destroy_subwindows_of(WINDOW *parent) {
    for (tvl_subwindow_rec **link = &tavlet_state.subwindows; *link != nullptr;) {
        tvl_subwindow_rec *rec = *link;
        if (rec->parent != parent) {
            link = &rec->next;
            continue;
        }
        *link = rec->next;
        // A later window may get the same address: its bindings must not
        // match this one's.
        forget_window(rec->window);
        delwin(rec->window);
        delete rec;
    }
}

// A failed record allocation is not reported: the sub-window still works,
// only unregistered.
WINDOW *register_subwindow(WINDOW *parent, WINDOW *subwindow) {
    auto *rec = new (std::nothrow) tvl_subwindow_rec{};
    if (rec != nullptr) {
        rec->window = subwindow;
        rec->read_timeout = -1;
        rec->parent = parent;
        rec->next = tavlet_state.subwindows;
        tavlet_state.subwindows = rec;
    }
    // Keypad mode belongs to a single window, so each new one needs it for function and arrow keys
    // to arrive as KEY_ codes.
    keypad(subwindow, TRUE);
    return subwindow;
}

}  // namespace

WINDOW *tvl_window_open(int height, int width, int y, int x) {
    return tvl_window_open_over(stdscr, height, width, y, x);
}

WINDOW *tvl_window_open_over(WINDOW *parent, int height, int width, int y, int x) {
    auto *rec = new (std::nothrow) tvl_window_rec{};
    // The record is allocated first, so a failed allocation skips newwin and both failures end in
    // the same tvl_fatal call. The lines after it use rec and window unchecked and so depend on
    // that call not returning.
    WINDOW *window = rec != nullptr ? newwin(height, width, y, x) : nullptr;
    if (window == nullptr)
        tvl_fatal("Can't make new window at (%d,%d), size (%d,%d).\n", y, x, height, width);
    rec->window = window;
    rec->read_timeout = -1;
    rec->next = tavlet_state.windows;
    tavlet_state.windows = rec;
    if (tavlet_state.use_shadow) {
        // With shadows off this field keeps the null from the {} initializer, and closing the box
        // then skips its shadow work.
        rec->shadow_parent = parent;
        tvl_draw_shadow(parent, window);
    }
    keypad(window, TRUE);
    return window;
}

WINDOW *tvl_subwindow_at(WINDOW *parent, int height, int width, int y, int x) {
    WINDOW *subwindow = subwin(parent, height, width, y, x);
    if (subwindow == nullptr)
        tvl_fatal("Can't make sub-window at (%d,%d), size (%d,%d).\n", y, x, height, width);
    return register_subwindow(parent, subwindow);
}

// Coordinates count from the parent's corner: with the parent at screen row 5, column 10, position
// (2,4) here is the same place as (7,14) in tvl_subwindow_at.
WINDOW *tvl_subwindow_in(WINDOW *parent, int height, int width, int y, int x) {
    WINDOW *subwindow = derwin(parent, height, width, y, x);
    if (subwindow == nullptr) return nullptr;
    return register_subwindow(parent, subwindow);
}

void tvl_window_close(WINDOW *window) {
    if (!tavlet_vars.keep_window) tvl_window_destroy(window);
}

void tvl_window_destroy(WINDOW *window) {
    if (window == nullptr) return;
    // Background boxes may be anywhere on the screen.
    if (tavlet_state.callbacks != nullptr) touch_and_queue(stdscr);
    tvl_window_rec *rec = unlink_window(window);
    if (rec != nullptr && tavlet_state.windows != nullptr && rec->shadow_parent != nullptr)
        tvl_erase_shadow(rec->shadow_parent, window);
    destroy_subwindows_of(window);
    forget_window(window);
    delwin(window);
    delete rec;
    // Once the session has ended (a fatal error drops the boxes after it),
    // an update would take the terminal back into curses' modes.
    if (tavlet_state.screen_initialized) doupdate();
}

int tvl_window_attr(WINDOW *window) { return window != nullptr ? getattrs(window) : 0; }

void tvl_touch_refresh(WINDOW *window) {
    if (tvl_window_lookup(window) == nullptr) return;
    int y, x;
    getyx(window, y, x);
    touchwin(window);
    wmove(window, y, x);
    wnoutrefresh(window);
    doupdate();
}

void tvl_cursor_to_sub(WINDOW *parent, WINDOW *subwindow) {
    int y, x, sub_top, sub_left, top, left;
    getyx(subwindow, y, x);
    getbegyx(subwindow, sub_top, sub_left);
    getbegyx(parent, top, left);
    // Goes through screen coordinates: cursor row 1 in a sub-window starting at screen row 7, with
    // the parent starting at row 5, becomes parent row 1 + 7 - 5 = 3.
    wmove(parent, y + sub_top - top, x + sub_left - left);
    wnoutrefresh(subwindow);
    doupdate();
}

void tvl_after_resize(WINDOW *window) {
    tavlet_state.had_resize = true;
    tvl_trace_win(window);
    WINDOW *reader = window != nullptr ? window : stdscr;
    // A resize comes as a burst of keys while the user drags the terminal.
    // Wait up to ten quiet reads for the burst to start, nine after each key.
    int caught = 1;
    // Counts reads in a row that timed out. At 50 ms each, the wait is about 500 ms before a first
    // key and 450 ms after each one.
    int quiet_reads = 0;
    bool swallowed = false;
    wtimeout(reader, 50);
    for (;;) {
        const int key = wgetch(reader);
        if (key == KEY_RESIZE) {
            ++caught;
            swallowed = true;
            quiet_reads = 0;
        } else if (key != ERR) {
            // A key other than a resize belongs to the normal reader, so it is pushed back for the
            // next read.
            ungetch(key);
            break;
        } else if (++quiet_reads >= (swallowed ? 9 : 10)) {
            break;
        }
    }
    const tvl_registered_window *rec = tvl_window_lookup(window);
    // Puts back the time-out that the 50 ms polling replaced. A null or unregistered window has no
    // stored value and goes back to blocking reads.
    wtimeout(reader, rec != nullptr ? rec->read_timeout : -1);
    tvl_trace_msg("# caught %d KEY_RESIZE key%s\n", caught, caught == 1 ? "" : "s");
}
