// SPDX-License-Identifier: GPL-2.0-only
// The progress, program and command boxes: the lines of a stream, shown as
// they arrive.
#pragma once

#include <span>

#include "input/bindings.h"

#include <cstdio>

// pause 1: the box waits with an OK button when the stream ends.
int tvl_progressbox(const char *title, const char *text, int height, int width, int pause, FILE *stream);
// The command box: the output of a shell command.
int tavlet_prgbox(const char *title, const char *text, const char *command, int height, int width, int pause);

// The family's keys, in progressbox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_progressbox_widgets;
extern const tvl_binding *const tvl_progressbox_bindings;
