// SPDX-License-Identifier: GPL-2.0-only
// The form entries: the field records read from the words, their buffers,
// the moves through the fields, and the answer.
#include "boxes/form.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/exit.h"
#include "base/memory.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/items.h"
#include "input/keys.h"
#include "input/line_editor.h"
#include "screen/list_layout.h"
#include "screen/text.h"

namespace {

// A decimal number; anything else reads as 0.
int read_number(const char *word) {
    // Leading digits count even with other text after them, so "12x" gives 12. Halving the int
    // range lets later code negate a length or add a position, a length and 1 without overflow.
    const long value = strtol(word, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN / 2, INT_MAX / 2));
}

// Rows and columns are counted from 1 on the command line; anything below
// 1 is the first one.
int read_position(const char *word) { return std::max(read_number(word), 1) - 1; }

// A label and its text may lie on different rows, so a field covers the range between these two.
int top_row(const tvl_formitem &item) { return std::min(item.name_y, item.text_y); }
int bottom_row(const tvl_formitem &item) { return std::max(item.name_y, item.text_y); }

// The values one a line, whatever --separate-output says.
constexpr tvl_separator_rule value_separator = tvl_separator_rule::by_line;

void add_values(const tvl_formitem *items, int item_no) {
    for (int i = 0; i < item_no; ++i) {
        if (items[i].text_flen <= 0) continue;
        tvl_add_string(items[i].text);
        tvl_add_separator(value_separator);
    }
}

// Which form: the fields' types come from the words only in the mixed one.
enum class form_kind { plain, password, mixed };

// The field type of every field of the password form: bit 0, hidden.
constexpr int hidden_field = 1;

// Every entry: the records from the words, the box, the answer.
int run_form(const char *title, const char *prompt, int height, int width, int form_height, int field_count,
             char **words, form_kind kind) {
    const bool mixed = kind == form_kind::mixed;
    const int count = std::max(field_count, 0);
    auto *items = tvl_calloc<tvl_formitem>(static_cast<size_t>(count) + 1, mixed ? "tavlet_mixedform" : "tavlet_form");
    tvl_form_read_fields(items, count, words, mixed, kind == form_kind::password ? hidden_field : 0);

    int current = 0;
    int code = tvl_form(title, prompt, height, width, form_height, count, items, &current,
                        kind == form_kind::password);
    tvl_form_answer(&code, items, count, current);
    tvl_form_release(items, count);
    free(items);
    return code;
}

}  // namespace

int tvl_form_read_fields(tvl_formitem *items, int item_no, char **words, bool mixed, int type) {
    char **word = words;
    for (int i = 0; i < item_no; ++i) {
        tvl_formitem &item = items[i];
        item.name = *word++;
        item.name_y = read_position(*word++);
        item.name_x = read_position(*word++);
        item.text = *word++;
        item.text_y = read_position(*word++);
        item.text_x = read_position(*word++);
        item.text_flen = read_number(*word++);
        item.text_ilen = read_number(*word++);
        item.type = mixed ? read_number(*word++) : type;
        item.help = tavlet_vars.item_help ? *word++ : tvl_empty_text();
        item.name_len = tvl_layout_width(item.name);
        item.text_len = tvl_layout_width(item.text);
    }
    return static_cast<int>(word - words);
}

void tvl_form_release(tvl_formitem *items, int item_no) {
    for (int i = 0; i < item_no; ++i) {
        tvl_formitem &item = items[i];
        if (item.name_free) free(item.name);
        if (item.text_free) free(item.text);
        // The shared empty text stands in for missing help and must not be freed, even if the flag
        // is set.
        if (item.help_free && item.help != tvl_empty_text()) free(const_cast<char *>(item.help));
        // With the flags cleared, a second release frees nothing.
        item.name_free = item.text_free = item.help_free = false;
    }
}

// Bit 2 of the type marks a field read-only, and a length of zero or less does so too.
bool tvl_form_editable(const tvl_formitem &item) { return (item.type & 2) == 0 && item.text_flen > 0; }

// The input length only raises the default room, never above the limit.
int tvl_form_buffer_size(const tvl_formitem &item) {
    return std::min(std::max(tvl_default_input_limit, item.text_ilen + 1), tvl_input_limit(-1));
}

tvl_form_extent tvl_form_prepare(tvl_formitem *items, int item_no) {
    tvl_form_extent extent{0, 0};
    for (int i = 0; i < item_no; ++i) {
        tvl_formitem &item = items[i];
        if (item.text_flen > 0) {
            if (item.text_ilen == 0) item.text_ilen = item.text_flen;
            item.text_len = item.text_flen;
            const size_t size = static_cast<size_t>(tvl_form_buffer_size(item));
            char *buffer = tvl_calloc(size + 1, "make_FORM_ELTs");
            strncpy(buffer, item.text, size);
            // A text cut to the buffer ends before the character it would split.
            if (strlen(item.text) > size) {
                const int cut = tvl_char_index(item.text, static_cast<int>(size));
                buffer[tvl_char_offsets(item.text)[cut]] = '\0';
            }
            if (item.text_free) free(item.text);
            item.text = buffer;
            item.text_free = true;
        } else if (item.text_flen < 0) {
            item.text_len = -item.text_flen;
            if (item.text_ilen == 0) item.text_ilen = -item.text_flen;
        } else if (item.text_ilen == 0) {
            item.text_ilen = item.text_len;
        }
        extent.rows = std::max(extent.rows, bottom_row(item) + 1);
        extent.columns = std::max({extent.columns, item.name_x + item.name_len + 1, item.text_x + item.text_len + 1});
    }
    return extent;
}

