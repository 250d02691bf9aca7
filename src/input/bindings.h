// SPDX-License-Identifier: GPL-2.0-only
// Key bindings: the tables that turn keys into the action codes boxes work
// with, the user's bindkey lines, and button hot keys. The key reader maps
// every key through tvl_map_key; boxes then decide with tvl_result_key and
// tvl_button_key.
#pragma once

#include <cstdio>
#include <curses.h>

#include "input/actions.h"
#include "screen/mouse_regions.h"

// One row of a binding table. A table is an array of rows ended by
// TVL_BINDINGS_END ({-1, 0, 0}).
struct tvl_binding {
    int is_function_key;  // 0: a character; 1: a curses key or mouse code
    int key;
    int action;
};
inline constexpr tvl_binding TVL_BINDINGS_END = {-1, 0, 0};


// A widget name and its table; each box family lists its own (see
// front/box_table.h).
struct tvl_widget_bindings {
    const char *widget;
    const tvl_binding *table;
};

// --- Registration -------------------------------------------------------

// Binds a window to a widget name and table (a table given again for the
// same window and name replaces the old one). The table must outlive the
// registration.
void tvl_register_window(WINDOW *window, const char *widget, const tvl_binding *table);
// Lets each label's first capital letter choose its button even where the
// window's table binds that letter to something else. labels ends with null.
void tvl_bind_button_hotkeys(WINDOW *window, const char *widget, const char *const *labels);
// Drops every binding of the window; the window registry calls it when a
// window is destroyed.
void tvl_unbind_window(WINDOW *window);
// Drops every binding, the user's too.
void tvl_bindings_reset();

// The first upper-case letter of text, -1 when none: a label's hot key.
int tvl_first_upper(const char *text);

// --- Lookup -------------------------------------------------------------

// The action bound to the key in the window, or the key itself. *fkey tells
// on entry whether the key is a curses function key; on return it is the
// action code when a table row matched, 0 for a hot-key letter, and unchanged
// when nothing matched.
int tvl_map_key(WINDOW *window, int key, int *fkey);

// The key a row key stands for: ^H is the terminal's erase character, ^U its
// kill character, and ^? swaps with ^H when the terminal erases with ^?.
int tvl_translate_key(int key);
// The same rule for given erase and kill characters (-1 or 0: none).
int tvl_translate_key_for(int key, int erase, int kill);

// --- bindkey lines and their dump ---------------------------------------

// One bindkey definition, "widget key action" (modified in place). False
// when malformed. The first definition of a key for a widget wins.
bool tvl_bindkey_parse(char *parameters);
// Writes the bindings of a window (null: the user's) as bindkey lines, with
// rows that never match marked "overridden".
void tvl_bindings_write(FILE *stream, WINDOW *window);

// bindkey key text <-> key code. tvl_key_text writes into text (at least
// TVL_KEY_TEXT_SIZE bytes) and returns it.
inline constexpr int TVL_KEY_TEXT_SIZE = 32;
const char *tvl_key_text(int key, char *text);
// The key from its bindkey text; false when the text names no key.
bool tvl_key_parse(const char *text, int *key, int *is_function_key);

// Key-name table: "DOWN" <-> 258 and so on; null or -1 when not listed.
const char *tvl_key_name(int code);
int tvl_key_code(const char *name);

// Action names: "OK" for bindkey, "TVLK_OK" for traces; null or -1 when
// unknown.
const char *tvl_action_name(int action);
const char *tvl_action_trace_name(int action);
int tvl_action_code(const char *name);

// --- Decisions ----------------------------------------------------------

// Whether the key ends the box, and with which exit code. Also keeps the
// resize mark: after a resize only ESC and actions end a box. In a box
// without a Cancel button (has_cancel false) the Cancel action ends nothing.
bool tvl_result_key(int key, int fkey, int *exit_code, bool has_cancel = true);
// The button of the OK/Extra/Cancel/Help row that answers with this exit
// code; then key and fkey become ENTER. False when no such button is shown.
bool tvl_button_key(int exit_code, int *button, int *key, int *fkey);
// The same for boxes without a Cancel button.
bool tvl_button_key_single(int exit_code, int *button, int *key, int *fkey);
