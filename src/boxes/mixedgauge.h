// SPDX-License-Identifier: GPL-2.0-only
// The mixed gauge: a list of statuses over an overall bar, drawn once. A
// script shows progress by calling it again with new values.
#pragma once

#include <span>

#include "input/bindings.h"

// pairs: item_count (name, status) pairs.
int tavlet_mixedgauge(const char *title, const char *text, int height, int width, int percent, int item_count,
                      char **pairs);

// --- Pure pieces, exposed for tests -------------------------------------

// What an item's status shows.
enum class tvl_status_kind { hidden, word, percent };
struct tvl_item_status {
    tvl_status_kind kind;
    const char *text;  // word: the word to show; percent: the number after "-"
};
tvl_item_status tvl_mixedgauge_status(const char *status);
// What a percentage status shows: the number after the "-" right-aligned in
// three columns and a percent sign. The caller frees it.
char *tvl_mixedgauge_percent_text(const char *number);
// How many of the 13 cells of an item's bar a percentage text fills.
int tvl_mixedgauge_cells(const char *percent_text);

// The family's widget names for bindkey lines, in mixedgauge_keys.cpp (none:
// its box reads no keys of its own), which its entry in the box table lists.
extern const std::span<const tvl_widget_bindings> tvl_mixedgauge_widgets;
