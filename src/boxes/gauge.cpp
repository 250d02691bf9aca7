// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/gauge.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/fd_reader.h"
#include "input/keys.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// fgets reads at most line_read - 1 characters; the buffer has room for one
// more terminator in case the stream hands back more than asked.
constexpr int line_read = 1024;
constexpr int line_size = line_read + 1;
constexpr int text_limit = tvl_gauge_text_size - 2;
constexpr int gauge_rows = 4;  // the bar and its frame, below the text
constexpr int gauge_min_width = 16;

tvl_gauge_obj *live_gauges = nullptr;

tvl_gauge_obj *gauge_of(tvl_callback *record) { return reinterpret_cast<tvl_gauge_obj *>(record); }

// Releasing a callback record frees it, so every handler checks by pointer
// that its gauge is still on the list before touching it.
bool alive(const tvl_gauge_obj *gauge) {
    for (const tvl_gauge_obj *each = live_gauges; each != nullptr; each = each->next)
        if (each == gauge) return true;
    return false;
}

void unlink_gauge(const tvl_gauge_obj *gauge) {
    for (tvl_gauge_obj **link = &live_gauges; *link != nullptr; link = &(*link)->next) {
        if (*link == gauge) {
            *link = gauge->next;
            return;
        }
    }
}

// The layout cache keys on addresses: a text about to be freed leaves it.
void free_text(char *text) {
    tvl_forget_text(text);
    free(text);
}

bool titles_differ(const char *a, const char *b) {
    if (a == nullptr || b == nullptr) return a != b;
    return strcmp(a, b) != 0;
}

void repaint(tvl_gauge_obj *gauge) {
    WINDOW *window = gauge->callback.window;
    if (window == nullptr) return;
    const int height = gauge->height;
    const int width = gauge->width;
    werase(window);
    tvl_frame_ex(window, 0, 0, height, width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_frame_title(window, gauge->title);
    wattrset(window, tvl_attr(TVL_TAVLET));
    tvl_hline_show(window, false);
    // The text keeps to the rows above the bar's frame.
    tvl_text_wrap_simple(window, gauge->prompt, height - gauge_rows + 1, width);
    tvl_frame_ex(window, height - 4, 3, 3, width - 6, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER),
                 tvl_attr(TVL_BORDER2));
    tvl_gauge_bar(window, height, width, gauge->percent, tvl_attr(TVL_GAUGE));
    wrefresh(window);
}

// The input has ended: the record goes, and with it the stream.
int finish(tvl_gauge_obj *gauge) {
    repaint(gauge);
    free(gauge->reader);
    gauge->reader = nullptr;
    tvl_callback_drop(&gauge->callback);
    return 0;
}

bool is_block_marker(const char *line) { return strncmp(line, "XXX", 3) == 0; }

// Lines join with nothing between them; a line that would make the text too
// long is left out whole.
void append_line(char *text, const char *line) {
    const size_t have = strlen(text);
    const size_t more = strlen(line);
    if (have + more <= static_cast<size_t>(text_limit)) memcpy(text + have, line, more + 1);
}

// The input protocol's place between two lines.
enum class block_state { outside, first_line, inside };

}  // namespace

// The gauge reads its stream's descriptor itself, so that it knows which
// lines are already there: a producer writing fast gets all its lines read
// at once and drawn once, instead of one line per wait.
struct tvl_gauge_reader {
    tvl_fd_reader input;
    block_state state;
    char block[tvl_gauge_text_size];  // the "XXX" block being collected
};

