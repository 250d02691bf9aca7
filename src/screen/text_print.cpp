// SPDX-License-Identifier: GPL-2.0-only
// Printing text lines with colour escapes, and wrapping texts into boxes.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <curses.h>
#include <vector>

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Set only while tvl_text_print_only lays a text out: the lines go to the
// answer stream, not to a window. The steps below read it rather than take
// it as an argument, as they read the settings: they are the text functions
// every box calls.
bool to_stream = false;

// Newline does not count as a blank: the wrapping code ends a line on it instead of breaking or
// trimming there.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Background colour for "\Z0".."\Z7": that of the window's current pair.
short window_background(WINDOW *window) {
    if (window == nullptr || to_stream) return COLOR_BLACK;
    int pair = PAIR_NUMBER(tvl_window_attr(window));
    short foreground, background;
    if (pair == 0 || pair_content(static_cast<short>(pair), &foreground, &background) == ERR)
        return COLOR_BLACK;
    return background;
}

void apply_escape(char code, WINDOW *window, int *attribute) {
    switch (code) {
    case 'b': *attribute |= A_BOLD; break;
    case 'B': *attribute &= ~static_cast<int>(A_BOLD); break;
    case 'r': *attribute |= A_REVERSE; break;
    case 'R': *attribute &= ~static_cast<int>(A_REVERSE); break;
    case 'u': *attribute |= A_UNDERLINE; break;
    case 'U': *attribute &= ~static_cast<int>(A_UNDERLINE); break;
    case 'n': *attribute = 0; break;
    default:
        if (code >= '0' && code <= '7') {
            int pair = to_stream
                           ? 0
                           : tvl_color_pair(code - '0', window_background(window));
            *attribute = (*attribute & ~static_cast<int>(A_COLOR)) | pair;
        }
        break;
    }
}

// Applies the escapes among the first `bytes` bytes.
const char *apply_escapes(const char *text, int bytes, WINDOW *window, int *attribute) {
    const char *end = text + bytes;
    while (text < end) {
        if (tvl_starts_escape(text)) {
            apply_escape(text[2], window, attribute);
            text += 2 + tvl_escape_third(text).bytes;
        } else {
            ++text;
        }
    }
    return text;
}

// Applies the escapes that follow one another from `text`; returns the
// first byte after them.
const char *apply_escape_run(const char *text, WINDOW *window, int *attribute) {
    while (tvl_starts_escape(text)) {
        apply_escape(text[2], window, attribute);
        text += 2 + tvl_escape_third(text).bytes;
    }
    return text;
}

// A colour pair with equal foreground and background would hide the text;
// unless bold makes it stand out, draw it on white (black text) or black.
int readable(int attribute) {
    int pair = PAIR_NUMBER(attribute);
    if (pair == 0 || (attribute & A_BOLD) != 0) return attribute;
    short foreground, background;
    if (pair_content(static_cast<short>(pair), &foreground, &background) == ERR ||
        foreground != background)
        return attribute;
    // Red on red becomes red on black; black on black becomes black on white.
    short shown_on = foreground == COLOR_BLACK ? COLOR_WHITE : COLOR_BLACK;
    return (attribute & ~static_cast<int>(A_COLOR)) | tvl_color_pair(foreground, shown_on);
}

chtype with_attribute(unsigned char c, int attribute) {
    // The attribute's character bits are masked off so they cannot alter the character being
    // drawn.
    return c | (static_cast<chtype>(attribute) & ~static_cast<chtype>(A_CHARTEXT));
}

// Where tvl_text_put_colored writes a line: a window, or the answer stream
// while tvl_text_print_only runs; and how far it may go.
struct put_line {
    WINDOW *window;
    FILE *out;
    bool text_only;
    int start_y = 0, start_x = 0;
    int x = 0;
    int end = 0;  // the column limit, moved on by the columns tabs took

    bool full() const { return x >= end; }

    // A character of several bytes or columns: drawn whole or not at all.
    // False when the line can take nothing more.
    bool put_wide(const char *at, const tvl_char &ch, int attribute) {
        if (x + ch.columns > end) return false;
        if (text_only) {
            fwrite(at, 1, static_cast<size_t>(ch.bytes), out);
            x += ch.columns;
            return true;
        }
        if (!tvl_put_char(window, at, ch, readable(attribute))) return false;
        int y;
        getyx(window, y, x);
        return y == start_y;
    }

    // A byte of one column, or a tab to its stop (which the limit does not
    // count). False when the line can take nothing more.
    bool put_byte(unsigned char c, int attribute) {
        const int before = x;
        if (text_only) {
            const int advance = c == '\t' ? (x | 7) + 1 - x : 1;
            for (int i = 0; i < advance; ++i) fputc(c == '\t' ? ' ' : c, out);
            x += advance;
        } else {
            const int result = waddch(window, with_attribute(c, readable(attribute)));
            int y;
            getyx(window, y, x);
            if (result == ERR || y != start_y) return false;
        }
        if (c == '\t') end += x - before;
        return true;
    }
};