int tvl_form_scroll_to(const tvl_formitem &item, int scroll_top, int rows) {
    // Scrolls down just far enough to put the field's upper row last: with 5 rows and a field on
    // row 7, the first row becomes 3 and rows 3 to 7 show.
    if (top_row(item) + 1 - rows > scroll_top) return top_row(item) + 1 - rows;
    if (bottom_row(item) < scroll_top) return bottom_row(item);
    return scroll_top;
}

// The starting choice must be a valid index when there are fields. If no other field is editable,
// the view comes back unchanged and without the bell.
tvl_form_view tvl_form_step(const tvl_formitem *items, int item_no, tvl_form_view from, int rows, int step) {
    tvl_form_view to = from;
    to.refused = false;
    if (item_no <= 0) return to;
    bool wrapped = false;
    int found = from.choice;
    // At most item_no steps bring the search back to its start, so a form with nothing editable
    // still ends the loop.
    for (int n = 0; n < item_no; ++n) {
        found += step;
        if (found >= item_no || found < 0) {
            found = found < 0 ? item_no - 1 : 0;
            wrapped = true;
        }
        if (found == from.choice || tvl_form_editable(items[found])) break;
    }
    if (found == from.choice || !tvl_form_editable(items[found])) return to;
    const int scroll_top = tvl_form_scroll_to(items[found], from.scroll_top, rows);
    // Wrapping is allowed while both ends of the form are in view. With 5 rows shown from row 3,
    // going on from the last field to one on row 0 would need a scroll, so it is refused.
    if (scroll_top != from.scroll_top && wrapped) {
        to.refused = true;
        return to;
    }
    to.choice = found;
    to.scroll_top = scroll_top;
    return to;
}

tvl_form_view tvl_form_page(const tvl_formitem *items, int item_no, tvl_form_view from, int step) {
    tvl_form_view to = from;
    // Refused until a move is found, so the early returns below ring the bell.
    to.refused = true;
    if (item_no <= 0) return to;
    int target = from.scroll_top + step;
    if (step < 0) {
        // Paging back first goes to the top of the shown page: from first row 5 with the field on
        // row 8, the target is 5. Only from a field already on row 5 does a step of -5 aim at row
        // 0.
        if (top_row(items[from.choice]) != from.scroll_top) target = from.scroll_top;
        if (target < 0) return to;
    } else {
        int last_row = 0;
        for (int i = 0; i < item_no; ++i) last_row = std::max(last_row, bottom_row(items[i]));
        if (target > last_row) return to;
    }
    // The current field is the starting candidate and only a strictly nearer one replaces it, so a
    // tie keeps the current field or the earlier record.
    int best = from.choice;
    for (int i = 0; i < item_no; ++i)
        if (items[i].text_flen > 0 && abs(top_row(items[i]) - target) < abs(top_row(items[best]) - target))
            best = i;
    to.choice = best;
    to.scroll_top = top_row(items[best]);
    // Staying on the same field still counts as a move when the view scrolls.
    to.refused = to.choice == from.choice && to.scroll_top == from.scroll_top;
    return to;
}

int tvl_form_field_at(const tvl_formitem *items, int item_no, int row, int column) {
    // The first match in record order wins, so where two fields claim the same cell the earlier
    // record takes the click.
    for (int i = 0; i < item_no; ++i) {
        const tvl_formitem &item = items[i];
        if (!tvl_form_editable(item)) continue;
        const bool on_label = item.name_y == row && column >= item.name_x && column < item.name_x + item.name_len;
        const bool on_text = item.text_y == row && column < item.text_x + item.text_ilen;
        if (on_label || on_text) return i;
    }
    return -1;
}

void tvl_form_answer(int *code, const tvl_formitem *items, int item_no, int current) {
    switch (*code) {
    case TVL_OK:
    case TVL_EXTRA:
        add_values(items, item_no);
        tvl_add_last_key(-1, value_separator);
        break;
    case TVL_HELP: {
        const char *text = nullptr;
        tvl_add_help_formitem(code, &text, &items[current]);
        tvl_add_string(text);
        // A plain help answer is the label or help text alone.
        if (tavlet_vars.help_status) {
            tvl_add_separator(value_separator);
            add_values(items, item_no);
            tvl_add_last_key(-1, value_separator);
        }
        break;
    }
    default:
        break;
    }
}

int tavlet_form(const char *title, const char *prompt, int height, int width, int form_height, int field_count,
                char **fields) {
    return run_form(title, prompt, height, width, form_height, field_count, fields, form_kind::plain);
}

int tavlet_passwordform(const char *title, const char *prompt, int height, int width, int form_height,
                        int field_count, char **fields) {
    return run_form(title, prompt, height, width, form_height, field_count, fields, form_kind::password);
}

int tavlet_mixedform(const char *title, const char *prompt, int height, int width, int form_height,
                     int field_count, char **fields) {
    return run_form(title, prompt, height, width, form_height, field_count, fields, form_kind::mixed);
}
