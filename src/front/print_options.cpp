// SPDX-License-Identifier: GPL-2.0-only
#include "front/print_options.h"

#include <cstdio>
#include <cstdlib>
#include <curses.h>

#include "base/numbers.h"
#include "base/settings.h"
#include "base/strings.h"
#include "front/usage_error.h"
#include "screen/session.h"
#include "screen/sizing.h"
#include "screen/text.h"

namespace {

// Before curses runs the screen size comes from the keyboard's terminal.
void measure_when_curses_is_not_up() {
    if (LINES > 0 && COLS > 0) return;
    FILE *input = tavlet_state.input != nullptr ? tavlet_state.input : stdin;
    tvl_tty_size(fileno(input), &tavlet_state.screen_height, &tavlet_state.screen_width);
}

int decimal_word(char **argv, int index) {
    int value;
    if (!tvl_parse_int(argv[index], 10, &value))
        raise_usage_error("Expected a number for token %d of %.20s", index, argv[0]);
    return value;
}

}  // namespace

void tvl_print_maxsize() {
    measure_when_curses_is_not_up();
    int rows = LINES > 0 ? LINES : tavlet_state.screen_height;
    int columns = COLS > 0 ? COLS : tavlet_state.screen_width;
    int shadow = tavlet_state.use_shadow ? 1 : 0;
    fflush(tavlet_state.output);
    // The shadow costs one row and two columns, so a screen of 24 rows and 80 columns gives
    // "MaxSize: 23, 78".
    fprintf(tavlet_state.output, "MaxSize: %d, %d\n", rows - shadow, columns - 2 * shadow);
}

int tvl_print_text(int argc, char **argv, int index, bool print, bool text_only, bool *ended) {
    if (index + 3 >= argc) raise_usage_error("Expected <text> <height> <width> for %.20s", argv[index]);
    if (!print) return 3;
    measure_when_curses_is_not_up();
    if (index + 4 == argc) {
        *ended = true;
        tvl_end_if_started();
    }
    int height = decimal_word(argv, index + 2);
    int width = decimal_word(argv, index + 3);
    char *text = tvl_strclone(argv[index + 1]);
    tvl_text_clean(text);
    tvl_auto_size(tavlet_vars.title, text, &height, &width, 0, 0);
    if (text_only) {
        int rows = 0;
        int widest = 0;
        tvl_text_print_only(text, height, width, &rows, &widest);
    } else {
        fprintf(tavlet_state.output, "%d %d\n", tavlet_state.text_height, tavlet_state.text_width);
    }
    free(text);
    return 3;
}
