// SPDX-License-Identifier: GPL-2.0-only
// The trace's picture of a box window: one text row per window row.
#include "screen/trace_window.h"

#include <cstring>
#include <curses.h>

#include "base/settings.h"
#include "base/trace.h"
#include "screen/lines.h"
#include "screen/text.h"
#include "screen/window_registry.h"

namespace {

// The box window a (sub-)window belongs to: the one whose parent is the
// whole screen.
WINDOW *box_window_of(WINDOW *window) {
    for (;;) {
        WINDOW *parent = tvl_subwindow_parent(window);
        if (parent == nullptr) parent = wgetparent(window);
        if (parent == nullptr || parent == stdscr) return window;
        window = parent;
    }
}

// Line-drawing characters become their ASCII stand-ins; anything curses
// would not show as one character becomes '.'.
char cell_text(chtype cell) {
    const char line = tvl_line_ascii(cell);
    if (line != '\0') return line;
    const char *shown = unctrl(cell & A_CHARTEXT);
    return shown != nullptr && strlen(shown) == 1 ? shown[0] : '.';
}

// A cell of the window. In a UTF-8 locale the cell may hold a character
// that is no byte: a Unicode line becomes its ASCII stand-in, any other
// character that is no ASCII a '.', so the dump keeps one byte a cell.
char window_cell(WINDOW *box, int row, int column) {
#if TAVLET_WIDE_CURSES
    if (tvl_text_utf8()) {
        cchar_t cell;
        wchar_t codes[CCHARW_MAX + 1] = {};
        attr_t attributes;
        short pair;
        if (mvwin_wch(box, row, column, &cell) == OK &&
            getcchar(&cell, codes, &attributes, &pair, nullptr) != ERR && codes[0] >= 0x80) {
            const char line = tvl_line_ascii_unicode(static_cast<char32_t>(codes[0]));
            return line != '\0' ? line : '.';
        }
    }
#endif
    return cell_text(mvwinch(box, row, column));
}

}  // namespace

void tvl_trace_win(WINDOW *window) {
    FILE *out = tavlet_state.trace_output;
    if (out == nullptr || window == nullptr) return;
    WINDOW *box = box_window_of(window);
    int rows, columns, top, left, cursor_y, cursor_x;
    getmaxyx(box, rows, columns);
    getbegyx(box, top, left);
    getyx(box, cursor_y, cursor_x);
    fprintf(out, "window %dx%d at %d,%d\n", rows, columns, top, left);
    for (int row = 0; row < rows; ++row) {
        fprintf(out, "%3d:", row);
        for (int column = 0; column < columns; ++column)
            fputc(window_cell(box, row, column), out);
        fputc('\n', out);
    }
    wmove(box, cursor_y, cursor_x);
    fflush(out);
}
