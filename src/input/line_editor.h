// SPDX-License-Identifier: GPL-2.0-only
// The line editor every one-line text field uses: one call applies a key
// or action to the string and its cursor, another draws the visible part of
// the string, scrolled sideways so that the cursor stays in view.
//
// The string is a buffer owned by the field's box, with room for
// tvl_input_limit(-1) bytes plus the terminator; it is edited in place. The
// cursor is a byte offset into it, 0 up to its length, always at the start
// of a character: moves, deletions and insertions take whole characters (in
// a UTF-8 locale a character may be several bytes). Screen columns come from
// the column table of screen/text.h: a tab reaches the next multiple of 8, a
// control character takes the two columns of its caret form, a wide
// character two.
#pragma once

struct _win_st;  // curses WINDOW

// Characters a field holds at most when --max-input is not set (or not
// positive).
inline constexpr int tvl_default_input_limit = 2048;

// The field limit L: --max-input when positive, else 2048. Returns L when
// wanted is not positive or exceeds L, else wanted.
int tvl_input_limit(int wanted);

// Applies one key to the string and *cursor. fkey: non-zero for an action
// code or curses key, zero for a character. Returns true when the key was
// used, or refused with the bell (a full field, a key a field has no use
// for); false when the caller must handle it: ESC, -1, and the actions that
// leave the field (FIELD_NEXT, FIELD_PREV, GRID_UP, GRID_DOWN, ENTER) and
// the resize key. A key of 0 returns `force`.
bool tvl_field_edit(char *string, int *cursor, int key, int fkey, bool force);
// The same for a field whose own limit is max_bytes (when positive, else
// 2048) instead of --max-input: a form field, within its buffer.
bool tvl_field_edit_within(char *string, int *cursor, int key, int fkey, bool force, int max_bytes);

// The sideways scroll of a field `width` columns wide: *first, the index of
// the first character shown, and *column, the cursor's column inside the field (the
// return value too). The first character is the smallest one that keeps the
// cursor, and the whole character under it, inside the field.
int tvl_field_scroll(const char *string, int cursor, int width, int *column, int *first);
// Only the cursor's column.
int tvl_field_column(const char *string, int cursor, int width);

// Draws the field at (row, column) of the window in `attribute`, width
// columns wide (cut to what the window has left), blanks after the text;
// puts the cursor on it and refreshes the window. A hidden field (a
// password) shows nothing, unless --insecure, which shows one "*" per
// character; with `force` the cursor is still put at the field's start.
void tvl_field_show(_win_st *window, const char *string, int cursor, int attribute, int row,
                    int column, int width, bool hidden, bool force);
