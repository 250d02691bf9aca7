// SPDX-License-Identifier: GPL-2.0-only
// The range box's registration: its box option and its tokens.
#include "boxes/rangebox.h"

#include "front/box_arguments.h"

namespace {

int call_rangebox(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    int minimum = token_number(tokens, 4);
    int maximum = tvl_optional_number(tokens, count, 5, 0);
    int value = tvl_optional_number(tokens, count, 6, minimum);
    *consumed = count;
    return tavlet_rangebox(title, box.text, box.height, box.width, minimum, maximum, value);
}

constexpr tvl_box_entry boxes[] = {
    {o_rangebox, 5, 7, call_rangebox, false,
     "<text> <height> <width> <min-value> <max-value> <default-value>",
     "pick a number between a minimum and a maximum with a slider"},
};

}  // namespace

extern const tvl_box_family tvl_rangebox_family = {boxes, tvl_rangebox_widgets};
