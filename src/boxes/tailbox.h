// SPDX-License-Identifier: GPL-2.0-only
// The tail box: the end of a file, followed as the file grows. The
// background tail box draws itself, registers with the key reader's
// background callbacks and returns at once, so the boxes after it run while
// it keeps following its file (with --no-kill also after the run).
#pragma once

#include <span>

#include "input/bindings.h"

struct tvl_callback;
struct tvl_tail_obj;

// bg_task: 0 for the tail box, 1 for the background tail box.
int tavlet_tailbox(const char *title, const char *file, int height, int width, int bg_task);

// Redraws the text area from the start of the file's last lines.
void tvl_tail_repaint(tvl_tail_obj *obj);
// Repaints when the file's size differs from the last repaint's.
bool tvl_tail_check(tvl_callback *record);
// A key for the box (or -1: nothing pressed). False when the box is done;
// *result then holds its exit code.
bool tvl_tail_key(tvl_callback *record, int key, int fkey, int *result);

// The family's keys, in tailbox_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_tailbox_widgets;
extern const tvl_binding *const tvl_tailbox_bindings;
