// SPDX-License-Identifier: GPL-2.0-only
// A real curses session for drawing tests: a known terminal type, output
// thrown away, and the terminal description's own size (24 x 80). Also
// resets the settings records and the colour table around each test.
#pragma once

#include <cstdio>
#include <curses.h>
#include <string>

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/windows.h"

class curses_screen {
public:
    explicit curses_screen(const char *term) {
        tavlet_vars = {};
        tavlet_state = {};
        for (int i = 0; i < TVL_COLOR_COUNT; ++i) saved_colors_[i] = tvl_color_table[i];
        out_ = fopen("/dev/null", "w");
        in_ = fopen("/dev/null", "r");
        use_env(FALSE);  // the size from the description, not the caller's terminal
        screen_ = newterm(term, out_, in_);
    }
    ~curses_screen() {
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
        }
        use_env(TRUE);
        fclose(out_);
        fclose(in_);
        for (int i = 0; i < TVL_COLOR_COUNT; ++i) tvl_color_table[i] = saved_colors_[i];
        tavlet_vars = {};
        tavlet_state = {};
    }
    curses_screen(const curses_screen &) = delete;
    curses_screen &operator=(const curses_screen &) = delete;

    bool started() const { return screen_ != nullptr; }

private:
    FILE *out_;
    FILE *in_;
    SCREEN *screen_;
    tvl_color_entry saved_colors_[TVL_COLOR_COUNT];
};

// The video and colour bits of a cell, without its character or the
// alternate-character-set flag.
inline int cell_attribute(WINDOW *window, int y, int x) {
    return static_cast<int>(mvwinch(window, y, x) & A_ATTRIBUTES & ~A_ALTCHARSET);
}

// One row of a window as text, line-drawing cells as their ASCII stand-ins.
inline std::string row_text(WINDOW *window, int y) {
    std::string text;
    for (int x = 0; x < getmaxx(window); ++x) {
        const chtype cell = mvwinch(window, y, x);
        const char line = tvl_line_ascii(cell);
        text += line != '\0' ? line : static_cast<char>(cell & A_CHARTEXT);
    }
    return text;
}
