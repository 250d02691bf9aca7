// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/tailbox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/tailbox_file.h"
#include "boxes/textbox_file.h"
#include "input/bindings.h"
#include "input/callbacks.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

constexpr int min_width_start = 12;
// Rows the auto-sizing adds to the file's lines.
constexpr int extra_rows = 2;
// Rows of the box around its text area: the frame, and for the foreground
// box the button rule and the buttons.
constexpr int rows_around_foreground = 4;
constexpr int rows_around_background = 2;
// Bit of --color-mode that makes the file's lines honour colour escapes.
constexpr int color_mode_escapes = 2;
constexpr int key_escape = 27;
constexpr int pending = -2;

tvl_tail_obj *tail_of(tvl_callback *record) { return reinterpret_cast<tvl_tail_obj *>(record); }

int rows_around(const tvl_tail_obj &obj) {
    return obj.in_background ? rows_around_background : rows_around_foreground;
}

// One line on a row of the text area, cut to its width, the rest blank.
void put_row(WINDOW *text, int row, const char *line, int attribute) {
    if ((tavlet_state.color_mode & color_mode_escapes) == 0) {
        tvl_put_plain(text, row, line, attribute);
        return;
    }
    tvl_put_plain(text, row, "", attribute);
    wmove(text, row, 1);
    wattrset(text, attribute);
    // The horizontal offset is already applied: the line starts where the
    // view does.
    const int *columns = tvl_column_offsets(line);
    const tvl_text_span span = tvl_text_visible_span(columns, tvl_char_count(line), 0, getmaxx(text) - 1);
    const int first_byte = tvl_char_offsets(line)[span.first];
    int running = attribute;
    tvl_text_put_colored(text, line + first_byte, columns[span.last] - columns[span.first], &running, true);
    wattrset(text, attribute);
}

// The box as it is drawn before the file's lines: window, frame, title,
// help line, buttons, the blank text area. Registers the window with the
// tail box's bindings and the buttons' hot keys.
void lay_out(tvl_tail_obj &obj, const char *title, const char *file, int height, int width, int min_width) {
    const int around = rows_around(obj);
    tvl_auto_sizefile(title, file, &height, &width, extra_rows, min_width);
    // A box too small for one text row is raised to it.
    height = std::max(height, around + 1);
    width = std::max(width, min_width);
    tvl_size_report(height, width);
    tvl_check_fit(height, width);
    WINDOW *window = tvl_window_open(height, width, tvl_center_row(height), tvl_center_column(width));
    obj.callback.window = window;
    tvl_mouse_origin(getbegx(window), getbegy(window));
    obj.text = tvl_subwindow_at(window, height - around, width - 2, getbegy(window) + 1, getbegx(window) + 1);
    if (obj.in_background) {
        // No buttons, so no rule above them either.
        tvl_frame_ex(window, 0, 0, height, width, tvl_attr(TVL_TAVLET), tvl_attr(TVL_BORDER),
                     tvl_attr(TVL_BORDER2));
        tvl_frame_title(window, title);
    } else {
        tvl_box_frame(window, height, width, title);
    }
    tvl_hline_show(window, false);
    if (!obj.in_background) tvl_draw_buttons(window, height - 2, 0, obj.buttons, 0, false, width);
    // The cursor waits on the text area's last row, which stays blank while
    // the file ends with a newline.
    wmove(window, height - around, 2);
    wrefresh(window);
    tvl_register_window(window, "tailbox", tvl_tailbox_bindings);
    tvl_bind_button_hotkeys(window, "tailbox", obj.buttons);
    tvl_fill(obj.text, height - around, width - 2, tvl_attr(TVL_TAVLET));
}

void trace_arguments(const char *title, const char *file, int height, int width, int bg_task) {
    tvl_trace_msg("# tailbox args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("filename", file);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("bg_task", bg_task);
}

// The exit code a key gives, or pending when the key does not end the box.
// Keys that do nothing ring the bell.
int key_answer(tvl_tail_obj &obj, int key, int fkey) {
    // A character of a UTF-8 locale may have the value of a click's code.
    if (fkey != 0 && key >= TVL_MOUSE_BASE) {
        const int code = obj.buttons != nullptr ? tvl_exit_buttoncode(key - TVL_MOUSE_BASE) : -1;
        if (code < 0) beep();
        return code < 0 ? pending : code;
    }
    if (fkey != 0) {
        switch (key) {
        case TVLK_GRID_LEFT:
            if (obj.left_column > 0) --obj.left_column;
            break;
        case TVLK_GRID_RIGHT:
            if (obj.left_column < tvl_tail_max_left_column) ++obj.left_column;
            break;
        case TVLK_BEGIN:
            obj.left_column = 0;
            break;
        case TVLK_ENTER:
            return TVL_OK;
        default:
            beep();
            break;
        }
        return pending;
    }
    if (key == -1) {
        // Nothing pressed: the detached worker asks the box to look at its
        // file. Any change of size counts, a shorter file too.
        clearerr(obj.callback.data_in);
        tvl_tail_check(&obj.callback);
        return pending;
    }
    if (obj.buttons != nullptr && tvl_char_to_button(obj.buttons) == 0) return TVL_OK;
    if (key == key_escape) return TVL_ESC;
    beep();
    return pending;
}

// The file, opened without waiting for a writer when it is a FIFO. The box
// finds the last lines by seeking, so a file that cannot seek is refused
// here as it would be there, before the sizing reads it.
FILE *open_seekable(const char *file) {
    const int fd = open(file, O_RDONLY | O_NONBLOCK);
    FILE *stream = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (stream == nullptr) tvl_fatal("Can't open input file in tavlet_tailbox().");
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (lseek(fd, 0, SEEK_END) == -1 || lseek(fd, 0, SEEK_SET) == -1)
        tvl_fatal("Error moving file pointer in last_lines().");
    return stream;
}

}  // namespace

