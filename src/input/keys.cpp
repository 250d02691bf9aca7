// SPDX-License-Identifier: GPL-2.0-only
#include "input/keys.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <optional>

#include "base/exit.h"
#include "base/numbers.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "input/bindings.h"
#include "input/callbacks.h"
#include "input/read_timeout.h"
#include "input/trace_keys.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

tvl_helpfile_fn tvl_helpfile_hook = nullptr;

namespace {

// Curses looks at its resize flag before it waits for a key, so a resize
// signal landing between that look and the wait would go unseen until the
// next key. Waits are cut to this length so a resize is seen soon anyway.
constexpr int wake_ms = 200;
constexpr int key_tab = '\t';
constexpr int key_redraw = 'L' & 31;
constexpr int key_trace_dump = 'T' & 31;
constexpr int key_literal_next = 'V' & 31;
constexpr int key_escape = 27;

int last_key = -1;
// ^V: the next key is returned as read, keypad translation off.
bool literal_next = false;

bool is_curses_function_key(int key) { return key > KEY_MIN && key < KEY_MAX; }

bool registered(WINDOW *window) { return tvl_window_lookup(window) != nullptr; }

// Whether the last read gave a curses function key rather than a character
// (in a UTF-8 locale a character's code point may lie in their range).
bool read_function_key = false;

// The rest of a UTF-8 character arrives with its first byte; this long is
// waited for it at most.
constexpr int continuation_ms = 100;

// Continuation bytes a UTF-8 lead byte announces; 0 for a byte that starts
// no sequence.
int continuation_count(int lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return 0;
}

// A character of a UTF-8 locale from its first byte: its code point when
// the bytes that follow complete it, else the byte as typed (a raw-byte
// key) with the bytes after it left to be read again. The bytes are
// gathered here rather than by the wide read of curses, which drops a byte
// that is no UTF-8 together with what follows it.
int utf8_character(WINDOW *window, int lead) {
    const int need = continuation_count(lead);
    char bytes[5] = {static_cast<char>(lead)};
    int got = 0;
    if (need > 0) {
        const int delay = wgetdelay(window);
        wtimeout(window, continuation_ms);
        while (got < need) {
            const int next = wgetch(window);
            if (next == ERR) break;
            if (next < 0x80 || next > 0xBF) {
                ungetch(next);
                break;
            }
            bytes[++got] = static_cast<char>(next);
        }
        wtimeout(window, delay);
    }
    const int code = got == need ? tvl_char_code(bytes) : -1;
    if (code >= 0x80) return code;
    for (int i = got; i >= 1; --i) ungetch(static_cast<unsigned char>(bytes[i]));
    return tvl_raw_byte_key + lead;
}

// One read: a byte or a curses key; in a UTF-8 locale a character of
// several bytes arrives whole, as its code point.
int read_one(WINDOW *window) {
    const int key = wgetch(window);
    read_function_key = is_curses_function_key(key);
    if (tvl_text_utf8() && key >= 0x80 && key <= 0xFF) return utf8_character(window, key);
    return key;
}

// One wgetch with the window's time-out cut to wake_ms (and to the
// --timeout deadline, when there is one). True in *woke when the cut wait
// ran out with nothing read while the window's own wait would still go on.
int read_key_waking(WINDOW *window, int timeout_ms, int64_t deadline, bool *woke) {
    *woke = false;
    const int wanted = tvl_window_lookup(window)->read_timeout;
    if (wanted >= 0 && wanted <= wake_ms) return read_one(window);
    int64_t cut = wake_ms;
    if (timeout_ms > 0) cut = std::clamp<int64_t>(deadline - tvl_monotonic_ms(), 0, wake_ms);
    wtimeout(window, static_cast<int>(cut));
    const int64_t start = tvl_monotonic_ms();
    const int key = read_one(window);
    wtimeout(window, wanted);
    if (key != ERR) return key;
    const int64_t now = tvl_monotonic_ms();
    // An ERR long before the cut is a failed read, not a wake-up.
    if (timeout_ms > 0)
        *woke = now < deadline;
    else
        *woke = now - start >= cut / 2;
    return key;
}

// While background streams are watched, one select waits for the keyboard
// and the streams together, so that a stream's data is handled as soon as
// it comes and a key as soon as it is typed. A key curses has already read
// comes first. *inputs: the wait's result, or none when no wait was done.
int read_key_polling(WINDOW *window, int wait_ms, tvl_input_wait *inputs) {
    const int wanted = tvl_window_lookup(window)->read_timeout;
    *inputs = {false, -1, false};
    wtimeout(window, 0);
    int key = read_one(window);
    if (key == ERR) {
        *inputs = tvl_wait_inputs(fileno(stdin), wait_ms);
        // Also after a wait that ran out or was cut by a signal: a resize
        // is only reported by the read.
        if (inputs->key_ready || inputs->last_ready < 0) key = read_one(window);
    }
    wtimeout(window, wanted);
    return key;
}

bool watches_input_streams() {
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link)
        if (record->data_in != nullptr) return true;
    return false;
}

