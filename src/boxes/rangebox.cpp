// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/rangebox.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/result.h"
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

constexpr const char *bindings_name = "rangebox";
// Rows of the box outside its text: a blank row, the slider's frame, the
// button rule and the buttons.
constexpr int rows_outside_text = 6;
constexpr int min_width = 14;
// A click on the slider answers with this code and puts the focus on the
// number's leftmost digit.
constexpr int slider_click = 105;
// Room for any int written in decimal, with its sign.
constexpr int number_size = 80;

struct range_layout {
    WINDOW *window;
    char *text;
    int height;
    int width;
    int usable;        // columns the slider may take
    tvl_range_scale scale;
    int frame_column;  // the slider's frame; its first cell is one to the right
    int digits;
};

int slider_row(const range_layout &layout) { return layout.height - 5; }
int number_column(const range_layout &layout) { return (layout.usable - layout.digits) / 2 + 1; }

range_layout lay_out(const char *title, const char *text, int height, int width, const char **labels,
                     int min, int max) {
    range_layout layout{};
    layout.text = tvl_strclone(text);
    layout.height = height;
    layout.width = width;
    tvl_auto_size(title, layout.text, &layout.height, &layout.width, rows_outside_text, min_width);
    tvl_button_layout(labels, &layout.width);
    WINDOW *window = tvl_box_open(layout.height, layout.width, bindings_name, tvl_rangebox_bindings, labels);
    layout.window = window;
    layout.digits = tvl_range_digits(min, max);
    layout.usable = layout.width - 6;
    layout.scale = tvl_range_scale_for(static_cast<long long>(max) - min + 1, layout.usable);
    layout.frame_column = (layout.usable - layout.scale.cells) / 2 + 2;

    const int box = tvl_attr(TVL_TAVLET);
    tvl_frame_ex(window, 0, 0, layout.height, layout.width, box, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_mouse_origin(getbegx(window), getbegy(window));
    tvl_mouse_mkregion(layout.height - 6, layout.frame_column, 3, layout.width - 4, slider_click);
    tvl_frame_ex(window, layout.height - 6, layout.frame_column, 3, layout.scale.cells + 2, box,
                 tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2));
    tvl_button_rule_ex(window, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2), box);
    tvl_frame_title(window, title);
    tvl_hline_show(window, false);
    wattrset(window, box);
    // The text keeps to the rows above the frame of the slider, also when a given
    // height leaves it none of its own.
    tvl_text_wrap_simple(window, layout.text, layout.height - 5, layout.width);
    tvl_trace_win(window);
    return layout;
}

// The slider's cells with the number over them; the filled part in reverse.
void draw_slider(const range_layout &layout, int value, int min, int max) {
    WINDOW *window = layout.window;
    const int row = slider_row(layout);
    const int first_cell = layout.frame_column + 1;
    const long long range = static_cast<long long>(max) - min + 1;
    const long long offset = static_cast<long long>(value) - min;
    const int filled = tvl_range_filled(layout.scale, range, offset);
    int y, x;
    getyx(window, y, x);

    const int gauge = tvl_attr(TVL_GAUGE);
    wattrset(window, gauge);
    wmove(window, row, first_cell);
    for (int i = 0; i < layout.scale.cells; ++i) waddch(window, ' ');
    mvwprintw(window, row, number_column(layout), "%*d", layout.digits, value);
    tvl_reverse_cells(window, row, first_cell, filled, gauge);
    wattrset(window, tvl_attr(TVL_TAVLET));
    wmove(window, y, x);
    tvl_trace_msg("# drew %d offset %lld scaled %d limit %d inc %d\n", value, offset, filled,
                  layout.scale.cells, layout.scale.step);
    tvl_trace_win(window);
}

long long ten_to(int power) {
    long long result = 1;
    while (power-- > 0) result *= 10;
    return result;
}

}  // namespace

tvl_range_scale tvl_range_scale_for(long long range, int usable) {
    if (usable < 1) usable = 1;
    if (range > usable) {
        // As many cells as it takes for every value to have one: a last
        // cell beyond that would never fill, and could pass the usable width.
        const int step = static_cast<int>((range + usable - 1) / usable);
        return {step, static_cast<int>((range + step - 1) / step)};
    }
    if (range < usable) {
        const int step = usable / static_cast<int>(range);
        return {step, step * static_cast<int>(range)};
    }
    return {1, usable};
}

int tvl_range_filled(tvl_range_scale scale, long long range, long long offset) {
    if (scale.cells < range) return static_cast<int>((offset + scale.step) / scale.step);
    // Each value has its own cells, the lowest included, so the highest
    // fills the slider also when there is one cell to a value.
    return static_cast<int>(scale.step * (offset + 1));
}

int tvl_range_digits(int min, int max) {
    char number[number_size];
    const int min_digits = snprintf(number, sizeof number, "%d", min);
    const int max_digits = snprintf(number, sizeof number, "%d", max);
    return std::max(min_digits, max_digits);
}

int tvl_range_type_digit(int value, int digits, int at, char digit, int min, int max) {
    char number[number_size];
    const int length = snprintf(number, sizeof number, "%*d", digits, value);
    if (at < 0 || at >= length) return value;
    number[at] = digit;
    char *end = nullptr;
    errno = 0;
    const long typed = strtol(number, &end, 10);
    // long is as narrow as int on 32-bit targets: an overflow reads as the
    // largest value, which may well lie in range.
    if (errno == ERANGE || end == number || *end != '\0') return value;
    if (typed < min || typed > max) return value;
    return static_cast<int>(typed);
}

