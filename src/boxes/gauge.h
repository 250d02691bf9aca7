// SPDX-License-Identifier: GPL-2.0-only
// The gauge: a percentage bar fed from standard input. A script writes a
// number per line to move the bar, or a block of lines between "XXX" markers
// to replace the text (a number as the block's first line also moves the
// bar). The gauge ends when its input ends.
#pragma once

#include <span>

#include "input/bindings.h"

#include "input/callbacks.h"

struct _win_st;  // curses WINDOW

// Size of the replacement text from "XXX" blocks, terminator included.
constexpr int tvl_gauge_text_size = 1024;

struct tvl_gauge_reader;  // the gauge's buffered input, see gauge.cpp

// One gauge. The callback record comes first, so a pointer to the gauge is
// a pointer to its record; records are malloc'd and freed when dropped.
struct tvl_gauge_obj {
    tvl_callback callback;
    tvl_gauge_obj *next;  // the list of live gauges, newest first
    char *title;          // owned copy, or null
    char *prompt;         // owned copy of the given text, or prompt_buf
    char prompt_buf[tvl_gauge_text_size];
    int percent;
    int height;
    int width;
    tvl_gauge_reader *reader;  // owned; made at the first read
};

int tavlet_gauge(const char *title, const char *text, int height, int width, int percent);

// With a null gauge: a new one, sized, placed and on the live list. With an
// existing one: refilled with these texts, keeping its size and window.
tvl_gauge_obj *tvl_gauge_create(tvl_gauge_obj *gauge, const char *title, const char *text, int height,
                                int width, int percent);
// Moves the bar and repaints.
void tvl_gauge_update(tvl_gauge_obj *gauge, int percent);
// Drops a live gauge (its stream closed, its window deleted) and shows the
// cursor again.
void tvl_gauge_release(tvl_gauge_obj *gauge);

// The bar at the foot of a gauge-like box: the blanks of row height - 3 in
// the gauge colour, the percentage, and the filled part with its reverse
// video toggled (see tvl_reverse_cells). The frame around it is the
// caller's.
void tvl_gauge_bar(_win_st *window, int height, int width, int percent, int decider);
// Re-writes count cells from (y, x) with reverse video toggled: when the
// decider attribute has reverse video the cells lose it (drawn in the decider
// without reverse), otherwise they gain it.
void tvl_reverse_cells(_win_st *window, int y, int x, int count, int decider);

// --- Pure pieces, exposed for tests -------------------------------------

// How many of `cells` a percentage fills; percentages outside 0..100 count
// as 0 or 100.
int tvl_gauge_filled(int percent, int cells);
// Whether an input line is a percentage: a non-negative base-10 number
// followed by the end or white space (so an empty line is 0).
bool tvl_gauge_is_number(const char *line, int *value);
// Handles every line of input already there (for at most
// tvl_gauge_drain_ms), in order, then repaints once: the last percentage
// and the last whole "XXX" block win. Never waits for input. Returns 1
// while the gauge goes on, 0 when its input has ended (its record is then
// dropped).
int tvl_gauge_input(tvl_gauge_obj *gauge);
constexpr int tvl_gauge_drain_ms = 50;

// The family's widget names for bindkey lines, in gauge_keys.cpp (none:
// its box reads no keys of its own), which its entry in the box table lists.
extern const std::span<const tvl_widget_bindings> tvl_gauge_widgets;
