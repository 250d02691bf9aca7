// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/progressbox.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <unistd.h>

#include "base/argv_split.h"
#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/command_pipe.h"
#include "boxes/fd_reader.h"
#include "input/bindings.h"
#include "input/callbacks.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Longest line kept; the rest of a longer line is dropped.
constexpr int max_line = 2048;
// Rows of the box outside its output area when there is no text.
constexpr int frame_rows = 4;
constexpr int min_width = 16;
// Rows the button rule and the buttons cover at the bottom of the output area.
constexpr int button_rows = 2;
// Bit of --color-mode: lines of output carry colour escapes.
constexpr int color_mode_escapes = 2;

// Lines kept for redrawing the area (after a resize, or after more lines
// came at once than it has rows): more than any screen has rows, so a redraw
// of the tallest box finds all it can show, and no more.
constexpr int history_lines = 1024;
// While lines keep coming the area is brought up to date at least this
// often; otherwise when no further whole line is waiting.
constexpr int repaint_ms = 50;
// While the input is quiet the box looks for a resize this often: a resize
// that comes just before the wait for input starts would else wait for the
// next line to be seen.
constexpr int quiet_look_ms = 100;

// The newest lines, in slots reused round the ring.
struct history_ring {
    char *slot[history_lines];
    size_t room[history_lines];
    int newest;  // slot of the newest line
    int count;   // lines held, at most history_lines
};

struct progress_record {
    FILE *input;
    WINDOW *box;
    WINDOW *text;  // the output area
    char *prompt;
    int height;
    int width;
    int arg_height;
    int arg_width;
    char line[max_line + 1];
    int length;     // characters of the line being read
    bool at_end;
    history_ring history;
    tvl_fd_reader reader;
    int unshown;    // lines kept since the area was last drawn
};

// The n-th newest line kept (0 the newest).
const char *kept_line(const history_ring &h, int n) {
    return h.slot[(h.newest - n + history_lines) % history_lines];
}

int area_rows(const progress_record &p) { return getmaxy(p.text); }

// The box, its text ruled off from the output area, and the blank area.
void lay_out(progress_record &p, const char *title, const char *text) {
    p.prompt = tvl_strclone(text);
    tvl_tabs_to_blanks(p.prompt);
    p.height = p.arg_height;
    p.width = p.arg_width;
    tvl_auto_size(title, p.prompt, &p.height, &p.width, frame_rows, min_width);
    tvl_size_report(p.height, p.width);
    tvl_check_fit(p.height, p.width);
    p.box = tvl_window_open(p.height, p.width, tvl_center_row(p.height), tvl_center_column(p.width));
    tvl_frame_ex(p.box, 0, 0, p.height, p.width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER),
                 tvl_attr(TVL_BORDER2));
    tvl_frame_title(p.box, title);
    tvl_hline_show(p.box, false);

    int top = 1;
    if (*p.prompt != '\0') {
        wattrset(p.box, tvl_attr(TVL_TAVLET));
        tvl_text_wrap_simple(p.box, p.prompt, p.height, p.width);
        const int rule = getcury(p.box) + 1;
        wmove(p.box, rule, 1);
        for (int i = 0; i < p.width - 2; ++i) tvl_put_line(p.box, ACS_HLINE);
        top = rule + 1;
    }
    // A text that fills the box still leaves the area one row.
    if (top > p.height - 2) top = p.height - 2;
    const int rows = p.height - 1 - top;
    p.text = tvl_subwindow_at(p.box, rows, p.width - 2, getbegy(p.box) + top, getbegx(p.box) + 1);
    wrefresh(p.box);
    wmove(p.box, rows, 2);
    tvl_fill(p.text, rows, p.width - 2, tvl_attr(TVL_TAVLET));
}

// One line on a row of the output area, cut to its width, the rest blank.
void put_line(const progress_record &p, int row, const char *line) {
    WINDOW *area = p.text;
    const int columns = getmaxx(area);
    const int attribute = tvl_attr(TVL_TAVLET);
    const bool escapes = (tavlet_state.color_mode & color_mode_escapes) != 0;
    tvl_put_plain(area, row, escapes ? "" : line, attribute);
    if (escapes) {
        wmove(area, row, 1);
        wattrset(area, attribute);
        int running = attribute;
        tvl_text_put_colored(area, line, columns - 1, &running, true);
        wattrset(area, attribute);
    }
}

// The area scrolls only when asked to: writing its bottom-right cell must
// not move it.
void scroll_area(WINDOW *area, int rows) {
    scrollok(area, TRUE);
    wscrl(area, rows);
    scrollok(area, FALSE);
}