int tvl_range_moved(int value, long long delta, int min, int max) {
    const long long moved = value + delta;
    return static_cast<int>(std::clamp(moved, static_cast<long long>(min), static_cast<long long>(max)));
}

namespace {

// The state of the box while it reads keys.
struct range_box {
    const char *title;
    const char *text;
    int height;
    int width;
    const char **labels;
    int min;
    int max;
    int value;
    range_layout layout;
    tvl_focus focus{tvl_default_button()};  // off the buttons: a digit of the number
    bool redraw = true;

    WINDOW *window() const { return layout.window; }
    int *button_focus() { return &focus.value; }

    void before_key() {
        if (redraw) {
            draw_slider(layout, value, min, max);
            redraw = false;
        }
        tvl_draw_buttons(layout.window, layout.height - 2, 0, labels, focus.shown_button(), false,
                         layout.width);
        if (!focus.on_button())
            wmove(layout.window, slider_row(layout), number_column(layout) + focus.part(layout.digits));
    }

    void relayout() {
        free(layout.text);
        layout = lay_out(title, text, height, width, labels, min, max);
        redraw = true;
    }

    // A letter picks a button; with a digit focused, a digit changes it.
    tvl_box_result on_character(int key) {
        const int chosen = tvl_char_to_button(labels);
        if (chosen >= 0) return tvl_box_ends(tvl_ok_buttoncode(chosen));
        const int digits = layout.digits;
        if (!focus.on_button() && key >= '0' && key <= '9') {
            const int typed =
                tvl_range_type_digit(value, digits, focus.part(digits), static_cast<char>(key), min, max);
            redraw = typed != value;
            value = typed;
        } else if (key > 0) {
            beep();
        }
        return tvl_box_running;
    }

    // The value a moving key gives: a step of the focused digit or of the
    // slider's page, or an end of the range; the value as it is for any
    // other key.
    int moved_value(int key) const {
        const int digits = layout.digits;
        switch (key) {
        case TVLK_ITEM_NEXT:
        case TVLK_ITEM_PREV: {
            // A focused digit steps by its place value.
            const long long step = focus.on_button() ? 1LL : ten_to(digits - 1 - focus.part(digits));
            return tvl_range_moved(value, key == TVLK_ITEM_NEXT ? step : -step, min, max);
        }
        case TVLK_PAGE_NEXT:
            return tvl_range_moved(value, layout.scale.step, min, max);
        case TVLK_PAGE_PREV:
            return tvl_range_moved(value, -static_cast<long long>(layout.scale.step), min, max);
        case TVLK_ITEM_FIRST:
            return min;
        case TVLK_ITEM_LAST:
            return max;
        default:
            return value;
        }
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const int key = in.key;
        if (in.fkey == 0) return on_character(key);
        const int digits = layout.digits;
        const int before = value;
        value = moved_value(key);
        tvl_box_result result = tvl_box_running;
        switch (key) {
        case TVLK_FIELD_NEXT:
            focus.value = tvl_next_ok_button(focus.value, -digits);
            break;
        case TVLK_FIELD_PREV:
            focus.value = tvl_prev_ok_button(focus.value, -digits);
            break;
        case TVLK_ENTER:
        case TVLK_TOGGLE:
            if (tavlet_vars.no_ok) return tvl_box_ends(TVL_OK);
            [[fallthrough]];
        case TVLK_LEAVE:
            return tvl_box_ends(tvl_ok_buttoncode(focus.shown_button()));
        default:
            if (key == TVL_MOUSE_BASE + slider_click) {
                focus = tvl_focus::of_part(0, digits);
            } else if (key >= TVL_MOUSE_BASE) {
                const int code = tvl_ok_buttoncode(key - TVL_MOUSE_BASE);
                result = tvl_box_ends(code < 0 ? TVL_OK : code);
            }
            break;
        }
        if (value != before) redraw = true;
        return result;
    }
};

void trace_arguments(const char *title, const char *text, int height, int width, int min, int max,
                     int value) {
    tvl_trace_msg("# rangebox args:\n");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", text);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("minval", min);
    tvl_trace_2n("maxval", max);
    tvl_trace_2n("default", value);
}

}  // namespace

// The number is changed by steps, by the slider's pages, by jumps to either
// end, or digit by digit; whatever button ends the box, the number is its
// answer.
int tavlet_rangebox(const char *title, const char *text, int height, int width, int min, int max, int value) {
    const char **labels = tvl_ok_labels();
    ++tavlet_state.output_count;
    trace_arguments(title, text, height, width, min, max, value);

    if (max < min) max = min;
    value = std::clamp(value, min, max);
    range_box box{title, text, height, width, labels, min, max, value,
                  lay_out(title, text, height, width, labels, min, max)};
    tvl_box_window owner(&box.layout.window);
    const int result = tvl_box_loop(box);

    char number[number_size];
    snprintf(number, sizeof number, "%d", box.value);
    tvl_add_result(number);
    owner.end(tvl_last_key_use::after_answer);
    free(box.layout.text);
    return result;
}
