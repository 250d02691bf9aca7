// SPDX-License-Identifier: GPL-2.0-only
// The pause box: a text and a countdown.
#pragma once

#include <span>

#include "input/bindings.h"

int tvl_pause(const char *title, const char *text, int height, int width, int seconds);

// The family's keys, in pause_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_pause_widgets;
extern const tvl_binding *const tvl_pause_bindings;
