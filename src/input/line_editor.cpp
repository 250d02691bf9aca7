/*
 * Edits a one-line string in place and draws the part of it around the cursor. tvl_field_edit
 * sorts action and curses keys with classify: moves and deletions go to apply_action, keys that
 * leave the field are handed back to the caller as false, and the rest ring the bell; plain
 * characters are inserted. tvl_field_show asks tvl_field_scroll where to start and paints from
 * there. No scroll position is kept between calls: it is worked out afresh from the string, cursor
 * and width, so the caller keeps just the buffer and the cursor.
 */
#include "input/line_editor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <curses.h>

#include "front/settings.h"
#include "input/actions.h"
#include "screen/text.h"

namespace {

constexpr int escape_key = 27;

int string_length(const char *string) { return static_cast<int>(strlen(string)); }

// Moves the tail down by one together with its terminator; at must index an existing character.
void remove_char(char *string, int at) {
    memmove(string + at, string + at + 1, strlen(string + at + 1) + 1);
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
int apply_action(char *string, int at, int key) {
    const int length = string_length(string);
    switch (key) {
    case TVLK_BEGIN:
        return 0;
    case TVLK_FINAL:
        return length;
    case TVLK_GRID_LEFT:
        return at > 0 ? at - 1 : at;
    case TVLK_GRID_RIGHT:
        return at < length ? at + 1 : at;
    case TVLK_DELETE_LEFT:
        if (at == 0) return at;
        remove_char(string, at - 1);
        return at - 1;
    case TVLK_DELETE_RIGHT:
        // At the end of the string the last character goes.
        if (length == 0) return at;
        // With "abc" and the cursor at 3, 'c' goes and the cursor becomes 2, the new end; at 1,
        // 'b' goes and the cursor stays.
        remove_char(string, at < length ? at : length - 1);
        return std::min(at, length - 1);
    case TVLK_DELETE_ALL:
        string[0] = '\0';
        return 0;
    default:
        return at;
    }
}

// A character as the column table measures it: printable ones as they are,
// the others in their caret form.
void put_char(WINDOW *window, unsigned char c) {
    if (isprint(c))
        waddch(window, c);
    else
        waddstr(window, unctrl(c));
}

}  // namespace

int tvl_input_limit(int wanted) {
    const int limit = tavlet_vars.max_input > 0 ? tavlet_vars.max_input : tvl_default_input_limit;
    return wanted <= 0 || wanted > limit ? limit : wanted;
}

bool tvl_field_edit(char *string, int *cursor, int key, int fkey, bool force) {
    if (key == 0) return force;
    const int length = string_length(string);
    // A cursor outside the string, say after the caller shortened the text, is brought back before
    // it is used as an index.
    const int at = std::clamp(*cursor, 0, length);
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
    // The length test comes after the action keys, so a full field can still be moved in and
    // deleted from.
    if (key < 0 || key > 255 || length >= tvl_input_limit(-1)) {
        beep();
        return true;
    }
    // The extra byte carries the terminator along: with "abc" and the cursor at 1, "bc" and its
    // terminator move up by one.
    memmove(string + at + 1, string + at, static_cast<size_t>(length - at) + 1);
    string[at] = static_cast<char>(key);
    *cursor = at + 1;
    return true;
}

int tvl_field_scroll(const char *string, int cursor, int width, int *column, int *first) {
    const int length = string_length(string);
    const int at = std::clamp(cursor, 0, length);
    const int *columns = tvl_column_offsets(string);
    const int cursor_column = columns[at];
    int start = 0;
    // Take "abcdefgh", width 5 and the cursor at 5. Start 1 fits the cursor (4) but not its
    // character, as 6 - 1 is not below 5, so start becomes 2 and the cursor's column 3.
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

    wattrset(window, attribute);
    wmove(window, row, column);
    int drawn = 0;  // columns written so far
    for (int k = first; string[k] != '\0'; ++k) {
        const int end = columns[k + 1] - columns[first];
        // A character that would cross the right edge is left out whole; the blanks after the loop
        // fill its place.
        if (end > width) break;
        const unsigned char c = static_cast<unsigned char>(string[k]);
        if (hidden) {
            waddch(window, '*');
            ++drawn;
            continue;
        }
        // Written as blanks because curses would expand a tab by the window's tab stops, not by
        // the column table.
        if (c == '\t')
            for (; drawn < end; ++drawn) waddch(window, ' ');
        else
            put_char(window, c);
        drawn = end;
    }
    // Wipes what a longer text drawn earlier may have left in the field.
    for (; drawn < width; ++drawn) waddch(window, ' ');
    wmove(window, row, column + cursor_column);
    wrefresh(window);
}
