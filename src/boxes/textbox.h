// SPDX-License-Identifier: GPL-2.0-only
// The text box: a file shown for reading, with paging and search.
#pragma once

#include <span>

#include "input/bindings.h"

int tavlet_textbox(const char *title, const char *file, int height, int width);

// The family's keys, in textbox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_textbox_widgets;
extern const tvl_binding *const tvl_textbox_bindings;
extern const tvl_binding *const tvl_searchbox_bindings;
