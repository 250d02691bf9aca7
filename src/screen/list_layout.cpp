// SPDX-License-Identifier: GPL-2.0-only
#include "screen/list_layout.h"

#include <algorithm>
#include <cstring>
#include <curses.h>

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/list_item.h"
#include "screen/size_limits.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

int usable_lines() {
    return tvl_screen_lines() - (tavlet_state.use_shadow ? 1 : 0);
}

// The cast to unsigned char keeps a byte above 127 from sign-extending into the attribute bits.
chtype with_attribute(char c, int attribute) {
    return static_cast<unsigned char>(c) |
           (static_cast<chtype>(attribute) & ~static_cast<chtype>(A_CHARTEXT));
}

}  // namespace

// On entry *height is the box without its list. With 23 usable lines, begin row 0, a height of 8
// and 30 items, the list gets 15 rows and the box 23. When no rows are left, the caller's
// *list_height stays and is still added.
void tvl_list_height(int *height, int *list_height, int item_count) {
    int rows_left = usable_lines() - tvl_begin_row() - *height;
    if (rows_left > 0) *list_height = std::min(rows_left, item_count);
    *height += *list_height;
}

// The two maxima may come from different items, as tags and texts form separate columns: tags of 3
// and 8 with texts of 20 and 5 give 28.
int tvl_list_width(int count, const tvl_list_item *items) {
    int widest_tag = 0, widest_text = 0;
    for (int i = 0; i < count; ++i) {
        widest_tag = std::max(widest_tag, tvl_visible_columns_uncached(items[i].name));
        if (!tavlet_vars.no_items)
            widest_text = std::max(widest_text, tvl_visible_columns_uncached(items[i].text));
    }
    return widest_tag + widest_text;
}

// The first of several equal tags wins. The result 0 also stands for "not found", and the scan
// relies on the closing record with a null name.
int tvl_default_index(const tvl_list_item *items) {
    const char *wanted = tavlet_vars.default_item;
    if (wanted == nullptr) return 0;
    for (int i = 0; items[i].name != nullptr; ++i)
        if (strcmp(items[i].name, wanted) == 0) return i;
    return 0;
}

void tvl_list_label(WINDOW *window, const char *text, int limit, bool first, bool selected) {
    if (text == nullptr) text = "";
    if (!first || tavlet_vars.no_hot_list) {
        const int *columns = tvl_column_offsets(text);
        int attribute = tvl_attr(selected ? TVL_ITEM_SELECTED : TVL_ITEM);
        tvl_text_put(window, text, columns[tvl_fit_chars(text, limit, 0)], &attribute);
        return;
    }
    // The code below draws the first character whatever the limit, so an empty tag has to leave
    // here.
    if (*text == '\0') return;
    const int first_key = tvl_attr(selected ? TVL_TAG_KEY_SELECTED : TVL_TAG_KEY);
    const int end = tvl_fit_chars(text, limit, 1);
    const int tag = tvl_attr(selected ? TVL_TAG_SELECTED : TVL_TAG);
    if (!tvl_text_utf8()) {
        waddch(window, with_attribute(text[0], first_key));
        for (int i = 1; i < end; ++i) waddch(window, with_attribute(text[i], tag));
        return;
    }
    // The first character in the key colour, the rest whole characters.
    const int *starts = tvl_char_offsets(text);
    const int *columns = tvl_column_offsets(text);
    for (int i = 0; i < std::max(end, 1); ++i) {
        // Neighbouring offsets differ by the size of the character between them, in bytes and in
        // columns.
        const tvl_char ch{starts[i + 1] - starts[i], columns[i + 1] - columns[i]};
        if (!tvl_put_char(window, text + starts[i], ch, i == 0 ? first_key : tag)) break;
    }
}

void tvl_item_help_line(const char *text) {
    if (text == nullptr || !tavlet_vars.item_help) return;
    const int attribute = tvl_attr(TVL_ITEMHELP);
    const int saved = getattrs(stdscr);
    const int row = LINES - 1;
    wattrset(stdscr, attribute);
    wmove(stdscr, row, 0);
    wclrtoeol(stdscr);
    waddch(stdscr, ' ');
    int running = attribute;
    tvl_text_put(stdscr, text, COLS - 1, &running);
    if (PAIR_NUMBER(attribute) != 0) {
        // Colour the whole line, not only the text. The standard screen
        // does not scroll, so the blank in the last cell stays there; curses
        // only reports that the cursor could not move past it.
        while (getcury(stdscr) == row && waddch(stdscr, ' ') == OK) {
        }
    }
    wattrset(stdscr, saved);
    wnoutrefresh(stdscr);
}

// At column 5 with width 10, end is 14: the blank goes in column 5, text and padding fill 6 to 13,
// and the cursor stops at 14.
void tvl_text_padded(WINDOW *window, const char *text, int width) {
    const int row = getcury(window);
    const int end = getcurx(window) + width - 1;
    // The row is checked too, because a write in the last column can move the cursor to the next
    // row, where its column would be below end again.
    auto before_end = [&] { return getcury(window) == row && getcurx(window) < end; };
    waddch(window, ' ');
    if (width > 1 && text != nullptr)
        for (const char *at = text; *at != '\0' && before_end();) {
            const tvl_char ch = tvl_char_at(at, 0);
            if (ch.bytes == 1 && !tvl_text_utf8()) {
                waddch(window, static_cast<unsigned char>(*at));
            } else if (getcurx(window) + ch.columns > end ||
                       !tvl_put_char(window, at, ch, getattrs(window))) {
                // A two-column character that would cross the end is left out, and the loop below
                // blanks its place.
                break;
            }
            at += ch.bytes;
        }
    // In the window's last cell the cursor cannot advance, so without the ERR test this loop would
    // not end.
    while (before_end() && waddch(window, ' ') != ERR) {
    }
}

const char *tvl_empty_text() {
    static const char empty[] = "";
    return empty;
}
