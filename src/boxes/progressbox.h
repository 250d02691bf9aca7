// The progress, program and command boxes: the lines of a stream, shown as
// they arrive.
#pragma once

#include <cstdio>

// pause 1: the box waits with an OK button when the stream ends.
int tvl_progressbox(const char *title, const char *text, int height, int width, int pause, FILE *stream);
// The command box: the output of a shell command.
int tavlet_prgbox(const char *title, const char *text, const char *command, int height, int width, int pause);

// Runs command through "sh -c" in a child. Mode "r": the stream reads the
// child's standard output and standard error; mode "w": it writes the child's
// standard input. Null when the mode is neither or the pipe or fork fails.
// Closing the stream does not wait for the child.
FILE *tvl_popen(const char *command, const char *mode);