bool descriptor_valid(int fd) { return fd >= 0 && fcntl(fd, F_GETFL) != -1; }

// A hung-up terminal or a closed descriptor would make every read fail at
// once; the box is ended as if ESC was pressed instead of spinning.
bool descriptors_valid() {
    if (stdin == nullptr || !descriptor_valid(fileno(stdin))) return false;
    FILE *screen = tavlet_state.screen_output;
    return screen == nullptr || descriptor_valid(fileno(screen));
}

tvl_callback *next_ready_input() {
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link)
        if (record->input_ready && record->on_input != nullptr) return record;
    return nullptr;
}

// Lets every record with waiting input read it and redraw. True when one of
// them changed the screen and the window was put back on top.
bool run_input_handlers(WINDOW *window) {
    int y, x;
    getyx(window, y, x);
    bool hidden = false;
    int visibility = ERR;
    bool changed = false;
    // Handlers may drop records, so the search starts again from the head;
    // the flag cleared before each call keeps a record from running twice.
    while (tvl_callback *record = next_ready_input()) {
        record->input_ready = false;
        if (!hidden) {
            visibility = curs_set(0);
            hidden = true;
        }
        if (record->on_input(record)) changed = true;
    }
    bool redraw = changed && registered(window);
    if (redraw) {
        wmove(window, y, x);
        wrefresh(window);
    }
    if (hidden && visibility != ERR) curs_set(visibility);
    if (redraw) tvl_touch_refresh(window);
    return redraw;
}

void show_help_file(WINDOW *window) {
    if (tavlet_vars.help_file == nullptr || !registered(window) || tvl_helpfile_hook == nullptr) return;
    int y, x;
    getyx(window, y, x);
    tvl_helpfile_hook("HELP", tavlet_vars.help_file, 0, 0);
    wmove(window, y, x);
    tvl_touch_refresh(window);
}

void sound_pending_beep() {
    if (!tavlet_vars.beep) return;
    beep();
    tavlet_vars.beep = false;
}

tvl_callback *last_record(tvl_callback *list) {
    while (list != nullptr && list->link != nullptr) list = list->link;
    return list;
}

tvl_callback *record_before(tvl_callback *list, tvl_callback *record) {
    for (tvl_callback *each = list; each != nullptr; each = each->link)
        if (each->link == record) return each;
    return nullptr;
}

}  // namespace

tvl_callback *tvl_focus_step(tvl_callback *list, tvl_callback *focus, bool forward) {
    if (forward) return focus == nullptr ? list : focus->link;
    if (focus == nullptr) return list;
    if (focus == list) return last_record(list);
    return record_before(list, focus);
}

