// SPDX-License-Identifier: GPL-2.0-only
// The range box: a number chosen on a slider.
#pragma once

#include <span>

#include "input/bindings.h"

int tavlet_rangebox(const char *title, const char *text, int height, int width, int min, int max, int value);

// --- Pure pieces, exposed for tests -------------------------------------

// The slider's scale for `range` values in `usable` columns: when there are
// more values than columns, `step` values share a cell; otherwise each value
// takes `step` cells.
struct tvl_range_scale {
    int step;
    int cells;
};
tvl_range_scale tvl_range_scale_for(long long range, int usable);
// How many cells are filled for a value `offset` above the minimum.
int tvl_range_filled(tvl_range_scale scale, long long range, long long offset);
// Characters of the wider of min and max written in decimal.
int tvl_range_digits(int min, int max);
// The value after typing `digit` over position `at` (0: leftmost) of the
// value written `digits` wide; the value unchanged when the result is not
// a whole number within [min, max].
int tvl_range_type_digit(int value, int digits, int at, char digit, int min, int max);
// The value moved by `delta`, kept within [min, max].
int tvl_range_moved(int value, long long delta, int min, int max);

// The family's keys, in rangebox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_rangebox_widgets;
extern const tvl_binding *const tvl_rangebox_bindings;
