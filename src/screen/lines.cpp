// SPDX-License-Identifier: GPL-2.0-only
#include "screen/lines.h"

#include "base/settings.h"
#include "screen/text.h"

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
