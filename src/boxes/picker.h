// SPDX-License-Identifier: GPL-2.0-only
// What the calendar and the time box share: a box of small framed fields
// over the OK/Extra/Cancel/Help row. The focus runs through the fields
// (-3, -2, -1) and then the buttons (0 and up).
#pragma once

#include <curses.h>

#include "base/result.h"
#include "boxes/box_loop.h"
#include "input/bindings.h"

// The focus of the first field; Tab from the last button comes back to it.
inline constexpr int tvl_picker_first_field = -3;

// Counts the box's answer.
void tvl_picker_begin();

// The parts of the answers of these boxes and of the edit box stand one a
// line: the --last-key goes on a line of its own.
inline constexpr tvl_separator_rule tvl_picker_separator = tvl_separator_rule::by_line;

// The box window of a size already checked: centred, bound to the widget's
// table and the button hot keys, framed with the button rule, the title,
// the --hline text when help_line is set (a box whose scroll arrows draw it
// says no) and the wrapped text.
WINDOW *tvl_picker_open(const char *widget, const tvl_binding *bindings, const char **labels,
                        const char *title, const char *text, int height, int width, bool help_line);

// A frame one cell around a field sub-window, in the menu box colours.
void tvl_picker_field_frame(WINDOW *parent, WINDOW *field);

// The button row with the focused button selected (button 0 while a field
// has the focus), then the cursor back in the focused field.
void tvl_picker_buttons(WINDOW *window, const char **labels, int height, int width, int focus,
                        WINDOW *focused_field);

// Keys both boxes treat alike, after the shared loop's result keys: the
// buttons' hot keys and clicks, Tab and back-tab, Enter, Space and LEAVE.
// Returns true when the key was one of them; *result then says whether the
// box ends.
bool tvl_picker_key(const char **labels, const tvl_box_key &key, int *focus, tvl_box_result *result);

// The answer (none when the box failed), --last-key on a line of its own,
// the window gone (unless --keep-window) and the regions dropped.
void tvl_picker_end(const char *answer, tvl_box_window &window);