namespace {

// The next line as fgets with line_read would give it: up to and with its
// newline, at most line_read - 1 characters, or the rest at the end of the
// input. 1: a line in `line`; 0: the input has ended; 2: no whole line yet.
int next_line(tvl_fd_reader &input, int fd, char *line) {
    for (;;) {
        const size_t held = tvl_fd_reader_held(input);
        const char *from = input.data + input.start;
        const size_t most = std::min(held, static_cast<size_t>(line_read - 1));
        const void *newline = memchr(from, '\n', most);
        size_t take = 0;
        if (newline != nullptr)
            take = static_cast<size_t>(static_cast<const char *>(newline) - from) + 1;
        else if (held >= static_cast<size_t>(line_read - 1) || (input.ended && held > 0))
            take = most;
        if (take > 0) {
            memcpy(line, from, take);
            line[take] = '\0';
            input.start += take;
            return 1;
        }
        if (input.ended) return 0;
        if (!tvl_fd_reader_fill(&input, fd, 0)) return 2;
    }
}

// A line as the protocol sees it: traced raw, then cleaned up like a prompt.
void take_line(char *line) {
    tvl_trace_msg("read_data:%s", line);
    line[line_size - 1] = '\0';
    tvl_text_clean(line);
}

// The block's text becomes the gauge's text.
void show_block(tvl_gauge_obj *gauge) {
    memcpy(gauge->prompt_buf, gauge->reader->block, sizeof gauge->prompt_buf);
    if (gauge->prompt != gauge->prompt_buf) {
        free_text(gauge->prompt);
        gauge->prompt = gauge->prompt_buf;
    }
}

// One line of the protocol: a percentage outside a block, the markers and
// text of an "XXX" block (a number as its first line moves the bar).
void handle_line(tvl_gauge_obj *gauge, const char *line) {
    tvl_gauge_reader &reader = *gauge->reader;
    int value = 0;
    switch (reader.state) {
    case block_state::outside:
        if (is_block_marker(line))
            reader.state = block_state::first_line;
        else if (tvl_gauge_is_number(line, &value))
            gauge->percent = value;
        return;
    case block_state::first_line:
        reader.block[0] = '\0';
        if (tvl_gauge_is_number(line, &value))
            gauge->percent = value;
        else
            append_line(reader.block, line);
        reader.state = block_state::inside;
        return;
    case block_state::inside:
        if (is_block_marker(line)) {
            show_block(gauge);
            reader.state = block_state::outside;
        } else {
            append_line(reader.block, line);
        }
        return;
    }
}

bool on_gauge_input(tvl_callback *record) {
    tvl_gauge_input(gauge_of(record));
    return true;
}

// The gauge takes no keys: they are swallowed while it has the focus.
bool on_gauge_key(tvl_callback *record, int key, int fkey, int *result) {
    *result = TVL_OK;
    if (record == nullptr) return false;
    if (fkey != 0 && key == KEY_RESIZE) {
        // Tab gives the gauge the focus, and the resize would end here; the
        // gauge box lays the gauge out again, so the key goes back to it.
        tavlet_state.focus_callback = nullptr;
        ungetch(KEY_RESIZE);
        return true;
    }
    if (key != -1 || fkey != 0) return true;
    tvl_gauge_obj *gauge = gauge_of(record);
    tvl_gauge_input(gauge);
    return alive(gauge) && gauge->callback.data_in != nullptr;
}

// Called as the record is dropped. A record that keeps its window at the
// drop leaves closing it to this handler.
void on_gauge_free(tvl_callback *record) {
    tvl_gauge_obj *gauge = gauge_of(record);
    if (!alive(gauge)) return;
    if (gauge->prompt != gauge->prompt_buf) {
        free_text(gauge->prompt);
        gauge->prompt = gauge->prompt_buf;
    }
    free(gauge->title);
    gauge->title = nullptr;
    free(gauge->reader);
    gauge->reader = nullptr;
    if (record->keeps_window) tvl_window_close(record->window);
    record->window = nullptr;
    unlink_gauge(gauge);
}

void show(tvl_gauge_obj *gauge, int percent) {
    curs_set(0);
    gauge->percent = percent;
    repaint(gauge);
}

void register_gauge(tvl_callback **slot) { tvl_callback_push_owned(slot, on_gauge_free); }

void trace_arguments(const char *title, const char *text, int height, int width, int percent) {
    tvl_trace_msg("# gauge args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", text);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("percent", percent);
}

// After a resize the gauge is built again for the new screen from the
// command line's text and size; only the percentage carries over. The old
// record goes without closing the piped data.
tvl_gauge_obj *rebuild(tvl_gauge_obj *old, tvl_callback **slot, const char *title, const char *text, int height,
                       int width) {
    old->callback.owner_slot = nullptr;
    old->callback.data_in = nullptr;
    old->callback.keeps_window = false;
    tvl_box_resize(old->callback.window);
    old->callback.window = nullptr;
    tvl_gauge_obj *gauge = tvl_gauge_create(nullptr, title, text, height, width, old->percent);
    // Lines read but not yet handled go on with the new gauge.
    gauge->reader = old->reader;
    old->reader = nullptr;
    tvl_callback_drop(&old->callback);
    *slot = &gauge->callback;
    register_gauge(slot);
    show(gauge, gauge->percent);
    return gauge;
}

}  // namespace

int tvl_gauge_filled(int percent, int cells) {
    if (cells <= 0 || percent <= 0) return 0;
    if (percent >= 100) return cells;
    return percent * cells / 100;
}

bool tvl_gauge_is_number(const char *line, int *value) {
    char *end = nullptr;
    const long number = strtol(line, &end, 10);
    const bool ends = *end == '\0' || strchr(" \t\n\v\f\r", *end) != nullptr;
    if (!ends || number < 0) return false;
    *value = number > INT_MAX ? INT_MAX : static_cast<int>(number);
    return true;
}

void tvl_reverse_cells(WINDOW *window, int y, int x, int count, int decider) {
    const bool clear_reverse = (decider & A_REVERSE) != 0;
    wattrset(window, clear_reverse ? decider & ~A_REVERSE : A_REVERSE);
    for (int i = 0; i < count; ++i) {
        const chtype cell = mvwinch(window, y, x + i);
        mvwaddch(window, y, x + i, clear_reverse ? cell & ~A_REVERSE : cell);
    }
}

