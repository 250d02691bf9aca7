// SPDX-License-Identifier: GPL-2.0-only
// The answer text of the current box: what the driver writes to the output
// stream after the box returns. It lives in the driver's fixed buffer until
// it outgrows it, then on the heap.
#pragma once

#include <cstddef>

// Texts whose size with terminator stays below this stay in the fixed buffer.
constexpr unsigned tvl_result_threshold = 2048;

void tvl_set_result(const char *text);
// Sets the answer to init with room for at least `capacity` bytes, for a
// field that edits the answer in place; returns the text and stores the
// room it has. `where` names the caller in an allocation failure.
char *tvl_reserve_result(const char *init, size_t capacity, const char *where, size_t *room);
void tvl_add_result(const char *text);
// Appends text, quoted when the shell would otherwise split or expand it.
void tvl_add_quoted(const char *text);
// Quoted with --quoted, else plain.
void tvl_add_string(const char *text);
bool tvl_need_separator();
// What separates the parts of an answer where no --output-separator is
// given. as_set: a newline under --separate-output, else a space. by_line: a
// newline whatever --separate-output says, for the boxes whose answer has
// one part a line (the form's values, the edit box's lines, a date or time
// and the --last-key after it).
enum class tvl_separator_rule { as_set, by_line };
void tvl_add_separator(tvl_separator_rule rule = tvl_separator_rule::as_set);

// The Help button in a list or form, on the item with this tag and help
// text: appends "HELP " and gives the text to append next (help text or
// tag); the code becomes ITEM_HELP when the item's help text is reported.
// The item records call it through tvl_add_help_listitem and
// tvl_add_help_formitem (boxes/items.h).
void tvl_add_help_item(int *result, const char **text, const char *tag, const char *help);
