// Printing text lines with colour escapes, and wrapping texts into boxes.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <curses.h>

#include "front/settings.h"
#include "screen/colors.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Background colour for "\Z0".."\Z7": that of the window's current pair.
short window_background(WINDOW *window) {
    if (window == nullptr || tavlet_state.text_only) return COLOR_BLACK;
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
            int pair = tavlet_state.text_only
                           ? 0
                           : tvl_color_pair(code - '0', window_background(window));
            *attribute = (*attribute & ~static_cast<int>(A_COLOR)) | pair;
        }
        break;
    }
}

// Applies the escapes among the first `count` characters.
const char *apply_escapes(const char *text, int count, WINDOW *window, int *attribute) {
    const char *end = text + count;
    while (text < end) {
        if (tvl_starts_escape(text)) {
            apply_escape(text[2], window, attribute);
            text += 3;
        } else {
            ++text;
        }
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
    short shown_on = foreground == COLOR_BLACK ? COLOR_WHITE : COLOR_BLACK;
    return (attribute & ~static_cast<int>(A_COLOR)) | tvl_color_pair(foreground, shown_on);
}

chtype with_attribute(unsigned char c, int attribute) {
    return c | (static_cast<chtype>(attribute) & ~static_cast<chtype>(A_CHARTEXT));
}

// Columns of the first `count` characters, leaving out tabs and escapes:
// what tvl_text_put counts against its limit.
int limited_columns(const char *text, int count) {
    int total = 0;
    int column = 0;
    for (int i = 0; i < count;) {
        if (tavlet_vars.colors && tvl_starts_escape(text + i)) {
            for (const int end = i + 3; i < end; ++i)
                column = tvl_column_after(static_cast<unsigned char>(text[i]), column);
            continue;
        }
        const int next = tvl_column_after(static_cast<unsigned char>(text[i]), column);
        if (text[i] != '\t') total += next - column;
        column = next;
        ++i;
    }
    return total;
}

// The column table's entry `count` for a text: measured only as far as
// needed, because wrapping asks this for every line of a long text.
int columns_to(const char *text, int count) {
    int column = 0;
    for (int i = 0; i < count; ++i) column = tvl_column_after(static_cast<unsigned char>(text[i]), column);
    return column;
}

}  // namespace

