// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/buttons.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/trace.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Builds the label rows of the boxes, turns a position in a row into an exit code, and sizes,
// places and draws the buttons. A button is known only by its index, so the label builders and the
// functions that give exit codes must read the same settings and keep the same order. Labels come
// first, since building a row may switch OK back on. Drawing then takes one common width for the
// labels, spreads the buttons over the row, and registers a click region for each one it draws.
const char *label_or(const char *label, const char *fallback) { return label != nullptr ? label : fallback; }

// OK, Extra, Cancel (when wanted) and Help into list, as the settings show
// them; at least one button stays.
const char **fill_ok_labels(const char **list, bool with_cancel) {
    int n = 0;
    if (!tavlet_vars.no_ok) list[n++] = label_or(tavlet_vars.ok_label, "OK");
    if (tavlet_vars.extra_button) list[n++] = label_or(tavlet_vars.extra_label, "Extra");
    if (with_cancel && !tavlet_vars.no_cancel) list[n++] = label_or(tavlet_vars.cancel_label, "Cancel");
    if (tavlet_vars.help_button) list[n++] = label_or(tavlet_vars.help_label, "Help");
    // With OK and Cancel hidden and neither Extra nor Help asked for, the row would be empty.
    // Clearing the setting itself, not just adding the label, makes row_buttoncode answer TVL_OK
    // for index 0 afterwards.
    if (n == 0) {
        tvl_trace_msg("# ignore --nook, since at least one button is needed\n");
        tavlet_vars.no_ok = false;
        list[n++] = label_or(tavlet_vars.ok_label, "OK");
    }
    list[n] = nullptr;
    return list;
}

}  // namespace

const char **tvl_ok_label() {
    // Room for OK, Extra and Help plus the closing null. The next call overwrites the array.
    static const char *list[4];
    return fill_ok_labels(list, false);
}

const char **tvl_ok_labels() {
    static const char *list[5];
    return fill_ok_labels(list, true);
}

const char **tvl_exit_label() {
    static const char *list[5];
    // With Extra the row is OK, Extra and Help: never Cancel.
    if (tavlet_vars.extra_button) return fill_ok_labels(list, false);
    int n = 0;
    // EXIT gives way only when Help is there to take its place, so the row keeps at least one
    // button.
    if (!(tavlet_vars.no_ok && tavlet_vars.help_button)) list[n++] = label_or(tavlet_vars.exit_label, "EXIT");
    if (tavlet_vars.help_button) list[n++] = label_or(tavlet_vars.help_label, "Help");
    list[n] = nullptr;
    return list;
}

const char **tvl_yes_labels() {
    static const char *list[5];
    int n = 0;
    list[n++] = label_or(tavlet_vars.yes_label, "Yes");
    if (tavlet_vars.extra_button) list[n++] = label_or(tavlet_vars.extra_label, "Extra");
    list[n++] = label_or(tavlet_vars.no_label, "No");
    if (tavlet_vars.help_button) list[n++] = label_or(tavlet_vars.help_label, "Help");
    list[n] = nullptr;
    return list;
}

namespace {

// The exit code of the button at `button` in a row of OK, Extra, Cancel and
// Help, OK and Cancel shown as the caller says, Extra and Help as the
// settings say.
int row_buttoncode(int button, bool ok_shown, bool cancel_shown) {
    int code = -1;
    if (button <= 0 && ok_shown) {
        code = TVL_OK;
    } else {
        // Counts through the buttons in display order, moving position on only for those shown.
        // With all four shown, button 2 misses Extra at 1 and meets Cancel at 2. With OK hidden,
        // Extra is at 0. An index past the row keeps code at -1, which callers use to find the
        // row's end.
        int position = ok_shown ? 1 : 0;
        if (tavlet_vars.extra_button) {
            if (button == position) code = TVL_EXTRA;
            ++position;
        }
        if (code < 0 && cancel_shown) {
            if (button == position) code = TVL_CANCEL;
            ++position;
        }
        if (code < 0 && tavlet_vars.help_button && button == position) code = TVL_HELP;
    }
    tvl_trace_msg("# tvl_ok_buttoncode(%d) = %d:%s\n", button, code, tvl_exitcode_name(code));
    return code;
}

}  // namespace

int tvl_ok_buttoncode(int button) { return row_buttoncode(button, !tavlet_vars.no_ok, !tavlet_vars.no_cancel); }

int tvl_exit_buttoncode(int button) { return row_buttoncode(button, !tavlet_vars.no_ok, false); }

int tvl_yes_buttoncode(int button) {
    if (tavlet_vars.extra_button) {
        // Yes and No are always shown, whatever --no-ok or --no-cancel say:
        // count the positions as the yes/no row has them.
        return row_buttoncode(button, true, true);
    }
    if (button == 0) return TVL_OK;
    if (button == 1) return TVL_CANCEL;
    if (button == 2 && tavlet_vars.help_button) return TVL_HELP;
    return -1;
}

