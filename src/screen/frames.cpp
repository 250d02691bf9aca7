// SPDX-License-Identifier: GPL-2.0-only
// Frames, titles, the button rule, the back title, fills and the characters
// lines are drawn with.
#include <algorithm>
#include <curses.h>

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/mouse_regions.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Line-drawing characters by their alternate-character-set key, with the
// ASCII stand-ins used by --ascii-lines and in trace dumps, and the Unicode
// characters drawn in a UTF-8 locale. The block of the scroll bar has no
// stand-in: --ascii-lines leaves it as curses draws it.
struct line_glyph {
    unsigned char key;
    char ascii;
    char32_t unicode;
};

constexpr line_glyph line_glyphs[] = {
    {'l', '+', U'\u250C'}, {'k', '+', U'\u2510'}, {'m', '+', U'\u2514'}, {'j', '+', U'\u2518'},
    {'t', '+', U'\u251C'}, {'u', '+', U'\u2524'}, {'q', '-', U'\u2500'}, {'x', '|', U'\u2502'},
    {'-', '^', U'\u2191'}, {'.', 'v', U'\u2193'}, {'0', '\0', U'\u2588'},
};

constexpr chtype glyph_bits = A_CHARTEXT | A_ALTCHARSET;

// The glyph a character draws, or null. The curses table is empty until a
// session starts, so nothing matches before then.
const line_glyph *find_glyph(chtype ch) {
    for (const auto &glyph : line_glyphs) {
        const chtype drawn = NCURSES_ACS(glyph.key) & glyph_bits;
        if (drawn != 0 && (ch & glyph_bits) == drawn) return &glyph;
    }
    return nullptr;
}

// How lines reach the terminal. In a single-byte locale through the
// terminal's line-drawing set, as curses sends it. In a UTF-8 locale as the
// Unicode line characters when the terminal has line drawing at all (the
// terminal's own switch is not used: many terminals ignore it while they
// decode UTF-8), and as the ASCII stand-ins when it has none. Decided once
// the session has a terminal.
enum class line_mode { curses, unicode, ascii };

line_mode current_line_mode() {
#if TAVLET_WIDE_CURSES
    static int decided = -1;
    if (decided < 0) {
        if (stdscr == nullptr) return line_mode::curses;
        char *pairs = tigetstr("acsc");
        const bool has_lines = pairs != nullptr && pairs != reinterpret_cast<char *>(-1) && *pairs != '\0';
        decided = static_cast<int>(!tvl_text_utf8() ? line_mode::curses
                                   : has_lines      ? line_mode::unicode
                                                    : line_mode::ascii);
    }
    return static_cast<line_mode>(decided);
#else
    return line_mode::curses;
#endif
}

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

chtype tvl_line_char(chtype ch) {
    if (!tavlet_vars.ascii_lines && !tavlet_vars.no_lines) return ch;
    const line_glyph *glyph = find_glyph(ch);
    if (glyph == nullptr || glyph->ascii == '\0') return ch;
    const chtype other_attributes = ch & A_ATTRIBUTES & ~A_ALTCHARSET;
    const chtype drawn = tavlet_vars.ascii_lines ? static_cast<unsigned char>(glyph->ascii) : ' ';
    return drawn | other_attributes;
}

char tvl_line_ascii(chtype cell) {
    const line_glyph *glyph = find_glyph(cell);
    return glyph != nullptr ? glyph->ascii : '\0';
}

char tvl_line_ascii_unicode(char32_t code) {
    for (const auto &glyph : line_glyphs)
        if (glyph.unicode == code) return glyph.ascii;
    return '\0';
}

int tvl_put_line(WINDOW *window, chtype ch) {
    const chtype drawn = tvl_line_char(ch);
    const line_glyph *glyph = (drawn & A_ALTCHARSET) != 0 ? find_glyph(drawn) : nullptr;
    const line_mode mode = glyph != nullptr ? current_line_mode() : line_mode::curses;
    const chtype video = drawn & A_ATTRIBUTES & ~A_ALTCHARSET;
    if (mode == line_mode::ascii)
        return waddch(window, static_cast<unsigned char>(glyph->ascii != '\0' ? glyph->ascii : '#') | video);
#if TAVLET_WIDE_CURSES
    if (mode == line_mode::unicode) {
        const wchar_t codes[] = {static_cast<wchar_t>(glyph->unicode), L'\0'};
        cchar_t cell;
        setcchar(&cell, codes, static_cast<attr_t>(video & ~A_COLOR), static_cast<short>(PAIR_NUMBER(drawn)),
                 nullptr);
        return wadd_wch(window, &cell);
    }
#endif
    return waddch(window, drawn);
}

void tvl_frame(WINDOW *window, int y, int x, int height, int width, int box, int border) {
    tvl_frame_ex(window, y, x, height, width, box, border, box);
}

void tvl_frame_ex(WINDOW *window, int y, int x, int height, int width, int box, int border,
                  int border2) {
    const int saved = getattrs(window);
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
    if (text_width < columns) put_blanks_clipped(stdscr, columns - text_width, attribute);
    wattrset(stdscr, A_NORMAL);
    wmove(stdscr, 1, 1);
    for (int i = 0; i < columns - 2; ++i) put_line(stdscr, ACS_HLINE, attribute);
    wattrset(stdscr, saved);
    wnoutrefresh(stdscr);
}

void tvl_fill(WINDOW *window, int rows, int columns, int attribute) {
    wattrset(window, attribute);
    rows = std::min(rows, getmaxy(window));
    columns = std::min(columns, getmaxx(window));
    for (int row = 0; row < rows; ++row) {
        wmove(window, row, 0);
        for (int column = 0; column < columns; ++column) waddch(window, ' ');
    }
    touchwin(window);
}

void tvl_fill_screen() { tvl_fill(stdscr, getmaxy(stdscr), getmaxx(stdscr), tvl_attr(TVL_SCREEN)); }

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
    tvl_mouse_clear();
}
