// SPDX-License-Identifier: GPL-2.0-only
// The button row at the bottom of every interactive box: label lists, the
// exit code of each button, hot keys, widths, placement and drawing.
#pragma once

#include <curses.h>

// Label lists, null-terminated. Each builder fills its own static array, so
// a box builds its list once and keeps the pointer.
const char **tvl_ok_label();   // OK, Extra, Help
const char **tvl_ok_labels();  // OK, Extra, Cancel, Help
const char **tvl_exit_label(); // EXIT, Help (or OK, Extra, Help with --extra-button)
const char **tvl_yes_labels(); // Yes, Extra, No, Help

// Exit code of a button index, -1 when no button has it. The exit row's
// codes are those of every OK row without Cancel (tvl_ok_label's too).
int tvl_ok_buttoncode(int button);
int tvl_exit_buttoncode(int button);
int tvl_yes_buttoncode(int button);
// The index selected first (--default-button, --defaultno) in the OK row,
// with its Cancel button or without.
int tvl_default_button(bool has_cancel = true);

// Stepping through a row whose focus also visits parts ahead of the
// buttons (a box's lists), numbered from `first` up to -1: past the last
// button the focus goes to `first`, back from `first` to the last button.
// With `first` 0 the row wraps.
int tvl_next_button(const char **labels, int button, int first);
int tvl_prev_button(const char **labels, int button, int first);
int tvl_next_ok_button(int button, int first);
int tvl_prev_ok_button(int button, int first);

// Hot keys: each label's first capital letter not taken by an earlier one,
// 0 when none. One element more than labels, zero-filled; caller frees.
int *tvl_button_hotkeys(const char **labels);
// The button whose hot key is the last key read, -2 when none.
int tvl_char_to_button(const char **labels);
// A list item's hot key: the key matches the text's first character.
bool tvl_match_char(int key, const char *text);

int tvl_label_count(const char **labels);
// The width every label is padded to.
int tvl_button_unit(const char **labels);
// Raises *width to what the buttons need, at most the screen width.
void tvl_button_layout(const char **labels, int *width);

// Where n buttons of `unit` columns go within limit columns from column:
// the first button's column and the distance between starts.
struct tvl_button_step {
    int first;
    int step;
};
tvl_button_step tvl_button_x_step(int count, int unit, int column, int limit);
// The label padded to unit columns (blanks split around it, the odd one
// after).
void tvl_pad_label(char *out, const char *label, int unit);

// The button row of a box of height x width: the rule above it, a click
// region centred on the row that answers OK (code tvl_button_row_click, which
// no button has), and the buttons.
constexpr int tvl_button_row_click = 10;
void tvl_draw_button_row(WINDOW *window, int height, int width, const char **labels, int selected);

// Draws the row; a selected index that matches no button draws all of them
// inactive, a negative one selects button 0.
void tvl_draw_buttons(WINDOW *window, int row, int column, const char **labels, int selected,
                      bool vertical, int limit);