// Puts the next line (at index `shown` of those shown so far) on the area,
// scrolling when the area is full.
void show_line(const progress_record &p, int shown, const char *line) {
    const int last = area_rows(p) - 1;
    int row = shown;
    if (shown > last) {
        scroll_area(p.text, 1);
        row = last;
    }
    put_line(p, row, line);
}

// The newest lines that fit in the area less `spare` rows, oldest on top.
// Returns how many were drawn.
int redraw_history(const progress_record &p, int spare) {
    const int count = std::max(0, std::min(area_rows(p) - spare, p.history.count));
    for (int row = 0; row < count; ++row) put_line(p, row, kept_line(p.history, count - 1 - row));
    wrefresh(p.text);
    return count;
}

// Brings the area up to date with the lines kept since it was last drawn.
// `shown` counts the rows in use as lines were shown one by one (it stops
// growing once the area is full).
void paint(progress_record &p, int *shown) {
    const int rows = area_rows(p);
    if (p.unshown >= rows) {
        *shown = redraw_history(p, 0);
    } else {
        for (int n = p.unshown - 1; n >= 0; --n) {
            show_line(p, *shown, kept_line(p.history, n));
            if (*shown <= rows) ++*shown;
        }
        wrefresh(p.text);
    }
    p.unshown = 0;
}

// After the resize step: the box laid out again on the new screen.
void lay_out_again(progress_record &p, const char *title, const char *text) {
    free(p.prompt);
    lay_out(p, title, text);
}

void relayout_box(progress_record &p, const char *title, const char *text) {
    tvl_box_resize(p.box);
    lay_out_again(p, title, text);
}

// Adds the bytes that have come to the line being read, up to the end of a
// line. Returns true when a line is complete in p.line (or the input ended
// with a partial one), false when its end has not come yet.
bool take_line(progress_record &p) {
    const int tab_len = tvl_tab_length();
    tvl_fd_reader &in = p.reader;
    while (in.start < in.end) {
        const char c = in.data[in.start++];
        if (c == '\r' || c == '\n') return true;
        if (p.length >= max_line) continue;
        if (c == '\t' && tavlet_vars.tab_correct) {
            do p.line[p.length++] = ' ';
            while (p.length % tab_len != 0 && p.length < max_line);
        } else {
            p.line[p.length++] = c;
        }
    }
    if (in.ended) p.at_end = true;
    return p.at_end;
}

// Keeps the line just read in the ring, in the slot of the oldest. False
// when there is no memory for it.
bool remember(progress_record &p, const char *line, int length) {
    history_ring &h = p.history;
    const int at = (h.newest + 1) % history_lines;
    const size_t needed = static_cast<size_t>(length) + 1;
    if (h.room[at] < needed) {
        char *grown = static_cast<char *>(realloc(h.slot[at], needed));
        if (grown == nullptr) return false;
        h.slot[at] = grown;
        h.room[at] = needed;
    }
    memcpy(h.slot[at], line, needed);
    h.newest = at;
    if (h.count < history_lines) ++h.count;
    ++p.unshown;
    return true;
}

// A resize while the lines arrive, noticed without waiting for a key.
bool resized(const progress_record &p) {
    nodelay(p.text, TRUE);
    int key = wgetch(p.text);
    nodelay(p.text, FALSE);
    return key == KEY_RESIZE;
}

// Reads and shows lines until the input ends; returns how many rows of the
// area were used (more than it has once it scrolled). Every line is read
// and traced, but the screen is only brought up to date when no further
// whole line is waiting, or when repaint_ms have passed while lines keep
// coming, so that a fast producer is never held back by the terminal.
int show_input(progress_record &p, const char *title, const char *text) {
    int shown = 0;
    if (p.input == nullptr) return 0;
    const int fd = fileno(p.input);
    p.reader.ended = fd < 0 || feof(p.input) != 0;
    long long painted_at = tvl_monotonic_ms();
    auto bring_up_to_date = [&] {
        if (resized(p)) {
            relayout_box(p, title, text);
            p.unshown = 0;
            shown = redraw_history(p, 0);
        } else if (p.unshown > 0) {
            paint(p, &shown);
        }
        painted_at = tvl_monotonic_ms();
    };
    for (int taken = 0; !p.at_end; ++taken) {
        if (!take_line(p)) {
            // Nothing more of the line yet: draw what came, then wait.
            if (tvl_fd_reader_fill(&p.reader, fd, 0)) continue;
            bring_up_to_date();
            tvl_fd_reader_fill(&p.reader, fd, quiet_look_ms);
            continue;
        }
        p.line[p.length] = '\0';
        tvl_trace_msg("READ %s\n", p.line);
        // An empty last line is only traced.
        if (!(p.at_end && p.length == 0) && !remember(p, p.line, p.length)) {
            // A line that cannot be kept is still shown.
            paint(p, &shown);
            show_line(p, shown, p.line);
            if (shown <= area_rows(p)) ++shown;
            wrefresh(p.text);
        }
        p.length = 0;
        if (taken % 64 == 63 && tvl_monotonic_ms() - painted_at >= repaint_ms) bring_up_to_date();
    }
    bring_up_to_date();
    return shown;
}

