#include "boxes/progressbox.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <unistd.h>

#include "boxes/buttons.h"
#include "boxes/command_pipe.h"
#include "config/trace.h"
#include "front/argv_split.h"
#include "front/settings.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/exit.h"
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

// One line read, in the history kept for redrawing after a resize.
struct history_line {
    char *text;
    history_line *next;  // the line read before it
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
    bool at_end;
    history_line *history;  // newest first
};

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
        const bool colors = tavlet_vars.colors;
        tavlet_vars.colors = true;
        tvl_text_put(area, line, columns - 1, &running);
        tavlet_vars.colors = colors;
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
    wrefresh(p.text);
}

// The newest lines that fit in the area less `spare` rows, oldest on top.
// Returns how many were drawn.
int redraw_history(const progress_record &p, int spare) {
    const int room = area_rows(p) - spare;
    int count = 0;
    for (const history_line *h = p.history; h != nullptr && count < room; h = h->next) ++count;
    int row = count;
    for (const history_line *h = p.history; row > 0; h = h->next) put_line(p, --row, h->text);
    wrefresh(p.text);
    return count;
}

void relayout(progress_record &p, const char *title, const char *text) {
    tvl_after_resize(p.box);
    free(p.prompt);
    tvl_reset_screen(p.box);
    lay_out(p, title, text);
}

// Reads up to the end of a line or of the input into p.line. Returns false
// when the input ended with nothing on its last line.
bool read_line(progress_record &p) {
    const int tab_len = tavlet_state.tab_len > 0 ? tavlet_state.tab_len : 8;
    int length = 0;
    p.line[0] = '\0';
    if (p.input == nullptr) {
        p.at_end = true;
        return false;
    }
    for (;;) {
        int c = getc(p.input);
        if (c == EOF) {
            if (ferror(p.input) && errno == EINTR) {
                clearerr(p.input);
                continue;
            }
            p.at_end = true;
            break;
        }
        if (c == '\r' || c == '\n') break;
        if (length >= max_line) continue;
        if (c == '\t' && tavlet_vars.tab_correct) {
            do p.line[length++] = ' ';
            while (length % tab_len != 0 && length < max_line);
        } else {
            p.line[length++] = static_cast<char>(c);
        }
    }
    p.line[length] = '\0';
    tvl_trace_msg("READ %s\n", p.line);
    return !(p.at_end && length == 0);
}

// Keeps a copy of the line; a line that cannot be kept is still shown.
bool remember(progress_record &p) {
    history_line *node = static_cast<history_line *>(malloc(sizeof(history_line)));
    if (node == nullptr) return false;
    node->text = strdup(p.line);
    if (node->text == nullptr) {
        free(node);
        return false;
    }
    node->next = p.history;
    p.history = node;
    return true;
}

// A resize while the lines arrive, noticed without waiting for a key.
bool resized(const progress_record &p) {
    nodelay(p.text, TRUE);
    int key = wgetch(p.text);
    nodelay(p.text, FALSE);
    return key == KEY_RESIZE;
}

// Reads and shows lines until the input ends; returns how many were shown.
// After a resize the redrawn history already holds the new line, unless it
// could not be kept.
int show_input(progress_record &p, const char *title, const char *text) {
    int shown = 0;
    while (!p.at_end && read_line(p)) {
        const bool kept = remember(p);
        if (resized(p)) {
            relayout(p, title, text);
            shown = redraw_history(p, 0);
            if (kept) continue;
        }
        show_line(p, shown, p.line);
        ++shown;
    }
    return shown;
}

void draw_buttons(const progress_record &p, const char **labels, int button) {
    tvl_register_window(p.box, "progressbox", tvl_progressbox_bindings);
    tvl_bind_button_hotkeys(p.box, "progressbox", labels);
    tvl_button_rule_ex(p.box, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2), tvl_attr(TVL_TAVLET));
    tvl_mouse_origin(getbegx(p.box), getbegy(p.box));
    tvl_draw_buttons(p.box, p.height - 2, 0, labels, button, false, p.width);
}

// The OK row under the output, until the user chooses.
int wait_for_button(progress_record &p, const char *title, const char *text, int shown) {
    const int spare_from = area_rows(p) - button_rows;
    if (shown > spare_from) {
        int rows = shown - spare_from;
        scroll_area(p.text, rows < button_rows ? rows : button_rows);
        wrefresh(p.text);
    }
    int result = -2;
    const char **labels = tvl_ok_label();
    const bool no_cancel = tavlet_vars.no_cancel;
    tavlet_vars.no_cancel = true;
    int button = tvl_default_button();
    if (button < 0) button = 0;
    draw_buttons(p, labels, button);

    while (result == -2) {
        int fkey = 0;
        int key = tvl_mouse_getc(p.box, &fkey);
        // The command's end interrupts the key read (its handler is there
        // to interrupt reads): nothing was pressed, read again.
        if (key == -1 && fkey == 0) continue;
        int code;
        if (tvl_result_key(key, fkey, &code) && !tvl_button_key(code, &button, &key, &fkey)) {
            result = code;
            break;
        }
        if (fkey == 0) {
            int chosen = tvl_char_to_button(labels);
            if (chosen >= 0)
                result = tvl_ok_buttoncode(chosen);
            else if (key > 0)
                beep();
            continue;
        }
        switch (key) {
        case KEY_RESIZE:
            relayout(p, title, text);
            redraw_history(p, button_rows);
            draw_buttons(p, labels, button);
            break;
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            button = key == TVLK_FIELD_NEXT ? tvl_next_button(labels, button) : tvl_prev_button(labels, button);
            if (button < 0) button = 0;
            tvl_draw_buttons(p.box, p.height - 2, 0, labels, button, false, p.width);
            break;
        case TVLK_ENTER:
            result = tvl_ok_buttoncode(button);
            break;
        default:
            if (key >= TVL_MOUSE_BASE) {
                result = tvl_ok_buttoncode(key - TVL_MOUSE_BASE);
                if (result < 0) result = TVL_OK;
            } else if (key > 0) {
                beep();
            }
            break;
        }
    }
    if (tavlet_vars.last_key) ++tavlet_state.output_count;
    tvl_add_last_key(0);
    tvl_mouse_clear();
    tvl_unbind_window(p.box);
    tavlet_vars.no_cancel = no_cancel;
    return result;
}

void free_history(history_line *h) {
    while (h != nullptr) {
        history_line *next = h->next;
        free(h->text);
        free(h);
        h = next;
    }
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

    progress_record *p = static_cast<progress_record *>(calloc(1, sizeof(progress_record)));
    if (p == nullptr) tvl_fatal("cannot allocate memory in tvl_progressbox");
    p->input = stream;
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