int tvl_default_button(bool has_cancel) {
    int result = 0;
    if (tavlet_vars.default_button >= 0) {
        // Walks the row until its codes run out, so a default naming a button that is not shown
        // leaves the first one selected. With OK, Extra and Cancel shown, a default of TVL_CANCEL
        // gives 2.
        for (int i = 0;; ++i) {
            int code = has_cancel ? tvl_ok_buttoncode(i) : tvl_exit_buttoncode(i);
            if (code < 0) break;
            if (code == tavlet_vars.default_button) {
                result = i;
                break;
            }
        }
    }
    tvl_trace_msg("# tvl_default_button() = %d\n", result);
    return result;
}

int tvl_label_count(const char **labels) {
    int n = 0;
    while (labels != nullptr && labels[n] != nullptr) ++n;
    return n;
}

int tvl_next_button(const char **labels, int button, int first) {
    if (button < -1) button = -1;
    // With three labels, 2 + 1 is not below 3, so the focus leaves the last button for first.
    if (button + 1 < tvl_label_count(labels)) return button + 1;
    return first;
}

int tvl_prev_button(const char **labels, int button, int first) {
    if (button > first) return button - 1;
    return tvl_label_count(labels) - 1;
}

int tvl_next_ok_button(int button, int first) {
    // Negative positions are parts ahead of the buttons and step on without asking for a code.
    // With OK and Cancel and first at -3, the focus goes -3, -2, -1, 0, 1 and back to -3, because
    // position 2 has no code.
    if (button < 0 || tvl_ok_buttoncode(button + 1) >= 0) return button + 1;
    return first;
}

int tvl_prev_ok_button(int button, int first) {
    if (button - 1 >= first) return button - 1;
    int last = 0;
    while (tvl_ok_buttoncode(last + 1) >= 0) ++last;
    return last;
}

int *tvl_button_hotkeys(const char **labels) {
    int count = tvl_label_count(labels);
    // The spare element keeps the array from being empty when there are no labels, and the zero
    // fill marks labels that get no key.
    int *keys = tvl_calloc<int>(static_cast<size_t>(count) + 1, "tvl_button_hotkeys");
    for (int i = 0; i < count; ++i) {
        // Steps by whole characters, so a capital of several bytes is compared as one code. After
        // "Cancel" has taken C, "Copy All" passes over its C and gets A.
        for (const char *p = labels[i]; *p != '\0'; p += tvl_char_at(p, 0).bytes) {
            const int c = tvl_char_code(p);
            if (!tvl_is_upper_key(c)) continue;
            bool taken = false;
            for (int k = 0; k < i; ++k) taken = taken || keys[k] == c;
            if (!taken) {
                keys[i] = c;
                break;
            }
        }
    }
    return keys;
}

int tvl_char_to_button(const char **labels) {
    int count = tvl_label_count(labels);
    if (count == 0) return -2;
    const int key = tvl_upper_key(tvl_last_key());
    int *keys = tvl_button_hotkeys(labels);
    int found = -2;
    // A label without a hot key holds 0 and must be skipped, or a key of 0 would select it.
    for (int i = 0; i < count && found < 0; ++i)
        if (keys[i] != 0 && keys[i] == key) found = i;
    free(keys);
    // The key is used up only when a button matched; otherwise it stays for the caller to try
    // elsewhere.
    if (found >= 0) tvl_reset_last_key();
    return found;
}

bool tvl_match_char(int key, const char *text) {
    if (tavlet_vars.no_hot_list || key <= 0 || text == nullptr) return false;
    if (key >= 256 && !tvl_text_utf8()) return false;
    return tvl_upper_key(key) == tvl_upper_key(tvl_char_code(text));
}

int tvl_button_unit(const char **labels) {
    int widest = 0;
    for (int i = 0; labels != nullptr && labels[i] != nullptr; ++i) {
        int width = tvl_text_columns(labels[i]);
        if (width > widest) widest = width;
    }
    // The least width has the same parity as the widest label, so that label gets equal blanks on
    // both sides: "OK" is padded to 6, a widest label of 3 columns to 5.
    int least = 6 - (widest & 1);
    return widest < least ? least : widest;
}

void tvl_button_layout(const char **labels, int *width) {
    int count = tvl_label_count(labels);
    // Two columns a button for the angle brackets, and four over. OK and Cancel have a unit of 6
    // and need 2 * 8 + 4 = 20.
    int needed = count * (tvl_button_unit(labels) + 2) + 4;
    int screen = tvl_screen_columns();
    if (needed > screen) needed = screen;
    if (*width < needed) *width = needed;
}

tvl_button_step tvl_button_x_step(int count, int unit, int column, int limit) {
    int used = count * (unit + 2);
    int room = limit - used;
    // Two gaps go before the first button when there is room. Two buttons of unit 6 in 40 columns
    // leave 24, so the gap is 24 / 5 = 4, the first starts at 8 and the next 12 further on.
    int gap = room / (count + 3);
    int first;
    if (gap > 0) {
        first = column + 2 * gap;
    } else {
        // In a tight row one gap goes in front instead. In 20 columns the room is 4: 4 / 5 is 0, 4
        // / 3 is 1, so the buttons start at 1 and 10. The gap stays at least 1 even when the
        // buttons overrun the limit.
        gap = room / (count + 1);
        if (gap < 1) gap = 1;
        first = column + gap;
    }
    return {first, unit + 2 + gap};
}

