// SPDX-License-Identifier: GPL-2.0-only
// The shape every box shares: a state record with a key handler and a
// relayout handler, one loop that reads keys, lets the result keys end the
// box, absorbs resizes and hands everything else to the box, and an owner
// that drops the box's window, bindings and mouse regions on every way out.
#pragma once

#include <curses.h>

struct tvl_binding;

// What a box's key handler says: keep reading keys, or end with an exit code,
// or press the focused button (chosen by its letter or a click): the loop
// then hands the box an Enter, taken as if it had been read, as its next key.
struct tvl_box_result {
    bool ended;
    int exit_code;
    bool presses = false;
};
inline constexpr tvl_box_result tvl_box_running{false, 0};
inline constexpr tvl_box_result tvl_box_presses{false, 0, true};
constexpr tvl_box_result tvl_box_ends(int exit_code) { return {true, exit_code}; }

// One key as the loop hands it to a box. `pressed` marks an Enter that
// stands for a button chosen by a result key (its action or its letter) or
// pressed by the box: it answers with that button, also under --no-ok,
// where Enter of its own answers OK.
struct tvl_box_key {
    int key;
    int fkey;
    bool pressed;
    bool is_function(int code) const { return fkey != 0 && key == code; }
    // Nothing was read: the reader's wait ran out or was interrupted.
    bool empty() const { return key == ERR && fkey == 0; }
};

// How the loop takes the keys it reads for a box (from the box's optional
// hooks, see tvl_box_loop).
struct tvl_box_reading {
    int *button = nullptr;     // the focused button a result key may press
    bool has_cancel = true;    // the box's button row has a Cancel button
    bool idles = false;        // an empty read goes to the box's idle step
    bool result_keys = true;   // false: every key goes to the box as read
};

// The focus of a box with parts of its own ahead of its button row (a
// field, the digits of a number): 0 and up a button, the `parts` parts
// counting back from -1, so that the button-stepping functions step
// through both. `value` is what those functions and the result keys take.
struct tvl_focus {
    int value;
    bool on_button() const { return value >= 0; }
    // The part focused, 0 the first of `parts`; only off the buttons.
    int part(int parts) const { return value + parts; }
    static tvl_focus of_part(int part, int parts) { return {part - parts}; }
    // The button to show selected: the first while a part has the focus.
    int shown_button() const { return on_button() ? value : 0; }
};

// Reads one key from `window`. A result key either ends the box (the exit
// code in *ended) or, when `how.button` is given and a shown button answers
// with its code, focuses that button and comes back as its press. An empty
// read of a box that idles, and every key of a box without result keys,
// comes back as read.
bool tvl_box_read_key(WINDOW *window, const tvl_box_reading &how, tvl_box_key *key, tvl_box_result *ended);
// The same for the Enter of a button the box pressed: taken as a key read
// from `window` (the last key, its trace line, the bindings), or, where the
// bindings make Enter the help file key, the next key read after the help.
bool tvl_box_press_key(WINDOW *window, const tvl_box_reading &how, tvl_box_key *key, tvl_box_result *ended);

// A click on button `clicked` of the OK/Extra/Cancel/Help row ends the box
// with its exit code; where no button answers, a beep.
tvl_box_result tvl_box_button_click(int clicked);

// Tab (TVLK_FIELD_NEXT) or back-tab from `button` in a box whose focus is
// only ever on its button row: the button focused next.
int tvl_box_step_button(const char **labels, int button, int key);

// A row of buttons at the foot of a box that has the focus alone, at row
// `row` of `window`, as wide as the box.
struct tvl_button_row {
    WINDOW *window;
    int row;
    int width;
    const char **labels;
    int (*button_code)(int button);  // the exit code of a button
    bool letters_choose;     // a button's letter answers with it
    bool enter_obeys_no_ok;  // with --no-ok, Enter answers OK whatever is focused
    bool leave_answers;      // TVLK_LEAVE answers as Enter does
};
// The row's keys: a letter (where they choose) answers with its button,
// another character beeps; Tab and back-tab step the focus in *button;
// Enter answers with the focused button; a click with the clicked one.
// False for a key that is none of these, left to the box.
bool tvl_button_row_key(const tvl_button_row &row, int *button, const tvl_box_key &key, tvl_box_result *result);

// The resize step: the burst of resize keys swallowed and the screen cleared
// with the old window dropped, so the box can lay itself out again.
void tvl_box_resize(WINDOW *window);

