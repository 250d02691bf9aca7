// SPDX-License-Identifier: GPL-2.0-only
// The input box and the password box: one line of text to edit.
#pragma once

#include <span>

#include "input/bindings.h"

// init: the text the field starts with, or null. password: the field is
// hidden.
int tvl_inputbox(const char *title, const char *prompt, int height, int width, const char *init,
                 int password);

// The family's keys, in inputbox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_inputbox_widgets;
extern const tvl_binding *const tvl_inputbox_bindings;
extern const tvl_binding *const tvl_inputbox2_bindings;
