// SPDX-License-Identifier: GPL-2.0-only
// The time box: hours, minutes and seconds.
#pragma once

#include <span>

#include "input/bindings.h"

int tvl_timebox(const char *title, const char *text, int height, int width, int hour, int minute, int second);

// The family's keys, in timebox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_timebox_widgets;
extern const tvl_binding *const tvl_timebox_bindings;
