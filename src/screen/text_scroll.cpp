// SPDX-License-Identifier: GPL-2.0-only
// Long prompts shown as a scrollable region.
#include <algorithm>
#include <cstdio>
#include <curses.h>

#include "screen/colors.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// "NN%" at the right of the row under the text, the rest of its four
// columns redrawn as line so a shorter number leaves no digits behind.
void show_percentage(WINDOW *window, int row, int width, int percent) {
    percent = std::clamp(percent, 0, 100);
    const int column = width - 6;
    char shown[8];
    snprintf(shown, sizeof shown, "%d%%", percent);
    wattrset(window, tvl_attr(TVL_POSITION_INDICATOR));
    mvwaddstr(window, row, column, shown);
    wattrset(window, tvl_attr(TVL_BORDER));
    for (int x = getcurx(window); x < column + 4; ++x) tvl_put_line(window, ACS_HLINE);
}

int unpaged(WINDOW *window, const char *text, int height, int width) {
    wattrset(window, tvl_attr(TVL_TAVLET));
    tvl_text_wrap_simple(window, text, height + 4, width);
    return 0;
}

// Lays the whole text out off screen and copies the visible rows; stores
// the largest useful offset. False when the off-screen window cannot be made.
bool paged(WINDOW *window, const char *text, int offset, int height, int width, int *last) {
    const int pad_rows = std::max(tvl_screen_lines(), tvl_text_columns(text));
    WINDOW *pad = pad_rows > 0 && width > 0 ? newpad(pad_rows, width) : nullptr;
    if (pad == nullptr) return false;
    wbkgd(pad, static_cast<chtype>(tvl_attr(TVL_TAVLET)) | ' ');
    wattrset(pad, tvl_attr(TVL_TAVLET));
    int last_row, widest;
    tvl_text_wrap(pad, text, pad_rows, width, &last_row, &widest);

    // Only what exists on both sides can be copied.
    const int first = std::max(offset, 0) + 1;
    const int bottom = std::min({height, getmaxy(window) - 1, pad_rows - first});
    const int right = std::min(width - 2, getmaxx(window) - 1);
    if (bottom >= 1 && right >= 1) copywin(pad, window, first, 1, 1, 1, bottom, right, FALSE);
    delwin(pad);

    if (last_row > 0 && width - 2 > 4) {
        int percent = static_cast<int>((offset + height) * 100.0 / last_row);
        if (percent <= 99 || offset != 0) show_percentage(window, height + 1, width, percent);
    }
    *last = last_row - height;
    return true;
}

}  // namespace

int tvl_text_scrolled(WINDOW *window, const char *text, int offset, int height, int width,
                      bool paging) {
    if (window == nullptr) return 0;
    int cursor_y, cursor_x;
    getyx(window, cursor_y, cursor_x);
    const int attribute = getattrs(window);
    int last = 0;
    if (!paging || !paged(window, text, offset, height, width, &last))
        last = unpaged(window, text, height, width);
    wattrset(window, attribute);
    wmove(window, cursor_y, cursor_x);
    return last;
}