// How --last-key adds to a box's answer at its end.
enum class tvl_last_key_use {
    none,           // the box adds it itself, or not at all
    own_answer,     // the key is the box's whole answer, counted as one
    after_answer,   // after the answer, behind a separator when one is needed
    then_separator  // followed by a separator
};
void tvl_box_add_last_key(tvl_last_key_use use);

// The box's window, height x width, centred on the screen once its size is
// reported and known to fit; registered under `widget` with its bindings
// and the hot keys of its button labels.
WINDOW *tvl_box_open(int height, int width, const char *widget, const tvl_binding *bindings,
                     const char **labels);

// Owns the window a box keeps in *slot, whichever window that is after
// relayouts: end() (or leaving the scope) drops the mouse regions and closes
// the window with its bindings (kept on the screen under --keep-window).
class tvl_box_window {
public:
    explicit tvl_box_window(WINDOW **slot) : slot_(slot) {}
    ~tvl_box_window() { end(); }
    tvl_box_window(const tvl_box_window &) = delete;
    tvl_box_window &operator=(const tvl_box_window &) = delete;

    // The shared ending: the last key as `use` says, then the window closed
    // and the mouse regions dropped.
    void end(tvl_last_key_use use = tvl_last_key_use::none);

private:
    WINDOW **slot_;
};

// The loop. Box is the box's state record, with
//   WINDOW *window()               the window keys are read from
//   int *button_focus()            the focused button a result key may
//                                  press; without it result keys end the box
//   tvl_box_result on_key(const tvl_box_key &)
//                                  (tvl_box_presses only with button_focus)
//   void relayout()                after the resize step dropped the window;
//                                  it may return a tvl_box_result instead,
//                                  to end the box when the new layout fails
// and optionally
//   void before_key()              run before each key is read; it may
//                                  return a tvl_box_result instead, to end
//                                  the box (a countdown that ran out)
//   tvl_box_result on_idle()       run for an empty read (the wait ran out
//                                  or was interrupted) in place of on_key,
//                                  which then never sees one
//   WINDOW *key_window()           where keys are read when not from window()
//   bool has_cancel()              false for a box whose row has no Cancel
//   bool reads_result_keys()       false for a box that takes every key
//                                  itself, the result keys too
// The loop's use of the optional hooks.
namespace tvl_box_hook {

// Runs a hook that may end the box (returning a tvl_box_result) or not.
template <typename Hook>
tvl_box_result run(Hook hook) {
    if constexpr (requires { hook().ended; })
        return hook();
    else
        hook();
    return tvl_box_running;
}

template <typename Box>
tvl_box_result before_key(Box &box) {
    if constexpr (requires { box.before_key(); }) return run([&] { return box.before_key(); });
    return tvl_box_running;
}

template <typename Box>
WINDOW *key_window(Box &box) {
    if constexpr (requires { box.key_window(); }) return box.key_window();
    return box.window();
}

template <typename Box>
tvl_box_reading reading(Box &box) {
    tvl_box_reading how;
    if constexpr (requires { box.button_focus(); }) how.button = box.button_focus();
    if constexpr (requires { box.has_cancel(); }) how.has_cancel = box.has_cancel();
    if constexpr (requires { box.on_idle(); }) how.idles = true;
    if constexpr (requires { box.reads_result_keys(); }) how.result_keys = box.reads_result_keys();
    return how;
}

template <typename Box>
tvl_box_result on_idle(Box &box) {
    if constexpr (requires { box.on_idle(); }) return box.on_idle();
    return tvl_box_running;
}

}  // namespace tvl_box_hook

template <typename Box>
int tvl_box_loop(Box &box) {
    // The box pressed its focused button: Enter is its next key, and the
    // next key it is given (after a resize, the one after) stands for the
    // press.
    bool press = false;
    bool pressed = false;
    for (;;) {
        tvl_box_result result = tvl_box_hook::before_key(box);
        if (result.ended) return result.exit_code;
        WINDOW *reader = tvl_box_hook::key_window(box);
        const tvl_box_reading how = tvl_box_hook::reading(box);
        tvl_box_key key;
        const bool ended = press ? tvl_box_press_key(reader, how, &key, &result)
                                 : tvl_box_read_key(reader, how, &key, &result);
        if (ended) return result.exit_code;
        pressed = pressed || press;
        press = false;
        if (how.idles && key.empty()) {
            result = tvl_box_hook::on_idle(box);
        } else if (key.is_function(KEY_RESIZE)) {
            tvl_box_resize(box.window());
            result = tvl_box_hook::run([&] { return box.relayout(); });
        } else {
            if (pressed) key.pressed = true;
            pressed = false;
            result = box.on_key(key);
            press = result.presses;
        }
        if (result.ended) return result.exit_code;
    }
}
