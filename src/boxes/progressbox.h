// The progress, program and command boxes: the lines of a stream, shown as
// they arrive.
#pragma once

#include <cstdio>

// pause 1: the box waits with an OK button when the stream ends.
int tvl_progressbox(const char *title, const char *text, int height, int width, int pause, FILE *stream);
// The command box: the output of a shell command.
int tavlet_prgbox(const char *title, const char *text, const char *command, int height, int width, int pause);

// The family's registration, in progressbox_entry.cpp: the box table lists the
// descriptor, and the box's windows register these binding tables.
struct tvl_binding;
struct tvl_box_family;
extern const tvl_box_family tvl_progressbox_family;
extern const tvl_binding *const tvl_progressbox_bindings;