void tvl_tail_repaint(tvl_tail_obj *obj) {
    WINDOW *window = obj->callback.window;
    WINDOW *text = obj->text;
    int y, x;
    getyx(window, y, x);
    obj->painted_column = obj->left_column;
    const int lines = getmaxy(window) - rows_around(*obj) - 1;
    const off_t size = last_lines(obj->callback.data_in, lines);
    const int attribute = tvl_attr(TVL_TAVLET);
    const int rows = getmaxy(text);
    for (int row = 0; row < rows; ++row) put_row(text, row, get_line(obj), attribute);
    wrefresh(text);
    // The size rather than where reading stopped: a line split over rows
    // may leave the stream short of the end, and the view is still current.
    obj->painted_end = size;
    wmove(window, y, x);
    wrefresh(window);
}

bool tvl_tail_check(tvl_callback *record) {
    tvl_tail_obj *obj = tail_of(record);
    struct stat status {};
    if (record->data_in != nullptr && fstat(fileno(record->data_in), &status) == 0 &&
        status.st_size != obj->painted_end)
        tvl_tail_repaint(obj);
    return true;
}

bool tvl_tail_key(tvl_callback *record, int key, int fkey, int *result) {
    if (!tvl_callback_alive(record)) return false;
    tvl_tail_obj *obj = tail_of(record);
    if (fkey != 0 && key == KEY_RESIZE) {
        // The box the key reader serves lays itself out again: the resize
        // goes back to it, without the focus on this record.
        if (tavlet_state.focus_callback == record) {
            tavlet_state.focus_callback = nullptr;
            ungetch(KEY_RESIZE);
        }
        return true;
    }
    const int answer = key_answer(*obj, key, fkey);
    if (obj->left_column != obj->painted_column) tvl_tail_repaint(obj);
    if (answer == pending) return true;
    *result = answer;
    if (obj->answer != nullptr) *obj->answer = answer;
    return false;
}

namespace {

// The record of a tail box on `file`, served by the key reader; a
// foreground one has its own copy of the exit row's labels and answers
// into *result.
tvl_tail_obj *make_record(const char *file, bool in_background, int *result, int *min_width) {
    FILE *stream = open_seekable(file);
    auto *obj = tvl_calloc<tvl_tail_obj>(1, "tavlet_tailbox");
    obj->callback.data_in = stream;
    obj->callback.on_key = tvl_tail_key;
    // The key reader calls this while any box waits for keys; the
    // foreground box needs it too, or it would stand still beside a
    // background one.
    obj->callback.on_input = tvl_tail_check;
    obj->in_background = in_background;
    if (obj->in_background) {
        obj->callback.runs_in_background = tavlet_vars.no_kill;
    } else {
        // A copy: the help-file box builds its own list over the builder's.
        const char **labels = tvl_exit_label();
        for (int i = 0; i < tvl_tail_label_room - 1 && labels[i] != nullptr; ++i) obj->labels[i] = labels[i];
        obj->buttons = obj->labels;
        obj->answer = result;
        tvl_button_layout(obj->buttons, min_width);
    }
    return obj;
}

// The foreground box while it reads keys. It takes them all itself, as
// the key reader does when the focus is on its record, and looks at its
// file on every empty read.
struct tail_run {
    tvl_tail_obj *obj;
    // Cleared when the key reader drops the record: a key ended the box
    // while the record had the focus, its answer is in *result already.
    tvl_callback *const &slot;
    int &result;
    const char *title;
    const char *file;
    int height;
    int width;
    int min_width;

    WINDOW *window() const { return obj->callback.window; }
    bool reads_result_keys() const { return false; }

    // After the resize step the box is laid out again on the new screen.
    void relayout() {
        // Gone with the old window: a fatal error while laying out again
        // must not close them a second time.
        obj->callback.window = nullptr;
        obj->text = nullptr;
        tvl_button_layout(obj->buttons, &min_width);
        lay_out(*obj, title, file, height, width, min_width);
        tvl_set_read_timeout(obj->callback.window, true);
        tvl_tail_repaint(obj);
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        if (slot == nullptr || !tvl_tail_key(&obj->callback, in.key, in.fkey, &result)) return tvl_box_ends(result);
        return tvl_box_running;
    }
};

}  // namespace

int tavlet_tailbox(const char *title, const char *file, int height, int width, int bg_task) {
    int result = pending;
    int min_width = min_width_start;
    trace_arguments(title, file, height, width, bg_task);

    tvl_tail_obj *obj = make_record(file, bg_task != 0, &result, &min_width);
    lay_out(*obj, title, file, height, width, min_width);
    // The registry clears the slot when it drops the record: the key reader
    // does so when a key ends the box while the record has the focus.
    tvl_callback *slot = &obj->callback;
    if (obj->in_background)
        tvl_callback_push(slot);
    else
        tvl_callback_push_owned(&slot, nullptr);
    tvl_tail_repaint(obj);
    tvl_trace_win(obj->callback.window);

    if (obj->in_background) {
        tvl_mouse_clear();
        return TVL_OK;
    }

    tail_run run{obj, slot, result, title, file, height, width, min_width};
    tvl_box_loop(run);
    tvl_mouse_clear();
    // The box's window and file go with its record, not with a
    // tvl_box_window: the key reader may have dropped the record already.
    if (slot != nullptr) {
        obj->answer = nullptr;
        tvl_callback_drop(slot);
    }
    return result;
}
