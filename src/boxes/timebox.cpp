// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/timebox.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <curses.h>

#include "base/exit.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/picker.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "base/exit.h"
#include "screen/size_limits.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Rows of the box besides its text: the fields in their frames, the button
// rule and the buttons.
constexpr int box_rows = 7;
constexpr int min_width = 16;
constexpr int field_count = 3;

// One two-digit field: where it goes from the box's middle, its click code,
// its limit and the focus that selects it.
struct field_kind {
    int column;  // from (width - 15) / 2
    int click;
    // Exclusive: 24 allows 0 to 23.
    int limit;
};
constexpr field_kind fields[field_count] = {{1, 72, 24}, {6, 77, 60}, {11, 83, 60}};

struct time_box : tvl_picker_box {
    WINDOW *field[field_count];
    int value[field_count];
};

// Focus -3, -2, -1 is field 0, 1, 2.
int field_index(int focus) { return focus < 0 ? focus + field_count : -1; }

void draw_field(time_box &box, int index) {
    WINDOW *field = box.field[index];
    // Sunken: the top and left edges in the darker border2 colour.
    tvl_frame(box.window, getpary(field) - 1, getparx(field) - 1, 3, 4, tvl_attr(TVL_MENUBOX_BORDER),
              tvl_attr(TVL_MENUBOX_BORDER2));
    wattrset(field, tvl_attr(TVL_ITEM));
    mvwprintw(field, 0, 0, "%02d", box.value[index]);
    wmove(field, 0, 0);
    wnoutrefresh(box.window);
}

enum class layout_end { ready, bad_value, no_window };

layout_end lay_out(time_box &box) {
    box.text = tvl_strclone(box.text_arg);
    box.height = box.height_arg > 0 ? tvl_clamp_size(box.height_arg) + box_rows : box.height_arg;
    box.width = box.width_arg;
    tvl_auto_size(box.title, box.text, &box.height, &box.width, box_rows, min_width);
    if (box.width < min_width) box.width = min_width;
    tvl_button_layout(box.labels, &box.width);
    box.window = tvl_picker_open("timebox", tvl_timebox_bindings, box.labels, box.title, box.text,
                                 box.height, box.width, true);
    if (box.value[0] > 23 || box.value[1] > 59 || box.value[2] > 59) return layout_end::bad_value;

    const int row = box.height - 6;
    const int middle = (box.width - 15) / 2;
    wattrset(box.window, tvl_attr(TVL_TAVLET));
    mvwaddch(box.window, row, middle + 4, ':');
    mvwaddch(box.window, row, middle + 9, ':');
    for (int i = 0; i < field_count; ++i) {
        const int column = middle + fields[i].column;
        box.field[i] = tvl_subwindow_in(box.window, 1, 2, row, column);
        if (box.field[i] == nullptr) return layout_end::no_window;
        tvl_mouse_mkregion(row - 1, column - 1, 3, 4, fields[i].click);
        draw_field(box, i);
    }
    tvl_trace_win(box.window);
    return layout_end::ready;
}

// A value given as negative takes the time of day. The layout refuses the
// ones past their field's limit.
void initial_values(time_box &box, const tm &now, int hour, int minute, int second) {
    const int given[field_count] = {hour, minute, second};
    const int current[field_count] = {now.tm_hour, now.tm_min, now.tm_sec};
    for (int i = 0; i < field_count; ++i) box.value[i] = given[i] < 0 ? current[i] : given[i];
}

// A field key applied to a value; false when the key is no field key.
bool field_key(int key, int limit, int *value) {
    switch (key) {
    case TVLK_ITEM_NEXT:
        *value = (*value + 1) % limit;
        return true;
    // Adding limit first keeps the remainder from going negative: with limit 24, 0 becomes 23.
    case TVLK_ITEM_PREV:
        *value = (*value + limit - 1) % limit;
        return true;
    case TVLK_FIELD_FIRST:
        *value = 0;
        return true;
    case TVLK_FIELD_LAST:
        *value = limit - 1;
        return true;
    case TVLK_DELETE_RIGHT:
        *value /= 10;
        return true;
    default:
        return false;
    }
}

// The date parts come from now, taken when the box was started; only the time of day is replaced.
void format_answer(const time_box &box, const tm &now, char *answer, size_t size) {
    const char *format = tavlet_vars.time_format;
    if (format != nullptr) {
        tm when = now;
        when.tm_hour = box.value[0];
        when.tm_min = box.value[1];
        when.tm_sec = box.value[2];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"  // the format is the user's --time-format
        // strftime gives 0 when the result is empty or does not fit; the fixed form below, such as
        // 09:05:00, is then used.
        if (strftime(answer, size, format, &when) != 0) return;
#pragma GCC diagnostic pop
    }
    snprintf(answer, size, "%02d:%02d:%02d", box.value[0], box.value[1], box.value[2]);
}

void trace_arguments(const time_box &box, int hour, int minute, int second) {
    tvl_picker_trace("timebox", box);
    tvl_trace_2n("hour", hour);
    tvl_trace_2n("minute", minute);
    tvl_trace_2n("second", second);
}

}  // namespace

namespace {

// The state of the box while it reads keys.
struct time_run : tvl_picker_state<time_box, time_run> {
    void before_key() {
        const int index = field_index(focus);
        tvl_picker_buttons(box.window, box.labels, box.height, box.width, focus,
                           index >= 0 ? box.field[index] : nullptr);
    }

    // A digit typed into the focused field, while it stays below the
    // field's limit.
    void on_character(int key) {
        const int index = field_index(focus);
        if (key >= '0' && key <= '9') {
            if (index < 0) return;
            const int typed = box.value[index] * 10 + (key - '0');
            if (typed < fields[index].limit) {
                box.value[index] = typed;
                draw_field(box, index);
            } else {
                beep();
            }
        } else if (key > 0) {
            beep();
        }
    }

    // Keys on the fields: digits, clicks and the field keys.
    tvl_box_result on_field_key(const tvl_box_key &in) {
        const int key = in.key;
        if (in.fkey == 0) {
            on_character(key);
            return tvl_box_running;
        }
        if (key >= TVL_MOUSE_BASE) {
            bool known = false;
            for (int i = 0; i < field_count; ++i) {
                if (key - TVL_MOUSE_BASE == fields[i].click) {
                    focus = i - field_count;
                    known = true;
                }
            }
            if (!known) beep();
            return tvl_box_running;
        }
        const int index = field_index(focus);
        int value = index >= 0 ? box.value[index] : 0;
        if (!field_key(key, index >= 0 ? fields[index].limit : 1, &value)) {
            beep();
        } else if (index >= 0) {
            box.value[index] = value;
            draw_field(box, index);
        }
        return tvl_box_running;
    }
};

}  // namespace

int tvl_timebox(const char *title, const char *text, int height, int width, int hour, int minute, int second) {
    time_box box{};
    tvl_picker_keep(&box, title, text, height, width);
    time_run run{{box, [](time_box &laid) { return lay_out(laid) == layout_end::ready; }}};
    trace_arguments(box, hour, minute, second);
    const tm now = tvl_picker_now();
    initial_values(box, now, hour, minute, second);
    return tvl_picker_run(run, [&](char *answer, size_t size) { format_answer(box, now, answer, size); });
}