void draw_buttons(const progress_record &p, const char **labels, int button) {
    tvl_register_window(p.box, "progressbox", tvl_progressbox_bindings);
    tvl_bind_button_hotkeys(p.box, "progressbox", labels);
    tvl_button_rule_ex(p.box, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2), tvl_attr(TVL_TAVLET));
    tvl_mouse_origin(getbegx(p.box), getbegy(p.box));
    tvl_draw_buttons(p.box, p.height - 2, 0, labels, button, false, p.width);
}

// The state of the OK row under the output while it reads keys.
struct button_run {
    progress_record &p;
    const char *title;
    const char *text;
    const char **labels;
    int button;

    WINDOW *window() const { return p.box; }
    int *button_focus() { return &button; }
    // The row has no Cancel button.
    bool has_cancel() const { return false; }

    void relayout() {
        lay_out_again(p, title, text);
        redraw_history(p, button_rows);
        draw_buttons(p, labels, button);
    }

    // The command's end interrupts the key read (its handler is there to
    // interrupt reads): nothing was pressed, read again.
    tvl_box_result on_idle() { return tvl_box_running; }

    tvl_box_result on_key(const tvl_box_key &in) {
        const tvl_button_row row{.window = p.box,
                                 .row = p.height - 2,
                                 .width = p.width,
                                 .labels = labels,
                                 .button_code = tvl_exit_buttoncode,
                                 .letters_choose = true,
                                 .enter_obeys_no_ok = false,
                                 .leave_answers = false};
        tvl_box_result result;
        if (tvl_button_row_key(row, &button, in, &result)) return result;
        if (in.key > 0) beep();
        return tvl_box_running;
    }
};

// The OK row under the output, until the user chooses.
int wait_for_button(progress_record &p, const char *title, const char *text, int shown) {
    const int spare_from = area_rows(p) - button_rows;
    if (shown > spare_from) {
        int rows = shown - spare_from;
        scroll_area(p.text, rows < button_rows ? rows : button_rows);
        wrefresh(p.text);
    }
    // The row has no Cancel button.
    const char **labels = tvl_ok_label();
    button_run run{p, title, text, labels, std::max(tvl_default_button(false), 0)};
    draw_buttons(p, labels, run.button);

    tvl_box_window owner(&p.box);
    const int result = tvl_box_loop(run);
    tvl_unbind_window(p.box);
    owner.end(tvl_last_key_use::own_answer);
    return result;
}

void free_history(history_ring &h) {
    for (char *line : h.slot) free(line);
}

void sigchld_interrupts(int) {}

}  // namespace

// A missing stream (an earlier box closed the piped data) reads as empty
// input.
int tvl_progressbox(const char *title, const char *text, int height, int width, int pause, FILE *stream) {
    tvl_trace_msg("# progressbox args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", text);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("pause", pause);
    tvl_trace_2n("fp", stream != nullptr ? fileno(stream) : -1);

    progress_record *p = tvl_calloc<progress_record>(1, "tvl_progressbox");
    p->input = stream;
    p->history.newest = history_lines - 1;
    p->arg_height = height;
    p->arg_width = width;
    curs_set(0);
    lay_out(*p, title, text);

    const int shown = show_input(*p, title, text);
    curs_set(1);
    int result = TVL_OK;
    if (pause)
        result = wait_for_button(*p, title, text, shown);
    else
        wrefresh(p->box);

    tvl_window_close(p->box);
    free(p->prompt);
    free_history(p->history);
    free(p);
    return result;
}

int tavlet_prgbox(const char *title, const char *text, const char *command, int height, int width, int pause) {
    struct sigaction quiet {}, previous {};
    quiet.sa_handler = sigchld_interrupts;
    sigemptyset(&quiet.sa_mask);
    sigaction(SIGCHLD, &quiet, &previous);
    FILE *stream = tvl_popen(command, "r");
    if (stream == nullptr) tvl_fatal("pipe open failed: %s", command);
    int result = tvl_progressbox(title, text, height, width, pause, stream);
    // A command that outlives its output does not hold the box: it is
    // reaped later, once it has ended.
    tvl_pclose(stream, false);
    sigaction(SIGCHLD, &previous, nullptr);
    return result;
}