// The byte offsets and columns of a text's characters, measured only as far
// as a line walks: wrapping a long text then costs time in proportion to its
// length, where a table of the whole rest at every line cost its length times
// its lines. One at a time: the buffers are reused by the next line.
struct line_table {
    const char *text;
    bool utf8 = tvl_text_utf8();
    std::vector<int> &starts = reused(0);
    std::vector<int> &columns = reused(1);

    explicit line_table(const char *line) : text(line) {
        starts.assign(1, 0);
        columns.assign(1, 0);
    }
    static std::vector<int> &reused(int which) {
        static std::vector<int> buffers[2];
        return buffers[which];
    }
    // Measures up to character `index`; past the text's end it stays there.
    void reach(int index) {
        while (static_cast<int>(starts.size()) <= index) {
            const int at = starts.back();
            int column = columns.back();
            const int bytes = text[at] == '\0' ? 0 : tvl_char_step(text + at, &column, utf8);
            starts.push_back(at + bytes);
            columns.push_back(column);
        }
    }
    int start(int index) {
        reach(index);
        return starts[static_cast<size_t>(index)];
    }
    int column(int index) {
        reach(index);
        return columns[static_cast<size_t>(index)];
    }
};

// Columns of the first `count` characters, leaving out tabs and escapes:
// what tvl_text_put counts against its limit.
int limited_columns(line_table &table, int count) {
    int total = 0;
    for (int i = 0; i < count;) {
        const char *at = table.text + table.start(i);
        if (tavlet_vars.colors && tvl_starts_escape(at)) {
            i += 3;
            continue;
        }
        if (*at != '\t') total += table.column(i + 1) - table.column(i);
        ++i;
    }
    return total;
}

// Where a line of text ends: a character index, and the columns of the
// escapes before it (they take no room).
struct line_end {
    int at;
    int escapes;
};

// Walks the characters that fit between `left` and `right`. A word the
// right edge cuts moves whole to the next line where a blank before it lets
// the line break; blanks at the line's end are left out.
line_end fit_line(line_table &table, int left, int right, int lead) {
    const char *text = table.text;
    // Walks characters: `at` and `break_at` are character indexes.
    auto start = [&](int index) { return table.start(index); };
    auto byte = [&](int index) { return text[start(index)]; };
    auto columns_at = [&](int index) { return table.column(index); };
    const bool colors = tavlet_vars.colors;
    int escapes = 0;  // columns of the escapes skipped so far
    int at = 0;
    int break_at = -1, break_escapes = 0;
    bool inside_word = false;
    for (;;) {
        if (byte(at) == '\0' || byte(at) == '\n') break;
        if (colors && tvl_starts_escape(text + start(at))) {
            escapes += 2 + tvl_escape_third(text + start(at)).columns;
            at += 3;
            continue;
        }
        int x = left + columns_at(at) + lead;
        int limit = right + escapes;
        if (x >= limit || left + columns_at(at + 1) + lead > limit) {
            inside_word = !is_blank(byte(at));
            break;
        }
        if (is_blank(byte(at)) && at > 0 && !is_blank(byte(at - 1))) {
            break_at = at;
            break_escapes = escapes;
        }
        ++at;
    }
    if (inside_word && break_at >= 0) return {break_at, break_escapes};
    if (!inside_word)
        while (at > 0 && is_blank(byte(at - 1))) --at;
    return {at, escapes};
}

// What a wrapped text takes: its rows, and the column after its widest line.
struct wrapped {
    int rows;
    int widest;
};

// Lays the text out a line at a time from row 1 to `last_row`, each line
// from column 2 to `right`; on the screen the cursor is left after the last
// line drawn.
wrapped wrap_lines(WINDOW *window, const char *text, int last_row, int right) {
    const bool text_only = to_stream;
    const bool on_screen = window != nullptr && !text_only;
    int cursor_y = 0, cursor_x = 0;
    if (on_screen) getyx(window, cursor_y, cursor_x);
    int attribute = 0;
    int row = 1;
    wrapped used{0, 2};
    const char *at = text;
    for (;;) {
        while (*at == '\n' && row <= last_row) {
            ++row;
            ++at;
            if (text_only && tavlet_state.output != nullptr) fputc('\n', tavlet_state.output);
        }
        if (row > last_row) {
            used.rows = last_row;
            break;
        }
        if (on_screen) wmove(window, row, 2);
        int end_column;
        const char *rest = tvl_text_line(window, &attribute, at, 2, right, &end_column);
        if (on_screen) getyx(window, cursor_y, cursor_x);
        used.widest = std::max(used.widest, end_column);
        used.rows = row;
        if (*rest == '\0') break;
        if (rest == at) {
            // Nothing fits on a line: every further row would stay empty.
            used.rows = last_row;
            break;
        }
        at = rest;
        if (++row > last_row) {
            used.rows = last_row;
            break;
        }
    }
    if (on_screen) wmove(window, cursor_y, cursor_x);
    return used;
}

}  // namespace

