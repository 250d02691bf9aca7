// SPDX-License-Identifier: GPL-2.0-only
// The message box, the info box and the yes/no box.
#pragma once

#include <span>

#include "input/bindings.h"

// pause 1: a message box with its buttons; 0: an info box, which returns at
// once and leaves its text on the screen.
int tvl_msgbox(const char *title, const char *text, int height, int width, int pause);
int tvl_yesno(const char *title, const char *text, int height, int width);

// The family's keys, in msgbox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_msgbox_widgets;
extern const tvl_binding *const tvl_msgbox_bindings;
extern const tvl_binding *const tvl_yesno_bindings;
