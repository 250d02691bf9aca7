// SPDX-License-Identifier: GPL-2.0-only
// The one key reader every box uses: time-outs, polling of background
// inputs, focus movement among background boxes, the global keys (^L redraw,
// ^T trace dump, ^V literal next, the help file) and the key bindings.
#pragma once

#include <curses.h>

#include "base/result.h"
// The read time-out, which boxes set beside reading keys.
#include "input/read_timeout.h"

// The next key for the window: a character, a curses key, an action code
// from the bindings, ESC when --timeout expired, or -1 (nothing read while
// polling, or the window is not registered). A character is a byte in a
// single-byte locale; in a UTF-8 one it is the code point of the whole
// character, or tvl_raw_byte_key plus the byte for a byte that is no UTF-8.
// *fkey: 0 for a character, the action code for a bound key, 1 for an
// unbound curses key (so only *fkey tells a character from a curses key).
int tvl_getc(WINDOW *window, int *fkey);

// A key a box hands itself rather than reads (the Enter of a button it
// presses), taken as tvl_getc takes a key it reads from `window`: recorded
// as the last key, mapped by the bindings and traced. Returns the mapped
// key, with *fkey as tvl_getc sets it. False in *taken when the bindings
// made it the help file key: the help file was shown, as for a read key,
// and the box reads its next key instead.
int tvl_take_key(WINDOW *window, int key, int *fkey, bool *taken);

// The raw key last read (-1 before any).
int tvl_last_key();
void tvl_reset_last_key();
// --last-key: appends the last key's number to the answer. mode 0: after a
// separator when one is needed; -1 or positive: followed by a separator;
// below -1: alone. The separators follow `rule`.
void tvl_add_last_key(int mode, tvl_separator_rule rule = tvl_separator_rule::as_set);

// Hook for what the reader shows for the HELPFILE action: the --hfile text
// box, with title "HELP" and automatic size. Set at start-up by
// tvl_install_hooks (front/hooks.h); while null, HELPFILE does nothing.
using tvl_helpfile_fn = int (*)(const char *title, const char *file, int height, int width);
extern tvl_helpfile_fn tvl_helpfile_hook;

// --- Pure pieces, exposed for tests -------------------------------------

struct tvl_callback;
// Where TAB (forward) or back-tab moves the focus among background records:
// the next record, or null for the caller's window.
tvl_callback *tvl_focus_step(tvl_callback *list, tvl_callback *focus, bool forward);