void tvl_text_put(WINDOW *window, const char *text, int limit, int *attribute) {
    const bool text_only = tavlet_state.text_only;
    FILE *out = tavlet_state.output;
    if (text == nullptr) text = "";
    if ((text_only && out == nullptr) || (!text_only && window == nullptr)) return;
    if (limit <= 0 || *text == '\0') {
        if (text_only) fputc('\n', out);
        return;
    }
    const bool colors = tavlet_vars.colors;
    int start_y = 0, start_x = 0;
    if (!text_only) getyx(window, start_y, start_x);
    int x = start_x;
    int tab_columns = 0;
    const char *at = text;
    while (*at != '\0' && *at != '\n') {
        if (colors && tvl_starts_escape(at)) {
            apply_escape(at[2], window, attribute);
            at += 3;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(*at++);
        int before = x;
        if (text_only) {
            int advance = c == '\t' ? (x | 7) + 1 - x : 1;
            for (int i = 0; i < advance; ++i) fputc(c == '\t' ? ' ' : c, out);
            x += advance;
        } else {
            int result = waddch(window, with_attribute(c, readable(*attribute)));
            int y;
            getyx(window, y, x);
            if (result == ERR || y != start_y) break;
        }
        if (c == '\t') tab_columns += x - before;
        if (x >= start_x + limit + tab_columns) break;
    }
    if (colors)
        while (tvl_starts_escape(at)) {
            apply_escape(at[2], window, attribute);
            at += 3;
        }
    if (text_only) fputc('\n', out);
}

const char *tvl_text_line(WINDOW *window, int *attribute, const char *text, int left, int right,
                          int *end_column) {
    if (text == nullptr) text = "";
    const bool colors = tavlet_vars.colors;
    const int lead = text[0] == '\t' ? 8 : 0;
    int escapes = 0;  // columns of the escapes skipped so far (they take no room)
    int at = 0;
    int column = 0;   // the column table's entry for `at`, walked along
    int break_at = -1, break_escapes = 0;
    bool inside_word = false;
    for (;;) {
        if (text[at] == '\0' || text[at] == '\n') break;
        if (colors && tvl_starts_escape(text + at)) {
            escapes += 3;
            for (const int end = at + 3; at < end; ++at)
                column = tvl_column_after(static_cast<unsigned char>(text[at]), column);
            continue;
        }
        const int next = tvl_column_after(static_cast<unsigned char>(text[at]), column);
        int x = left + column + lead;
        int limit = right + escapes;
        if (x >= limit || left + next + lead > limit) {
            inside_word = !is_blank(text[at]);
            break;
        }
        if (is_blank(text[at]) && at > 0 && !is_blank(text[at - 1])) {
            break_at = at;
            break_escapes = escapes;
        }
        column = next;
        ++at;
    }

    int end = at, end_escapes = escapes;
    if (inside_word && break_at >= 0) {
        end = break_at;
        end_escapes = break_escapes;
    } else if (!inside_word) {
        while (end > 0 && is_blank(text[end - 1])) --end;
    }

    if (window != nullptr || tavlet_state.text_only) {
        int limit = limited_columns(text, end);
        if (limit > 0 || tavlet_state.text_only) tvl_text_put(window, text, limit, attribute);
        else if (colors) apply_escapes(text, end, window, attribute);
    }
    *end_column = left + (end == at ? column : columns_to(text, end)) + lead - end_escapes;

    const char *rest = text + end;
    while (is_blank(*rest)) ++rest;
    if (*rest == '\n') ++rest;
    return rest;
}

void tvl_text_wrap(WINDOW *window, const char *text, int height, int width, int *rows,
                   int *widest) {
    tavlet_state.text_height = 0;
    tavlet_state.text_width = 0;
    const bool text_only = tavlet_state.text_only;
    const bool printing = window != nullptr || text_only;
    const bool on_screen = window != nullptr && !text_only;
    const int last_row = printing ? height - 2 : height;
    const int right = printing ? width - 2 : width;
    if (text == nullptr) text = "";
    int row_used = 0, widest_end = 0;
    if (last_row >= 1) {
        int cursor_y = 0, cursor_x = 0;
        if (on_screen) getyx(window, cursor_y, cursor_x);
        int attribute = 0;
        int row = 1;
        widest_end = 2;
        const char *at = text;
        for (;;) {
            while (*at == '\n' && row <= last_row) {
                ++row;
                ++at;
                if (text_only && tavlet_state.output != nullptr) fputc('\n', tavlet_state.output);
            }
            if (row > last_row) {
                row_used = last_row;
                break;
            }
            if (on_screen) wmove(window, row, 2);
            int end_column;
            const char *rest = tvl_text_line(window, &attribute, at, 2, right, &end_column);
            if (on_screen) getyx(window, cursor_y, cursor_x);
            widest_end = std::max(widest_end, end_column);
            row_used = row;
            if (*rest == '\0') break;
            if (rest == at) {
                // Nothing fits on a line: every further row would stay empty.
                row_used = last_row;
                break;
            }
            at = rest;
            if (++row > last_row) {
                row_used = last_row;
                break;
            }
        }
        if (on_screen) wmove(window, cursor_y, cursor_x);
    }
    tavlet_state.text_height = row_used;
    tavlet_state.text_width = widest_end;
    if (rows != nullptr) *rows = row_used;
    if (widest != nullptr) *widest = widest_end;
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
    for (const char *at = line; *at != '\0' && x < columns; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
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
