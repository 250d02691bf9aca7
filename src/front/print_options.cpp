#include "front/print_options.h"

#include <cstdio>
#include <curses.h>

#include "front/settings.h"

void tvl_print_maxsize() {
    int rows = LINES > 0 ? LINES : tavlet_state.screen_height;
    int columns = COLS > 0 ? COLS : tavlet_state.screen_width;
    int shadow = tavlet_state.use_shadow ? 1 : 0;
    fflush(tavlet_state.output);
    fprintf(tavlet_state.output, "MaxSize: %d, %d\n", rows - shadow, columns - 2 * shadow);
}

int tvl_print_text(int argc, char **argv, int index, bool print, bool text_only, bool *ended) {
    (void)argv;
    (void)print;
    (void)text_only;
    if (index + 3 >= argc) *ended = true;
    return 3;
}