void tvl_pad_label(char *out, const char *label, int unit) {
    // Blanks are counted in columns but the label is copied in bytes, so out needs strlen(label) +
    // unit + 1 bytes. "Yes" in 6 columns gets one blank before and two after; a label wider than
    // unit is copied as it is.
    int missing = unit - tvl_text_columns(label);
    int before = missing >= 2 ? missing / 2 : 0;
    int after = missing > 0 ? missing - before : 0;
    memset(out, ' ', static_cast<size_t>(before));
    strcpy(out + before, label);
    size_t end = static_cast<size_t>(before) + strlen(label);
    memset(out + end, ' ', static_cast<size_t>(after));
    out[end + static_cast<size_t>(after)] = '\0';
}

namespace {

void draw_button(WINDOW *window, const char *padded, int hotkey, bool active) {
    int edge = tvl_attr(active ? TVL_BUTTON_ACTIVE : TVL_BUTTON_INACTIVE);
    int label = tvl_attr(active ? TVL_BUTTON_LABEL_ACTIVE : TVL_BUTTON_LABEL_INACTIVE);
    int key = tvl_attr(active ? TVL_BUTTON_KEY_ACTIVE : TVL_BUTTON_KEY_INACTIVE);
    wattrset(window, edge);
    waddch(window, '<');
    // Only the first match is highlighted, even if the same letter comes again in the label.
    bool marked = false;
    for (const char *p = padded; *p != '\0';) {
        const tvl_char ch = tvl_char_at(p, 0);
        bool is_key = !marked && hotkey != 0 && tvl_char_code(p) == hotkey;
        marked = marked || is_key;
        wattrset(window, is_key ? key : label);
        if (ch.bytes == 1 && static_cast<unsigned char>(*p) < 0x80)
            waddch(window, static_cast<unsigned char>(*p));
        else
            tvl_put_char(window, p, ch, is_key ? key : label);
        p += ch.bytes;
    }
    wattrset(window, edge);
    waddch(window, '>');
}

}  // namespace

void tvl_draw_buttons(WINDOW *window, int row, int column, const char **labels, int selected,
                      bool vertical, int limit) {
    (void)vertical;  // buttons are always laid out in a row
    int saved_attr = tvl_window_attr(window);
    int cursor_y, cursor_x;
    getyx(window, cursor_y, cursor_x);
    tvl_mouse_origin(getbegx(window), getbegy(window));
    int count = tvl_label_count(labels);
    if (count == 0) return;
    int unit = tvl_button_unit(labels);
    tvl_button_step step = tvl_button_x_step(count, unit, column, limit);

    int *hotkeys = tvl_button_hotkeys(labels);
    size_t longest = 0;
    for (int i = 0; i < count; ++i) longest = std::max(longest, strlen(labels[i]));
    // Sized for the worst case of the longest label in bytes, a full unit of blanks and the
    // closing null, so one buffer serves all the labels.
    char *padded = tvl_malloc(longest + static_cast<size_t>(unit) + 1, "tvl_draw_buttons");

    int active = selected < 0 ? 0 : selected;
    int x = step.first;
    for (int i = 0; i < count; ++i) {
        tvl_pad_label(padded, labels[i], unit);
        // The whole button answers a click, its angle brackets included.
        tvl_mouse_mkregion(row, x, 1, tvl_text_columns(padded) + 2, i);
        wmove(window, row, x);
        draw_button(window, padded, tavlet_state.plain_buttons ? 0 : hotkeys[i], i == active);
        if (!tavlet_vars.cursor_off_label) {
            // Puts the cursor on the label's first letter, past the left bracket and the leading
            // blanks.
            int leading = static_cast<int>(strspn(padded, " "));
            wmove(window, row, x + leading + 1);
        }
        // The cursor is remembered only for the active button. When selected matches none, the
        // position saved on entry is restored below.
        if (i == active) getyx(window, cursor_y, cursor_x);
        x += step.step;
        if (x > limit) break;
    }
    wmove(window, cursor_y, cursor_x);
    wrefresh(window);
    wattrset(window, saved_attr);
    free(padded);
    free(hotkeys);
}

void tvl_draw_button_row(WINDOW *window, int height, int width, const char **labels, int selected) {
    tvl_button_rule_ex(window, tvl_attr(TVL_BORDER), tvl_attr(TVL_BORDER2), tvl_attr(TVL_TAVLET));
    // This region is registered before tvl_draw_buttons sets the origin, so the origin has to be
    // set here too.
    tvl_mouse_origin(getbegx(window), getbegy(window));
    tvl_mouse_mkregion(height - 2, (width - 6) / 2, 1, 6, tvl_button_row_click);
    tvl_draw_buttons(window, height - 2, 0, labels, selected, false, width);
}
