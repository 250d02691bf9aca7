// SPDX-License-Identifier: GPL-2.0-only
#include "input/line_editor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <curses.h>

#include "base/settings.h"
#include "input/actions.h"
#include "screen/text.h"

namespace {

constexpr int escape_key = 27;

int string_length(const char *string) { return static_cast<int>(strlen(string)); }

// Removes the bytes from `at` up to `end`.
void remove_bytes(char *string, int at, int end) {
    memmove(string + at, string + end, strlen(string + end) + 1);
}

// The bytes a typed character adds to the string: itself in a single-byte
// locale, its UTF-8 form in a UTF-8 one; 0 for a key no string can hold.
int typed_bytes(int key, char *out) {
    if (key < 0) return 0;
    if (!tvl_text_utf8()) {
        if (key > 255) return 0;
        out[0] = static_cast<char>(key);
        return 1;
    }
    if (key >= tvl_raw_byte_key + 0x80 && key <= tvl_raw_byte_key + 0xFF) {
        out[0] = static_cast<char>(key - tvl_raw_byte_key);
        return 1;
    }
    return tvl_utf8_encode(key, out);
}

// The start of the character that holds byte `at`: a cursor never rests
// inside a character.
int character_start(const char *string, int at) {
    if (!tvl_text_utf8() || string[at] == '\0') return at;
    return tvl_char_offsets(string)[tvl_char_index(string, at)];
}

// What a field does with an action or curses key.
enum class field_key { move_or_delete, leave, refuse };

field_key classify(int key) {
    switch (key) {
    case TVLK_BEGIN:
    case TVLK_FINAL:
    case TVLK_GRID_LEFT:
    case TVLK_GRID_RIGHT:
    case TVLK_DELETE_LEFT:
    case TVLK_DELETE_RIGHT:
    case TVLK_DELETE_ALL:
        return field_key::move_or_delete;
    case TVLK_FIELD_NEXT:
    case TVLK_FIELD_PREV:
    case TVLK_GRID_UP:
    case TVLK_GRID_DOWN:
    case TVLK_ENTER:
    case KEY_RESIZE:
    case -1:
        return field_key::leave;
    default:
        // The form's own moves, the selection, help, toggle and leave
        // actions, clicks, and every curses key no binding turned into an
        // editing action.
        return field_key::refuse;
    }
}

// The new cursor after a moving or deleting action; edits the string.
// Moves and deletions take whole characters.
int apply_action(char *string, int at, int key) {
    const int length = string_length(string);
    switch (key) {
    case TVLK_BEGIN:
        return 0;
    case TVLK_FINAL:
        return length;
    case TVLK_GRID_LEFT:
        return tvl_char_back(string, at);
    case TVLK_GRID_RIGHT:
        return tvl_char_forward(string, at);
    case TVLK_DELETE_LEFT: {
        if (at == 0) return at;
        const int before = tvl_char_back(string, at);
        remove_bytes(string, before, at);
        return before;
    }
    case TVLK_DELETE_RIGHT: {
        // At the end of the string the last character goes.
        if (length == 0) return at;
        const int start = at < length ? at : tvl_char_back(string, length);
        remove_bytes(string, start, tvl_char_forward(string, start));
        return std::min(at, string_length(string));
    }
    case TVLK_DELETE_ALL:
        string[0] = '\0';
        return 0;
    default:
        return at;
    }
}

}  // namespace

int tvl_input_limit(int wanted) {
    const int limit = tavlet_vars.max_input > 0 ? tavlet_vars.max_input : tvl_default_input_limit;
    return wanted <= 0 || wanted > limit ? limit : wanted;
}

bool tvl_field_edit(char *string, int *cursor, int key, int fkey, bool force) {
    return tvl_field_edit_within(string, cursor, key, fkey, force, tavlet_vars.max_input);
}

bool tvl_field_edit_within(char *string, int *cursor, int key, int fkey, bool force, int max_bytes) {
    if (key == 0) return force;
    const int length = string_length(string);
    const int at = character_start(string, std::clamp(*cursor, 0, length));
    if (fkey != 0) {
        switch (classify(key)) {
        case field_key::move_or_delete:
            *cursor = apply_action(string, at, key);
            return true;
        case field_key::leave:
            return false;
        case field_key::refuse:
            beep();
            return true;
        }
    }
    if (key == -1 || key == escape_key) return false;
    // The limit counts bytes; a character that would cross it is refused
    // whole.
    char typed[4];
    const int bytes = typed_bytes(key, typed);
    const int limit = max_bytes > 0 ? max_bytes : tvl_default_input_limit;
    if (bytes == 0 || length + bytes > limit) {
        beep();
        return true;
    }
    memmove(string + at + bytes, string + at, static_cast<size_t>(length - at) + 1);
    memcpy(string + at, typed, static_cast<size_t>(bytes));
    *cursor = at + bytes;
    return true;
}

int tvl_field_scroll(const char *string, int cursor, int width, int *column, int *first) {
    // In characters from here on: `at` is the cursor's character.
    const int length = tvl_char_count(string);
    const int at = tvl_char_index(string, std::clamp(cursor, 0, string_length(string)));
    const int *columns = tvl_column_offsets(string);
    const int cursor_column = columns[at];
    int start = 0;
    while (start <= at) {
        const bool cursor_fits = cursor_column - columns[start] < width;
        const bool char_fits = at == length || columns[at + 1] - columns[start] < width;
        if (cursor_fits && char_fits) break;
        ++start;
    }
    if (start > at) start = 0;  // not even the cursor's own character fits
    *first = start;
    *column = cursor_column - columns[start];
    return *column;
}

int tvl_field_column(const char *string, int cursor, int width) {
    int column, first;
    return tvl_field_scroll(string, cursor, width, &column, &first);
}

void tvl_field_show(WINDOW *window, const char *string, int cursor, int attribute, int row,
                    int column, int width, bool hidden, bool force) {
    if (hidden && !tavlet_vars.insecure) {
        if (force) {
            wmove(window, row, column);
            wrefresh(window);
        }
        return;
    }
    width = std::min(width, getmaxx(window) - column);
    int cursor_column, first;
    tvl_field_scroll(string, cursor, width, &cursor_column, &first);
    const int *columns = tvl_column_offsets(string);
    const int *starts = tvl_char_offsets(string);
    const int count = tvl_char_count(string);

    wattrset(window, attribute);
    wmove(window, row, column);
    int drawn = 0;  // columns written so far
    for (int k = first; k < count; ++k) {
        const int end = columns[k + 1] - columns[first];
        // A character that would cross the field's edge is left out whole.
        if (end > width) break;
        const char *at = string + starts[k];
        if (hidden) {
            waddch(window, '*');
            ++drawn;
            continue;
        }
        if (*at == '\t')
            for (; drawn < end; ++drawn) waddch(window, ' ');
        else
            tvl_put_char(window, at, {starts[k + 1] - starts[k], end - drawn}, attribute);
        drawn = end;
    }
    for (; drawn < width; ++drawn) waddch(window, ' ');
    wmove(window, row, column + cursor_column);
    wrefresh(window);
}
