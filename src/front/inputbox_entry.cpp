// SPDX-License-Identifier: GPL-2.0-only
// The input and password boxes' registration: their box options and their tokens.
#include "boxes/inputbox.h"

#include "front/box_arguments.h"

namespace {

// The initial text may be left out.
int call_entry_box(const char *title, char **tokens, int *consumed, int password) {
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = count;
    return tvl_inputbox(title, box.text, box.height, box.width, count > 4 ? tokens[4] : nullptr, password);
}

int call_inputbox(const char *title, char **tokens, int *consumed) { return call_entry_box(title, tokens, consumed, 0); }

int call_passwordbox(const char *title, char **tokens, int *consumed) { return call_entry_box(title, tokens, consumed, 1); }

constexpr tvl_box_entry boxes[] = {
    {o_inputbox, 4, 5, call_inputbox, false,
     "<text> <height> <width> [<init>]",
     "a line of text to enter, with an initial text"},
    {o_passwordbox, 4, 5, call_passwordbox, false,
     "<text> <height> <width> [<init>]",
     "a line to enter a secret, not shown (asterisks with --insecure)"},
};

}  // namespace

extern const tvl_box_family tvl_inputbox_family = {boxes, tvl_inputbox_widgets};
