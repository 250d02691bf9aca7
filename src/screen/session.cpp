#include "screen/session.h"

#include <curses.h>

#include "front/settings.h"

// The session start comes with the screen core; until then a box loop that
// needs the terminal starts plain curses so usage errors can be shown.
void init_tavlet(FILE *key_stream, FILE *answer_stream) {
    (void)key_stream;
    tavlet_state.output = answer_stream;
    initscr();
    tavlet_state.screen_initialized = true;
}

void tvl_end_session() {
    tavlet_state.screen_initialized = false;
    endwin();
    fflush(stdout);
}

void tvl_end_if_started() {
    if (tavlet_state.screen_initialized) tvl_end_session();
}
