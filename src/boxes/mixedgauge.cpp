// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/mixedgauge.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/gauge.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Status words by the status's first digit; null leaves the row undrawn.
const char *const status_words[10] = {
    "Succeeded", "Failed", "Passed", "Completed", "Checked", "Done", "Skipped", "In Progress", nullptr, "N/A",
};

constexpr int status_cells = 13;          // inside the brackets
constexpr int status_columns = 16;        // from the "[" to the right border
// Added to the longest name to get the minimum box width: a name of 10 columns asks for 43.
constexpr int min_width_beyond_name = 33;
constexpr int name_column = 2;
constexpr int rows_without_text = 4;
// Added to the item count to get the rows requested when there is a text: three items ask for 9
// rows, or 7 without a text.
constexpr int rows_with_text = 6;
constexpr const char *overall_label = "Overall Progress";

int longest_name(int count, char **pairs) {
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        // Names sit at the even indexes of the pairs. They are measured in screen columns, not
        // bytes.
        const int columns = tvl_text_columns(pairs[2 * i]);
        if (columns > longest) longest = columns;
    }
    return longest;
}

void draw_text(WINDOW *box, const char *text, int height, int width, int count) {
    if (*text == '\0' || count >= height) return;
    // Items fill rows 2 to count + 1, so the text starts on count + 2. With height 15 and 4 items
    // it gets 9 rows from row 6; with height 6 and 4 items none are left and nothing is drawn.
    const int rows = height - count - 2;
    WINDOW *area = rows > 0 ? tvl_subwindow_in(box, rows, width, count + 2, 0) : nullptr;
    if (area == nullptr) return;
    wattrset(area, tvl_attr(TVL_TAVLET));
    tvl_text_wrap_simple(area, text, rows, width);
}

void draw_overall_bar(WINDOW *box, int height, int width, int percent) {
    tvl_frame(box, height - 4, 3, 3, width - 6, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER));
    const int saved = tvl_window_attr(box);
    int attribute = tvl_attr(TVL_TITLE);
    wattrset(box, attribute);
    wmove(box, height - 4, 5);
    // The label is written over the frame's top edge, so it has to come after the frame.
    tvl_text_put(box, overall_label, width - 6, &attribute);
    wattrset(box, saved);
    tvl_gauge_bar(box, height, width, percent, tvl_attr(TVL_TITLE));
}

// The status cell's text centred between the brackets, cut to fit them.
void put_status_text(WINDOW *box, int row, int width, const char *text) {
    const int length = static_cast<int>(strlen(text));
    // "Done" gives (13 - 4) / 2 = 4, so in a box 60 wide it starts at column 48. A 20-byte text
    // would start at 41, left of the bracket, so the next line moves it to 45 and the write stops
    // after 13 bytes.
    int column = (width - status_columns) + (status_cells - length) / 2;
    if (column < width - status_columns + 1) column = width - status_columns + 1;
    mvwaddnstr(box, row, column, text, status_cells);
}

void draw_percent_status(WINDOW *box, int row, int width, const char *number) {
    char *text = tvl_mixedgauge_percent_text(number);
    const int first = width - status_columns + 1;
    wattrset(box, tvl_attr(TVL_TITLE));
    wmove(box, row, first);
    for (int i = 0; i < status_cells; ++i) waddch(box, ' ');
    put_status_text(box, row, width, text);
    // Reversing comes after the text is written, so digits lying in the filled part are inverted
    // along with the blanks. For "50" the text is " 50%" and 6 cells are reversed.
    tvl_reverse_cells(box, row, first, tvl_mixedgauge_cells(text), tvl_attr(TVL_TITLE));
    free(text);
}

// One item's row: its name, then the status in brackets.
void draw_item(WINDOW *box, int row, int width, const char *name, const char *status) {
    const tvl_item_status shown = tvl_mixedgauge_status(status);
    // A hidden status drops the whole row, name included, but the item still keeps its place in
    // the list.
    if (shown.kind == tvl_status_kind::hidden) return;
    int attribute = tvl_attr(TVL_TAVLET);
    wattrset(box, attribute);
    // The name ends before the "[": from column 2 it has the columns up to it.
    wmove(box, row, name_column);
    tvl_text_put(box, name, width - status_columns - name_column, &attribute);
    wattrset(box, tvl_attr(TVL_TAVLET));
    mvwaddch(box, row, width - status_columns, '[');
    if (shown.kind == tvl_status_kind::word)
        put_status_text(box, row, width, shown.text);
    else
        draw_percent_status(box, row, width, shown.text);
    // A percentage status leaves the title attribute set, so it is reset before the closing
    // bracket. The bracket comes last because the 13 status cells reach column width - 3 as well.
    wattrset(box, tvl_attr(TVL_TAVLET));
    mvwaddch(box, row, width - 3, ']');
    wnoutrefresh(box);
}

