// SPDX-License-Identifier: GPL-2.0-only
// Ending by a signal the way a script can tell apart from an answer: the
// terminal is restored as on a normal exit, nothing more is written to the
// answer stream, and the process then ends by that same signal, so the shell
// sees 128 + its number ("set -e" stops, "trap" runs).
#pragma once

// Catches every signal whose default action ends the process and that comes
// from outside (hang-up, Ctrl-C, termination, a closed pipe, alarms, the user
// signals and the like), except those the caller set to be ignored. Call
// before curses starts, so that curses leaves them to us.
void tvl_catch_ending_signals();
