// SPDX-License-Identifier: GPL-2.0-only
#include "input/mouse.h"

#include "base/trace.h"
#include "input/keys.h"

namespace {

// Reads keys until one is not a click, or a click lands in a region. With
// once, a click outside every region gives KEY_MOUSE back.
int read_key(WINDOW *window, int *fkey, bool once) {
    for (;;) {
        const int key = tvl_getc(window, fkey);
        // Without the function-key flag, a value equal to KEY_MOUSE is an ordinary character and
        // goes back unchanged.
        if (key != KEY_MOUSE || *fkey == 0) return key;
        MEVENT event;
        // No event could be fetched, so there is no position to look up; reading goes on here even
        // with once.
        if (getmouse(&event) != OK) {
            beep();
            continue;
        }
        int top = 0, left = 0;
        // The window's corner serves only the relative position in the trace; the lookup uses
        // screen coordinates.
        if (window != nullptr) getbegyx(window, top, left);
        tvl_trace_msg("# mouse-click abs %d,%d (rel %d,%d)\n", event.y, event.x, event.y - top,
                      event.x - left);
        const int clicked = tvl_mouse_key_at(event.y, event.x);
        if (clicked >= 0) return clicked;
        beep();
        if (once) return KEY_MOUSE;
    }
}

}  // namespace

int tvl_mouse_getc(WINDOW *window, int *fkey) { return read_key(window, fkey, false); }

int tvl_mouse_getc_once(WINDOW *window, int *fkey) { return read_key(window, fkey, true); }