void trace_arguments(const char *title, const char *text, int height, int width, int percent, int count) {
    tvl_trace_msg("# mixedgauge args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", text);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("percent", percent);
    tvl_trace_2n("llength", count);
}

}  // namespace

// Only the first character picks the case: "7" and "70" both show "In Progress", "8" hides the
// row, "-45" is a percentage with the text "45", and "Waiting" is shown as it stands. The returned
// text points into `status` or the word table, so it must not be freed and lasts no longer than
// `status`.
tvl_item_status tvl_mixedgauge_status(const char *status) {
    const unsigned char first = static_cast<unsigned char>(status[0]);
    if (first == '\0' || isspace(first)) return {tvl_status_kind::hidden, nullptr};
    if (first == '-') return {tvl_status_kind::percent, status + 1};
    if (!isdigit(first)) return {tvl_status_kind::word, status};
    const char *word = status_words[first - '0'];
    if (word == nullptr) return {tvl_status_kind::hidden, nullptr};
    return {tvl_status_kind::word, word};
}

char *tvl_mixedgauge_percent_text(const char *number) {
    // The number is padded to 3 columns, so a shorter one needs that room.
    const size_t length = strlen(number);
    const size_t size = (length < 3 ? 3 : length) + 2;
    char *text = tvl_malloc(size, "mixedguage: status_string");
    snprintf(text, size, "%3s%%", number);
    return text;
}

int tvl_mixedgauge_cells(const char *percent_text) {
    float percent = 0;
    if (sscanf(percent_text, "%f%%", &percent) != 1) percent = 0;
    // Half a percent is added before rounding down: 50 gives 6.565, so 6 cells; 7 gives 0.975, so
    // none; 100 gives 13.
    const double cells = std::floor(status_cells * (percent + 0.5) / 100.0);
    // Written as a negated test so that a NaN, which %f can read, also gives 0. Limiting the value
    // before the cast matters because converting an out-of-range double to int is undefined.
    if (!(cells > 0)) return 0;
    return cells >= status_cells ? status_cells : static_cast<int>(cells);
}

int tavlet_mixedgauge(const char *title, const char *text, int height, int width, int percent, int item_count,
                      char **pairs) {
    trace_arguments(title, text, height, width, percent, item_count);
    curs_set(0);
    // The text is cleaned in place, so this works on a copy, which is freed at the end.
    char *prompt = tvl_strclone(text);
    tvl_text_clean(prompt);
    tvl_tabs_to_blanks(prompt);
    const int min_width = (item_count > 0 ? longest_name(item_count, pairs) : 0) + min_width_beyond_name;
    const int extra_rows = item_count + (*prompt != '\0' ? rows_with_text : rows_without_text);

    // The box only draws and returns: it reads no keys, so no key loop.
    nodelay(stdscr, TRUE);
    tvl_auto_size(title, prompt, &height, &width, extra_rows, min_width);
    tvl_size_report(height, width);
    tvl_check_fit(height, width);
    WINDOW *box = tvl_window_open(height, width, tvl_center_row(height), tvl_center_column(width));
    werase(box);
    tvl_frame_ex(box, 0, 0, height, width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_frame_title(box, title);
    wattrset(box, tvl_attr(TVL_TAVLET));
    tvl_hline_show(box, false);

    draw_text(box, prompt, height, width, item_count);
    draw_overall_bar(box, height, width, percent);
    // The cursor position left by the overall bar is kept, and restored after the item rows have
    // moved it.
    int cursor_y, cursor_x;
    getyx(box, cursor_y, cursor_x);
    // Items stop at row height - 2, just above the bottom border: a box 10 rows high has room for
    // 7 of them.
    for (int i = 0; i < item_count && i + 2 <= height - 2; ++i)
        draw_item(box, i + 2, width, pairs[2 * i], pairs[2 * i + 1]);

    wmove(box, cursor_y, cursor_x);
    tvl_trace_win(box);
    wrefresh(box);
    nodelay(stdscr, FALSE);
    curs_set(1);
    tvl_window_close(box);
    free(prompt);
    return TVL_OK;
}
