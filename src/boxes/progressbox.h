// The progress, program and command boxes: the lines of a stream, shown as
// they arrive.
#pragma once

#include <cstdio>

// pause 1: the box waits with an OK button when the stream ends.
int tvl_progressbox(const char *title, const char *text, int height, int width, int pause, FILE *stream);
// The command box: the output of a shell command.
int tavlet_prgbox(const char *title, const char *text, const char *command, int height, int width, int pause);

