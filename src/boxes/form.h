// SPDX-License-Identifier: GPL-2.0-only
// The form, password form and mixed form: labels and entry fields at the
// positions the caller gives, in a framed area that scrolls; the answer is
// the text of every editable field, one per line.
#pragma once

#include <span>

#include "input/bindings.h"

struct tvl_formitem;

// fields: the field words, field_count fields of them (8 words each, 9 for
// the mixed form, one more with --item-help). The password form's fields
// are all hidden.
int tavlet_form(const char *title, const char *prompt, int height, int width, int form_height, int field_count,
                char **fields);
int tavlet_passwordform(const char *title, const char *prompt, int height, int width, int form_height,
                        int field_count, char **fields);
int tavlet_mixedform(const char *title, const char *prompt, int height, int width, int form_height,
                     int field_count, char **fields);

// The box itself over item_no records (ended by a null name), which it
// prepares. *current gets the current field at the end; the edited texts
// stay in the records. password: the box is the password form, as its
// trace says.
int tvl_form(const char *title, const char *prompt, int height, int width, int form_height, int item_no,
             tvl_formitem *items, int *current, bool password);

// --- The form's logic, apart from the screen ------------------------------

// Reads one record per field from the words: label, label row and column,
// text, field row and column, field length, input length, the type with
// `mixed`, the help text with --item-help. `type` is used when not mixed.
// Returns the words used.
int tvl_form_read_fields(tvl_formitem *items, int item_no, char **words, bool mixed, int type);
// Frees what the records own.
void tvl_form_release(tvl_formitem *items, int item_no);

bool tvl_form_editable(const tvl_formitem &item);
// Bytes an editable field holds, without the terminator.
int tvl_form_buffer_size(const tvl_formitem &item);

// Gives every editable field its own buffer and settles the shown lengths;
// returns the rows and columns the fields need.
struct tvl_form_extent {
    int rows;
    int columns;
};
tvl_form_extent tvl_form_prepare(tvl_formitem *items, int item_no);

// Where a move through the fields leaves the form.
struct tvl_form_view {
    int choice;      // the current field
    int scroll_top;  // the first form row shown
    bool refused;    // nothing moved: the bell
};
// The first row to show so that the field is on a window of `rows` rows:
// scroll_top when it already is.
int tvl_form_scroll_to(const tvl_formitem &item, int scroll_top, int rows);
// One editable field further (step +1 or -1), wrapping round; a field
// reached only by scrolling round the end is refused.
tvl_form_view tvl_form_step(const tvl_formitem *items, int item_no, tvl_form_view from, int rows, int step);
// A page further (step = +rows or -rows): the field with a positive length
// whose top row is nearest to the aimed-at row, on the first shown row.
tvl_form_view tvl_form_page(const tvl_formitem *items, int item_no, tvl_form_view from, int step);
// The editable field a click on form row `row` (counted from the form's
// top) and column `column` lands on; -1 when none.
int tvl_form_field_at(const tvl_formitem *items, int item_no, int row, int column);
// Writes the answer of a box that ended with *code (which becomes
// ITEM_HELP when the current field's help text is reported): the values one
// a line, whatever --separate-output says.
void tvl_form_answer(int *code, const tvl_formitem *items, int item_no, int current);

// The family's keys, in form_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_form_widgets;
extern const tvl_binding *const tvl_formbox_bindings;
extern const tvl_binding *const tvl_formfield_bindings;