void tvl_gauge_bar(WINDOW *window, int height, int width, int percent, int decider) {
    const int row = height - 3;
    const int cells = width - 8;
    wattrset(window, tvl_attr(TVL_GAUGE));
    wmove(window, row, 4);
    for (int i = 0; i < cells; ++i) waddch(window, ' ');
    // Large percentages are cut at the frame rather than wrapping.
    const int column = width / 2 - 2;
    const int room = width - 1 - column;
    if (column >= 1 && room > 0) {
        char number[16];
        snprintf(number, sizeof number, "%3d%%", percent);
        mvwaddnstr(window, row, column, number, room);
    }
    int y, x;
    getyx(window, y, x);
    tvl_reverse_cells(window, row, 4, tvl_gauge_filled(percent, cells), decider);
    wmove(window, y, x);
}

tvl_gauge_obj *tvl_gauge_create(tvl_gauge_obj *gauge, const char *title, const char *text, int height, int width,
                                int percent) {
    if (gauge == nullptr) {
        gauge = tvl_calloc<tvl_gauge_obj>(1, "tavlet_gauge");
        tvl_auto_size(title, text, &height, &width, gauge_rows, gauge_min_width);
        tvl_size_report(height, width);
        tvl_check_fit(height, width);
        gauge->callback.window = tvl_window_open(height, width, tvl_center_row(height), tvl_center_column(width));
        gauge->next = live_gauges;
        live_gauges = gauge;
    } else {
        height = gauge->height;
        width = gauge->width;
        if (gauge->callback.window == nullptr)
            gauge->callback.window =
                tvl_window_open(height, width, tvl_center_row(height), tvl_center_column(width));
    }
    char *copy = tvl_strclone(text);
    tvl_tabs_to_blanks(copy);
    gauge->callback.data_in = tavlet_state.pipe_input;
    gauge->callback.keeps_window = true;
    gauge->callback.on_key = on_gauge_key;
    gauge->callback.on_input = on_gauge_input;
    if (titles_differ(title, gauge->title)) {
        free(gauge->title);
        gauge->title = title != nullptr ? tvl_strclone(title) : nullptr;
    }
    if (gauge->prompt != gauge->prompt_buf) free_text(gauge->prompt);
    gauge->prompt = copy;
    gauge->height = height;
    gauge->width = width;
    gauge->percent = percent;
    return gauge;
}

void tvl_gauge_update(tvl_gauge_obj *gauge, int percent) { show(gauge, percent); }

void tvl_gauge_release(tvl_gauge_obj *gauge) {
    if (alive(gauge)) {
        gauge->callback.keeps_window = false;
        tvl_callback_drop(&gauge->callback);
    }
    curs_set(1);
}

int tvl_gauge_input(tvl_gauge_obj *gauge) {
    FILE *stream = gauge->callback.data_in != nullptr ? gauge->callback.data_in : tavlet_state.pipe_input;
    if (stream == nullptr || fileno(stream) < 0) return finish(gauge);
    if (gauge->reader == nullptr) {
        gauge->reader = tvl_calloc<tvl_gauge_reader>(1, "tavlet_gauge");
        // A stream another box already read to its end stays ended.
        gauge->reader->input.ended = feof(stream) != 0;
    }
    tvl_gauge_reader &reader = *gauge->reader;
    const long long until = tvl_monotonic_ms() + tvl_gauge_drain_ms;
    char line[line_size];
    for (int handled = 0;; ++handled) {
        // Keys and the screen get their turn even under a flood of lines.
        if (handled % 256 == 255 && tvl_monotonic_ms() >= until) break;
        const int got = next_line(reader.input, fileno(stream), line);
        if (got == 2) break;
        if (got == 0) {
            // The text collected so far stays when the input ends in a block.
            if (reader.state == block_state::inside) show_block(gauge);
            return finish(gauge);
        }
        take_line(line);
        handle_line(gauge, line);
    }
    repaint(gauge);
    return 1;
}

int tavlet_gauge(const char *title, const char *text, int height, int width, int percent) {
    tvl_gauge_obj *gauge = tvl_gauge_create(nullptr, title, text, height, width, percent);
    trace_arguments(title, text, height, width, percent);
    // The callback registry clears this slot when it drops the record.
    tvl_callback *slot = &gauge->callback;
    register_gauge(&slot);
    show(gauge, percent);
    tvl_trace_win(gauge->callback.window);
    // Without piped data there is nothing to wait for.
    if (gauge->callback.data_in == nullptr) tvl_gauge_input(gauge);

    // Not tvl_box_loop: the gauge takes no keys (no result keys, no clicks),
    // it reads only to let the key reader feed it its input and to see
    // resizes, and the reader may drop its record within a read, which must
    // be looked at before anything else is done with the gauge.
    while (slot != nullptr) {
        int fkey = 0;
        const int key = tvl_getc(gauge->callback.window, &fkey);
        if (fkey != 0 && key == KEY_RESIZE && slot != nullptr)
            gauge = rebuild(gauge, &slot, title, text, height, width);
        if (slot == nullptr) break;
        if (key == -1 && fkey == 0) tvl_gauge_input(gauge);
        if (slot == nullptr || !alive(gauge) || gauge->callback.data_in == nullptr) break;
    }
    tvl_gauge_release(slot != nullptr ? gauge : nullptr);
    return TVL_OK;
}
