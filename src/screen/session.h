// The curses session on the controlling terminal.
#pragma once

#include <cstdio>

// Starts the session: keyboard and screen streams, curses, colours.
void init_tavlet(FILE *key_stream, FILE *answer_stream);
// Ends the curses session (the state mark is cleared first).
void tvl_end_session();
// Ends it only when it is running.
void tvl_end_if_started();
