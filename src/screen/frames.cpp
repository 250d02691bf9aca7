// SPDX-License-Identifier: GPL-2.0-only
// Frames, titles, the button rule, the back title and fills.
#include <algorithm>
#include <curses.h>

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/mouse_regions.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

void put_line(WINDOW *window, chtype ch, int attribute) {
    tvl_put_line(window, ch | static_cast<chtype>(attribute));
}

void put_blanks(WINDOW *window, int count, int attribute) {
    for (int i = 0; i < count; ++i) waddch(window, ' ' | static_cast<chtype>(attribute));
}

// Blanks up to the end of the cursor's row at most, so nothing wraps.
void put_blanks_clipped(WINDOW *window, int count, int attribute) {
    put_blanks(window, std::min(count, getmaxx(window) - getcurx(window)), attribute);
}

}  // namespace

void tvl_frame(WINDOW *window, int y, int x, int height, int width, int box, int border) {
    tvl_frame_ex(window, y, x, height, width, box, border, box);
}

// The top and left edges and the lower left corner take border, the right edge and the rest of the
// bottom border2. A frame one row high is drawn as a top edge, since top is tested first.
void tvl_frame_ex(WINDOW *window, int y, int x, int height, int width, int box, int border,
                  int border2) {
    const int saved = getattrs(window);
    // Curses merges the window's own attributes into each character added, so they are cleared and
    // the cells get just those passed in.
    wattrset(window, A_NORMAL);
    for (int row = 0; row < height; ++row) {
        wmove(window, y + row, x);
        const bool top = row == 0;
        const bool bottom = !top && row == height - 1;
        for (int column = 0; column < width; ++column) {
            const bool left = column == 0;
            const bool right = column == width - 1;
            if (top) {
                if (left) put_line(window, ACS_ULCORNER, border);
                else if (right) put_line(window, ACS_URCORNER, border2);
                else put_line(window, ACS_HLINE, border);
            } else if (bottom) {
                if (left) put_line(window, ACS_LLCORNER, border);
                else if (right) put_line(window, ACS_LRCORNER, border2);
                else put_line(window, ACS_HLINE, border2);
            } else {
                if (left) put_line(window, ACS_VLINE, border);
                else if (right) put_line(window, ACS_VLINE, border2);
                else put_blanks(window, 1, box);
            }
        }
    }
    wattrset(window, saved);
}

// A title of 10 columns in a window of 40 starts at (40 - 10) / 2 - 1 = 14; one wider than the
// window starts at 0.
int tvl_title_column(int window_width, int title_width) {
    return std::max(0, (window_width - title_width) / 2 - 1);
}

void tvl_frame_title(WINDOW *window, const char *title) {
    if (title == nullptr || *title == '\0') return;
    const int width = getmaxx(window);
    const int column = tvl_title_column(width, tvl_visible_columns(title));
    const int saved = getattrs(window);
    int attribute = tvl_attr(TVL_TITLE);
    wattrset(window, attribute);
    wmove(window, 0, column);
    tvl_text_put(window, title, width - column, &attribute);
    wattrset(window, saved);
}

// Draws over a finished frame: the rule goes on the third row from the bottom, and the row below
// it is blanked from column 1 to width - 2, which spares the frame's sides. The window needs at
// least three rows.
void tvl_button_rule_ex(WINDOW *window, int left, int right, int inside) {
    int height, width;
    getmaxyx(window, height, width);
    const int saved = getattrs(window);
    wattrset(window, A_NORMAL);
    wmove(window, height - 3, 0);
    put_line(window, ACS_LTEE, left);
    for (int i = 0; i < width - 2; ++i) put_line(window, ACS_HLINE, left);
    put_line(window, ACS_RTEE, right);
    wmove(window, height - 2, 1);
    put_blanks(window, width - 2, inside);
    wattrset(window, saved);
}

void tvl_show_backtitle() {
    const char *text = tavlet_vars.backtitle;
    if (text == nullptr) return;
    const int columns = getmaxx(stdscr);
    int attribute = tvl_attr(TVL_SCREEN);
    const int text_width = tvl_visible_columns(text);
    const int saved = getattrs(stdscr);
    wattrset(stdscr, attribute);
    wmove(stdscr, 0, 1);
    tvl_text_put(stdscr, text, columns - 2, &attribute);
    attribute = tvl_attr(TVL_SCREEN);
    // The text starts in column 1, so the count is one too many and gets clipped: after 10 columns
    // of text on an 80-column screen, 70 blanks are asked for at column 11 and 69 written.
    if (text_width < columns) put_blanks_clipped(stdscr, columns - text_width, attribute);
    wattrset(stdscr, A_NORMAL);
    wmove(stdscr, 1, 1);
    for (int i = 0; i < columns - 2; ++i) put_line(stdscr, ACS_HLINE, attribute);
    wattrset(stdscr, saved);
    wnoutrefresh(stdscr);
}

// Leaves the attribute set on the window; the frame and title functions put the old one back.
void tvl_fill(WINDOW *window, int rows, int columns, int attribute) {
    wattrset(window, attribute);
    rows = std::min(rows, getmaxy(window));
    columns = std::min(columns, getmaxx(window));
    for (int row = 0; row < rows; ++row) {
        wmove(window, row, 0);
        for (int column = 0; column < columns; ++column) waddch(window, ' ');
    }
    // Marks all lines as changed, so the next refresh copies the whole window even where its cells
    // stayed the same.
    touchwin(window);
}

void tvl_fill_screen() { tvl_fill(stdscr, getmaxy(stdscr), getmaxx(stdscr), tvl_attr(TVL_SCREEN)); }

// The rule and the title overwrite parts of the frame, so it comes first. The rule measures the
// window itself, so height and width must be the window's own size for the two to meet.
void tvl_box_frame(WINDOW *window, int height, int width, const char *title) {
    tvl_frame_ex(window, 0, 0, height, width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_button_rule_ex(window, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2), tvl_attr(TVL_TAVLET));
    tvl_frame_title(window, title);
}

void tvl_reset_screen(WINDOW *window) {
    tvl_fill_screen();
    // Queued so the destroy's screen update paints the cleared screen too.
    wnoutrefresh(stdscr);
    tvl_show_backtitle();
    tvl_window_close(window);
    // Regions left behind would go on answering clicks for the closed box.
    tvl_mouse_clear();
}
