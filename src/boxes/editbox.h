// SPDX-License-Identifier: GPL-2.0-only
// The edit box: a small text file loaded as a list of lines and edited as a
// multi-line text over the OK/Extra/Cancel/Help row. With OK the whole
// edited text is the answer, every line followed by a newline (or the
// --output-separator text); the file itself is never written.
#pragma once

#include <span>

#include "input/bindings.h"

#include <cstddef>

// Loads the file and runs the box on its lines. A path that is not a
// regular file, a file that cannot be read and a file too large to hold
// are fatal.
int tavlet_editbox(const char *title, const char *file, int height, int width);

// The box on a line list already built: *list is an array of heap strings
// (no newlines) ended by a null entry, *size its allocated entries. The box
// edits the list in place and may reallocate it; the caller frees it.
int tvl_editbox(const char *title, char ***list, int *size, int height, int width);

// --- The line list, apart from the screen --------------------------------

// Grows the list when its allocated size is below `needed` entries: to
// (needed | 31) + 3 entries, the new ones null. Fatal "File too large" when
// that cannot be allocated.
void tvl_lines_grow(char ***list, int *size, int needed);

// Splits a text of `length` bytes into a new line list (*list and *size
// set). The buffer must have room for length + 2 bytes: a last line without
// its newline gets one, and the newlines become terminators. Nothing to
// split gives one empty line. Returns the number of lines.
int tvl_lines_split_text(char *buffer, size_t length, char ***list, int *size);

// Frees every line and the list.
void tvl_lines_free(char **list);

// Lines before the null entry.
int tvl_lines_count(char *const *list);

// Moves the current line to `target` among `count` lines shown `page` at
// a time, scrolling the view (*base_row, the first line shown) when the
// target lies outside it. Returns true when the view moved; *refused (when
// given) is set when there was nowhere to go (the caller rings the bell).
bool tvl_lines_scroll(int page, int count, int *base_row, int *cur_row, int target, bool *refused);

// The byte offset in the line of the character whose screen columns hold
// `column`; the line's end for a column exactly at its width, and its start
// for a column beyond it (or an empty line).
int tvl_lines_col_offset(const char *line, int column);

// ENTER at byte offset `at` of line `row`: the text after it becomes a new
// line after that one (the list grows as needed). Returns the new count.
int tvl_lines_split_at(char ***list, int *size, int count, int row, int at);

// DELETE_LEFT at the start of line `row` (not the first): the line is
// appended to the one before it and removed. Refused (false, nothing
// changed) when the joined line would hold more than max_len characters,
// so that no text is lost. *joined_at gets the previous line's old length,
// where the cursor goes.
bool tvl_lines_join(char **list, int count, int row, int max_len, int *joined_at);

// The family's keys, in editbox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_editbox_widgets;
extern const tvl_binding *const tvl_editbox_bindings;
extern const tvl_binding *const tvl_editbox2_bindings;
