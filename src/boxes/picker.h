// SPDX-License-Identifier: GPL-2.0-only
// What the calendar and the time box share: a box of small framed fields
// over the OK/Extra/Cancel/Help row. The focus runs through the fields
// (-3, -2, -1) and then the buttons (0 and up).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <curses.h>

#include "base/exit.h"
#include "base/result.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "input/bindings.h"

// The focus of the first field; Tab from the last button comes back to it.
inline constexpr int tvl_picker_first_field = -3;

// What every picker box keeps besides its own fields: its arguments (used
// again after a resize), its buttons, its copy of the text and the window
// of its current layout with the size that layout took.
struct tvl_picker_box {
    const char *title;
    const char *text_arg;
    int height_arg;
    int width_arg;
    const char **labels;
    char *text;
    WINDOW *window;
    int height;
    int width;
};

// The box's arguments kept, with the OK/Extra/Cancel/Help buttons.
void tvl_picker_keep(tvl_picker_box *box, const char *title, const char *text, int height, int width);
// The trace of the arguments the boxes share, under the box's name; the box
// traces its own after them.
void tvl_picker_trace(const char *name, const tvl_picker_box &box);

// The local time now, the start of both boxes.
tm tvl_picker_now();

// Counts the box's answer.
void tvl_picker_begin();

// The parts of the answers of these boxes and of the edit box stand one a
// line: the --last-key goes on a line of its own.
inline constexpr tvl_separator_rule tvl_picker_separator = tvl_separator_rule::by_line;

// The box window of a size already checked: centred, bound to the widget's
// table and the button hot keys, framed with the button rule, the title,
// the --hline text when help_line is set (a box whose scroll arrows draw it
// says no) and the wrapped text.
WINDOW *tvl_picker_open(const char *widget, const tvl_binding *bindings, const char **labels,
                        const char *title, const char *text, int height, int width, bool help_line);

// A frame one cell around a field sub-window, in the menu box colours.
void tvl_picker_field_frame(WINDOW *parent, WINDOW *field);

// The button row with the focused button selected (button 0 while a field
// has the focus), then the cursor back in the focused field.
void tvl_picker_buttons(WINDOW *window, const char **labels, int height, int width, int focus,
                        WINDOW *focused_field);

// Keys both boxes treat alike, after the shared loop's result keys: the
// buttons' hot keys and clicks, Tab and back-tab, Enter, Space and LEAVE.
// Returns true when the key was one of them; *result then says whether the
// box ends.
bool tvl_picker_key(const char **labels, const tvl_box_key &key, int *focus, tvl_box_result *result);

// The answer (none when the box failed), --last-key on a line of its own,
// the window gone (unless --keep-window) and the regions dropped.
void tvl_picker_end(const char *answer, tvl_box_window &window);

// The part of a picker box's state record the shared loop asks for: the
// box, the focus, which starts on the default button, the relayout, and the
// keys both boxes treat alike (tvl_picker_key). Box is the box's record,
// derived from tvl_picker_box; lay_out(box) lays it out, false when a part
// of it cannot be made. Run is the state record derived from this one, with
//   tvl_box_result on_field_key(const tvl_box_key &)   every other key
template <typename Box, typename Run>
struct tvl_picker_state {
    Box &box;
    bool (*lay_out)(Box &);
    int focus = tvl_default_button();

    WINDOW *window() const { return box.window; }
    int *button_focus() { return &focus; }
    // The box laid out (again), its old copy of the text dropped.
    bool laid_out() {
        free(box.text);
        return lay_out(box);
    }
    tvl_box_result relayout() { return laid_out() ? tvl_box_running : tvl_box_ends(TVL_ERROR); }

    tvl_box_result on_key(const tvl_box_key &in) {
        tvl_box_result result = tvl_box_running;
        if (tvl_picker_key(box.labels, in, &focus, &result)) return result;
        return static_cast<Run *>(this)->on_field_key(in);
    }
};

// A picker box from its first layout to its end: the answer counted, the
// box laid out and its keys read, then the answer `answer(text, size)`
// writes (none when the box failed), --last-key, the window closed and the
// text copy freed. Run is the box's state record for
// tvl_box_loop, derived from tvl_picker_state.
template <typename Run, typename Answer>
int tvl_picker_run(Run &run, Answer answer) {
    tvl_picker_begin();
    tvl_box_window owner(&run.box.window);
    const int result = run.laid_out() ? tvl_box_loop(run) : TVL_ERROR;

    char text[2048];
    answer(text, sizeof text);
    tvl_picker_end(result == TVL_ERROR ? nullptr : text, owner);
    free(run.box.text);
    return result;
}