void tvl_text_put(WINDOW *window, const char *text, int limit, int *attribute) {
    tvl_text_put_colored(window, text, limit, attribute, tavlet_vars.colors);
}

void tvl_text_put_colored(WINDOW *window, const char *text, int limit, int *attribute, bool colors) {
    put_line line{window, tavlet_state.output, to_stream};
    if (text == nullptr) text = "";
    if ((line.text_only && line.out == nullptr) || (!line.text_only && window == nullptr)) return;
    if (limit <= 0 || *text == '\0') {
        if (line.text_only) fputc('\n', line.out);
        return;
    }
    const bool utf8 = tvl_text_utf8();
    if (!line.text_only) getyx(window, line.start_y, line.start_x);
    line.x = line.start_x;
    line.end = line.start_x + limit;
    const char *at = text;
    while (*at != '\0' && *at != '\n') {
        if (colors && tvl_starts_escape(at)) {
            at = apply_escape_run(at, window, attribute);
            continue;
        }
        if (utf8 && *at != '\t' && tvl_not_single(at)) {
            const tvl_char ch = tvl_char_at(at, line.x - line.start_x);
            if (!line.put_wide(at, ch, *attribute)) break;
            at += ch.bytes;
        } else if (!line.put_byte(static_cast<unsigned char>(*at++), *attribute)) {
            break;
        }
        if (line.full()) break;
    }
    if (colors) apply_escape_run(at, window, attribute);
    if (line.text_only) fputc('\n', line.out);
}

const char *tvl_text_line(WINDOW *window, int *attribute, const char *text, int left, int right,
                          int *end_column) {
    if (text == nullptr) text = "";
    line_table table(text);
    const int lead = text[0] == '\t' ? 8 : 0;
    const line_end end = fit_line(table, left, right, lead);
    if (window != nullptr || to_stream) {
        int limit = limited_columns(table, end.at);
        if (limit > 0 || to_stream) tvl_text_put(window, text, limit, attribute);
        else if (tavlet_vars.colors) apply_escapes(text, table.start(end.at), window, attribute);
    }
    *end_column = left + table.column(end.at) + lead - end.escapes;

    const char *rest = text + table.start(end.at);
    while (is_blank(*rest)) ++rest;
    if (*rest == '\n') ++rest;
    return rest;
}

void tvl_text_wrap(WINDOW *window, const char *text, int height, int width, int *rows,
                   int *widest) {
    tavlet_state.text_height = 0;
    tavlet_state.text_width = 0;
    const bool printing = window != nullptr || to_stream;
    const int last_row = printing ? height - 2 : height;
    const int right = printing ? width - 2 : width;
    if (text == nullptr) text = "";
    wrapped laid_out{0, 0};
    if (last_row >= 1) laid_out = wrap_lines(window, text, last_row, right);
    tavlet_state.text_height = laid_out.rows;
    tavlet_state.text_width = laid_out.widest;
    if (rows != nullptr) *rows = laid_out.rows;
    if (widest != nullptr) *widest = laid_out.widest;
}

void tvl_text_print_only(const char *text, int height, int width, int *rows, int *widest) {
    to_stream = true;
    tvl_text_wrap(nullptr, text, height, width, rows, widest);
    to_stream = false;
}

void tvl_text_wrap_simple(WINDOW *window, const char *text, int height, int width) {
    tvl_text_wrap(window, text, height, width, nullptr, nullptr);
}

void tvl_put_plain(WINDOW *window, int row, const char *line, int attribute) {
    const chtype paint = static_cast<chtype>(attribute) & ~static_cast<chtype>(A_CHARTEXT);
    const int columns = getmaxx(window);
    // The row is written in pieces, so that no width needs an allocation.
    constexpr int piece = 128;
    chtype cells[piece];
    int count = 0;
    int x = 0;
    auto put = [&](chtype cell) {
        cells[count++] = cell | paint;
        ++x;
        if (count == piece) {
            mvwaddchnstr(window, row, x - count, cells, count);
            count = 0;
        }
    };
    const bool utf8 = tvl_text_utf8();
    for (const char *at = line; *at != '\0' && x < columns; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (utf8 && tvl_not_single(at)) {
            // Drawn on its own, after the cells gathered so far.
            const tvl_char ch = tvl_char_at(at, x);
            if (x + ch.columns > columns) break;
            if (count > 0) mvwaddchnstr(window, row, x - count, cells, count);
            count = 0;
            wmove(window, row, x);
            tvl_put_char(window, at, ch, attribute);
            x += ch.columns;
            at += ch.bytes - 1;
            continue;
        }
        if (c == '\t') {
            do put(' ');
            while (x % 8 != 0 && x < columns);
        } else if (isprint(c)) {
            put(c);
        } else {
            for (const char *name = unctrl(c); *name != '\0' && x < columns; ++name)
                put(static_cast<unsigned char>(*name));
        }
    }
    while (x < columns) put(' ');
    if (count > 0) mvwaddchnstr(window, row, x - count, cells, count);
}