namespace {

// One call of tvl_getc: the window it serves and how it reads.
struct key_reader {
    WINDOW *window;   // the caller's window
    WINDOW *current;  // where keys are read: the focused background box's window or the caller's
    bool polling;     // background streams are watched
    int timeout_ms;   // --timeout in milliseconds when it applies, else 0
    int wait_ms;      // the longest wait of one polling read
    int64_t deadline; // when --timeout runs out
};

// What a step of the reader decides: read the next key, or give the caller
// this value.
using reader_step = std::optional<int>;
constexpr reader_step read_again = std::nullopt;

// The window keys go to: the focused background box's, else the caller's.
WINDOW *focus_window_or(WINDOW *window) {
    const tvl_callback *focus = tavlet_state.focus_callback;
    return focus != nullptr && focus->window != nullptr ? focus->window : window;
}

key_reader start_reading(WINDOW *window) {
    const bool polling = watches_input_streams();
    const int timeout_ms = tvl_set_read_timeout(window, polling);
    // A box that polls for keys counts down in steps of the polling interval.
    const tvl_registered_window *record = tvl_window_lookup(window);
    const int wait_ms = record != nullptr && record->polls_keys ? tvl_polling_ms : wake_ms;
    const int64_t deadline = tvl_monotonic_ms() + static_cast<int64_t>(tavlet_vars.timeout) * 1000;
    return {window, focus_window_or(window), polling, timeout_ms, wait_ms, deadline};
}

// One read from the current window, as the reader's mode has it.
struct raw_key {
    int key;
    bool woke;               // a cut wait ran out (see read_key_waking)
    bool waited;             // a polling read, with inputs its wait's result
    tvl_input_wait inputs;
};

raw_key read_raw_key(const key_reader &reader) {
    raw_key read{ERR, false, false, {false, -1, false}};
    if (reader.polling) {
        read.key = read_key_polling(reader.current, reader.wait_ms, &read.inputs);
        read.waited = true;
    } else {
        read.key = read_key_waking(reader.current, reader.timeout_ms, reader.deadline, &read.woke);
    }
    return read;
}

// ^V was pressed before: the key as read, and the keypad back on.
int literal_key(WINDOW *window, int key) {
    literal_next = false;
    keypad(window, TRUE);
    return key;
}

// Nothing was read: --timeout ran out, the terminal is gone, or background
// input is waiting to be handled.
reader_step after_empty_read(const key_reader &reader, const raw_key &read) {
    if (reader.timeout_ms > 0 && tvl_monotonic_ms() >= reader.deadline) {
        tvl_trace_msg("# tvl_getc: timeout expired\n");
        int ignored;
        if (tvl_env_number("TAVLET_TIMEOUT", &ignored)) tvl_fatal("timeout");
        return key_escape;
    }
    if (!descriptors_valid()) {
        tvl_trace_msg("# tvl_getc: input or output is invalid\n");
        return key_escape;
    }
    // Standard input itself is watched: a key may be waiting.
    if ((read.waited ? read.inputs.last_ready : tvl_poll_inputs()) == 0) {
        if (reader.timeout_ms > 0) return read_again;
        return -1;
    }
    // A followed file that did not change is no reason to hand the box an
    // empty read: its check found nothing to redraw.
    if (read.waited && read.inputs.last_ready < 0 && read.inputs.files_watched) return read_again;
    if (registered(reader.current) && run_input_handlers(reader.current)) return read_again;
    return -1;
}

// TAB and back-tab move the focus among the background boxes, when there
// are any. True when the key did so.
bool switch_focus(key_reader &reader, int result, int key) {
    const bool focus_key = result == key_tab || result == KEY_BTAB || result == TVLK_FIELD_NEXT ||
                           result == TVLK_FIELD_PREV;
    if (!focus_key || tavlet_state.callbacks == nullptr || (key != key_tab && key != KEY_BTAB)) return false;
    tavlet_state.focus_callback =
        tvl_focus_step(tavlet_state.callbacks, tavlet_state.focus_callback, key == key_tab);
    reader.current = focus_window_or(reader.window);
    tvl_touch_refresh(reader.current);
    return true;
}

// The keys the reader handles itself, whatever the box: focus moves, ^L,
// ^T, ^V and the help file. True when the key was one of them.
bool reader_key(key_reader &reader, int result, int key) {
    if (switch_focus(reader, result, key)) return true;
    WINDOW *current = reader.current;
    switch (result) {
    case key_redraw:
        if (registered(current)) {
            touchwin(current);
            wrefresh(curscr);
        }
        return true;
    case key_trace_dump:
        tvl_trace_win(current);
        return true;
    case key_literal_next:
        keypad(current, FALSE);
        literal_next = true;
        return true;
    case TVLK_HELPFILE:
        show_help_file(current);
        return true;
    default:
        return false;
    }
}

// The key goes to the focused background box when there is one; one that
// finishes hands the keys back to the caller's window.
reader_step give_to_focus(key_reader &reader, int result, int fkey) {
    tvl_callback *focus = tavlet_state.focus_callback;
    if (focus == nullptr || focus->on_key == nullptr) return result;
    int focus_result = 0;
    if (focus->on_key(focus, result, fkey, &focus_result)) return read_again;
    WINDOW *focus_window = focus->window;
    const bool keeps_window = focus->keeps_window;
    if (tvl_callback_alive(focus)) tvl_callback_drop(focus);
    tavlet_state.focus_callback = nullptr;
    if (focus_window != reader.window) {
        reader.current = reader.window;
        return read_again;
    }
    if (keeps_window) return read_again;
    return result;
}

}  // namespace

int tvl_getc(WINDOW *window, int *fkey) {
    sound_pending_beep();
    key_reader reader = start_reading(window);
    int result = -1;
    for (;;) {
        if (!registered(reader.current)) return result;
        const raw_key read = read_raw_key(reader);
        if (read.woke && descriptors_valid()) continue;
        last_key = read.key;
        *fkey = read_function_key && is_curses_function_key(read.key) ? 1 : 0;
        if (literal_next) return literal_key(reader.current, read.key);
        result = tvl_map_key(reader.current, read.key, fkey);
        tvl_trace_chr(result, *fkey);

        // An unbound curses key (fkey still 1) goes to the box as it is.
        if (*fkey != 1) {
            if (result == -1) {
                const reader_step step = after_empty_read(reader, read);
                if (step) return *step;
                continue;
            }
            if (reader_key(reader, result, read.key)) continue;
        }
        const reader_step step = give_to_focus(reader, result, *fkey);
        if (step) return *step;
    }
}

int tvl_take_key(WINDOW *window, int key, int *fkey, bool *taken) {
    last_key = key;
    *fkey = 0;
    const int result = tvl_map_key(window, key, fkey);
    tvl_trace_chr(result, *fkey);
    // Of the reader's own keys only the help file can come of a bound key
    // handed over by a box: the others are characters or need a Tab.
    *taken = result != TVLK_HELPFILE;
    if (!*taken) show_help_file(window);
    return result;
}

int tvl_last_key() { return last_key; }

void tvl_reset_last_key() { last_key = -1; }

void tvl_add_last_key(int mode, tvl_separator_rule rule) {
    if (!tavlet_vars.last_key) return;
    char number[16];
    snprintf(number, sizeof number, "%d", last_key);
    tvl_trace_msg("# tvl_add_last_key(%s)\n", number);
    if (mode == 0 && tvl_need_separator()) tvl_add_separator(rule);
    tvl_add_string(number);
    if (mode == -1 || mode > 0) tvl_add_separator(rule);
}
