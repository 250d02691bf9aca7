// SPDX-License-Identifier: GPL-2.0-only
// The curses session on the controlling terminal: which descriptors carry
// keys, screen output and the answer, and the start and end of curses.
#pragma once

#include <cstdio>

// Starts the session: keyboard and screen streams, the configuration file,
// curses, colours, and a screen filled with the screen colour. Called once,
// before the first box.
void init_tavlet(FILE *key_stream, FILE *answer_stream);
// Hook that reads the configuration file as the session starts; false for
// a bad file, which is fatal. Set at start-up by tvl_install_hooks
// (front/hooks.h); while null, no file is read.
using tvl_configuration_hook = bool (*)();
extern tvl_configuration_hook tvl_read_configuration_hook;
// Ends the curses session (the state mark is cleared first).
void tvl_end_session();
// The same without flushing standard output, for a process that ends by a
// signal and must not write what its answer stream still holds.
void tvl_end_session_unflushed();
// Ends it only when it is running.
void tvl_end_if_started();
// Hands the terminal back to the shell while curses goes on drawing (for
// the background worker): the screen brought up to date, mouse reporting
// off and the terminal in the modes the shell had.
void tvl_session_to_shell_mode();

// Opens the controlling terminal: the terminal of stderr, stdout or stdin
// (first that is one), else /dev/tty. Returns the descriptor (negative on
// failure) and a heap copy of the path in *path, which the caller frees.
int tvl_tty_open(char **path, int flags);

// Starts curses on a new terminal screen drawing to screen and reading keys
// from keys, with the terminal type from the environment; fatal
// "cannot initialize curses" when that fails, with the reason when the
// terminal database has no entry for TERM.
void tvl_start_curses(FILE *screen, FILE *keys);

// Fatal when nobody could answer: none of descriptors 0-2 is a terminal and
// the controlling terminal cannot be opened (a run from cron or a service).
// Call before curses starts, so nothing is drawn into redirected streams.
void tvl_require_terminal();

// A closed descriptor 0, 1 or 2 is opened on /dev/null, so that files the
// program opens (the terminal above all) never land there. Read-only: a
// write to a stream that was closed still fails. Call first thing.
void tvl_occupy_standard_fds();

// Keeps boxes on the normal screen: when the terminal switches to an
// alternate screen (and reports mouse keys), switch back now and stop curses
// from switching again. Nothing with --keep-tite, or for a stream that is not
// a terminal. Call right after curses starts.
void tvl_alternate_screen_rule(FILE *stream);
