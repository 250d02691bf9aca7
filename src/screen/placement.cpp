// SPDX-License-Identifier: GPL-2.0-only
// Where boxes go on the screen and whether they fit.
#include <algorithm>

#include "base/exit.h"
#include "base/settings.h"
#include "screen/windows.h"

int tvl_screen_lines() { return LINES > 0 ? LINES : tavlet_state.screen_height; }

int tvl_screen_columns() { return COLS > 0 ? COLS : tavlet_state.screen_width; }

// A box that leaves no room for its shadow starts at the screen's edge: a
// negative position would make curses refuse the window, while the shadow
// is drawn only where it falls on the screen.
int tvl_centered_row(int screen_lines, bool shadow, int height) {
    return std::max((screen_lines - (shadow ? 1 : 0) - height) / 2, 0);
}

int tvl_centered_column(int screen_columns, bool shadow, int width) {
    return std::max((screen_columns - (shadow ? 2 : 0) - width) / 2, 0);
}

int tvl_begun_at(int begin, int screen_size, int box_size) {
    return begin >= screen_size ? std::max(screen_size - box_size, 0) : begin;
}

int tvl_begin_within(int begin, int screen_size) { return begin < 0 || begin >= screen_size ? 0 : begin; }

int tvl_begin_row() {
    return tavlet_vars.begin_set ? tvl_begin_within(tavlet_vars.begin_y, tvl_screen_lines()) : 0;
}

int tvl_begin_column() {
    return tavlet_vars.begin_set ? tvl_begin_within(tavlet_vars.begin_x, tvl_screen_columns()) : 0;
}

int tvl_center_row(int height) {
    if (tavlet_vars.begin_set) return tvl_begun_at(tavlet_vars.begin_y, tvl_screen_lines(), height);
    return tvl_centered_row(tvl_screen_lines(), tavlet_state.use_shadow, height);
}

int tvl_center_column(int width) {
    if (tavlet_vars.begin_set) return tvl_begun_at(tavlet_vars.begin_x, tvl_screen_columns(), width);
    return tvl_centered_column(tvl_screen_columns(), tavlet_state.use_shadow, width);
}

bool tvl_shadow_fits(int screen_lines, int screen_columns, int height, int width) {
    return width <= screen_columns - 2 && height < screen_lines;
}

void tvl_check_fit(int height, int width) {
    if (!tavlet_vars.size_err) return;
    const int lines = tvl_screen_lines();
    const int columns = tvl_screen_columns();
    if (width > columns || height > lines)
        tvl_fatal("Window too big. (height, width) = (%d, %d). Max allowed (%d, %d).", height,
                  width, lines, columns);
    if (tavlet_state.use_shadow && !tvl_shadow_fits(lines, columns, height, width))
        tavlet_state.use_shadow = false;
}
