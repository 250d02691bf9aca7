// SPDX-License-Identifier: GPL-2.0-only
// Shell commands with a pipe to or from them.
#pragma once

#include <cstdio>

// Runs command through "sh -c" in a child. Mode "r": the stream reads the
// child's standard output and standard error; mode "w": it writes the child's
// standard input. Null when the mode is neither or the pipe or fork fails.
FILE *tvl_popen(const char *command, const char *mode);

// Closes a stream of tvl_popen. With wait_for_child it waits for the child
// to end and returns its wait status; otherwise a child still running is
// collected at a later call once it has ended, and -1 is returned. -1 also
// for a stream tvl_popen did not open (it is closed all the same).
int tvl_pclose(FILE *stream, bool wait_for_child);
