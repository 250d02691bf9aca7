// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/pause.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <curses.h>

#include "base/exit.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/gauge.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

constexpr const char *bindings_name = "pause";
// Rows of the box outside its text: the meter's frame, the button rule and
// the buttons.
constexpr int rows_outside_text = 5;
constexpr int min_width = 16;
// How often a key is looked for while a second runs.
constexpr int key_poll_ms = 50;
constexpr std::chrono::milliseconds one_second{1000};

struct pause_layout {
    WINDOW *window;
    char *text;
    int height;
    int width;
    int meter_row;  // top row of the meter's frame
};

pause_layout lay_out(const char *title, const char *text, int height, int width, const char **labels) {
    pause_layout layout{nullptr, tvl_strclone(text), height, width, 0};
    tvl_tabs_to_blanks(layout.text);
    tvl_auto_size(title, layout.text, &layout.height, &layout.width, rows_outside_text, min_width);
    tvl_button_layout(labels, &layout.width);
    layout.meter_row = layout.height - 6;
    layout.window = tvl_box_open(layout.height, layout.width, bindings_name, tvl_pause_bindings, labels);
    nodelay(layout.window, TRUE);
    tvl_poll_keys(layout.window);
    return layout;
}

// The whole box with the meter at `left` of `total` seconds: the bar is as
// long as the time that remains.
void draw(const pause_layout &layout, const char *title, const char **labels, int button, int left,
          int total) {
    WINDOW *window = layout.window;
    const int box = tvl_attr(TVL_TAVLET);
    const int meter = tvl_attr(TVL_TITLE);
    werase(window);
    tvl_frame_ex(window, 0, 0, layout.height, layout.width, box, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_frame_title(window, title);
    tvl_hline_show(window, false);
    wattrset(window, box);
    // The text keeps to the rows above the meter's frame, also when a given
    // height leaves it none of its own.
    tvl_text_wrap_simple(window, layout.text, layout.height - 5, layout.width);

    const int inside = layout.width - 8;
    tvl_frame_ex(window, layout.meter_row, 3, 3, layout.width - 6, box, tvl_attr(TVL_BORDER),
                 tvl_attr(TVL_BORDER2));
    wattrset(window, meter);
    wmove(window, layout.meter_row + 1, 4);
    for (int i = 0; i < inside; ++i) waddch(window, ' ');
    // A long count is cut at the meter's frame instead of running over it.
    const int count_column = layout.width / 2 - 2;
    if (count_column >= 4 && count_column < 4 + inside) {
        char count[16];
        snprintf(count, sizeof count, "%3d", left);
        mvwaddnstr(window, layout.meter_row + 1, count_column, count, 4 + inside - count_column);
    }
    // In 64 bits: the meter's width times a long count does not fit an int.
    if (inside > 0)
        tvl_reverse_cells(window, layout.meter_row + 1, 4,
                          static_cast<int>(static_cast<long long>(inside) * left / total), meter);

    tvl_draw_button_row(window, layout.height, layout.width, labels, button);
    wrefresh(window);
}

// --timeout is suspended for the box's run: it must not cut the countdown
// short, nor the help text opened from the box, which the key reader shows
// from within the box's key read. The key reader reads it from the
// run-wide settings, so it is set there for the run and put back on every
// way out.
class timeout_suspended {
public:
    timeout_suspended() { tavlet_vars.timeout = 0; }
    ~timeout_suspended() { tavlet_vars.timeout = saved_; }
    timeout_suspended(const timeout_suspended &) = delete;
    timeout_suspended &operator=(const timeout_suspended &) = delete;

private:
    const int saved_ = tavlet_vars.timeout;
};

// The state of the box while it counts down.
struct pause_run {
    const char *title;
    const char *text;
    int height;
    int width;
    const char **labels;
    int total;
    int left;
    pause_layout layout;
    int button = tvl_default_button();
    std::chrono::steady_clock::time_point second_ends{};

    WINDOW *window() const { return layout.window; }
    int *button_focus() { return &button; }

    void relayout() {
        free(layout.text);
        layout = lay_out(title, text, height, width, labels);
        draw(layout, title, labels, button, left, total);
    }

    // Keys are polled: a pause between the looks, and once a second the
    // count goes down, until the second that showed 0 is over.
    tvl_box_result before_key() {
        if (std::chrono::steady_clock::now() >= second_ends) {
            if (left == 0) return tvl_box_ends(TVL_OK);
            --left;
            draw(layout, title, labels, button, left, total);
            second_ends = std::chrono::steady_clock::now() + one_second;
        }
        napms(key_poll_ms);
        return tvl_box_running;
    }

    // No key came within the poll.
    tvl_box_result on_idle() { return tvl_box_running; }

    // Letters, the buttons' initials too, mean nothing here; no other key
    // does either.
    tvl_box_result on_key(const tvl_box_key &in) {
        const tvl_button_row row{.window = layout.window,
                                 .row = layout.height - 2,
                                 .width = layout.width,
                                 .labels = labels,
                                 .button_code = tvl_ok_buttoncode,
                                 .letters_choose = false,
                                 .enter_obeys_no_ok = true,
                                 .leave_answers = true};
        tvl_box_result result;
        if (tvl_button_row_key(row, &button, in, &result)) return result;
        return tvl_box_running;
    }
};

void trace_arguments(const char *title, const char *text, int height, int width, int seconds) {
    tvl_trace_msg("# pause args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", text);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("seconds", seconds);
}

}  // namespace

// The box counts down once a second and ends with OK when the count has
// shown 0 for a second; a button ends it at once. Keys are polled, so
// --timeout is suspended while it runs.
int tvl_pause(const char *title, const char *text, int height, int width, int seconds) {
    const char **labels = tvl_ok_labels();
    const int button = tvl_default_button();
    trace_arguments(title, text, height, width, seconds);

    curs_set(0);
    const timeout_suspended suspended;
    const int total = seconds < 1 ? 1 : seconds;

    pause_run run{title, text, height, width, labels, total, seconds < 0 ? 0 : seconds,
                  lay_out(title, text, height, width, labels), button};
    pause_layout &layout = run.layout;
    tvl_box_window owner(&layout.window);
    draw(layout, title, labels, run.button, run.left, total);
    tvl_trace_win(layout.window);
    run.second_ends = std::chrono::steady_clock::now() + one_second;
    const int result = tvl_box_loop(run);

    curs_set(1);
    owner.end(tvl_last_key_use::own_answer);
    free(layout.text);
    return result;
}
