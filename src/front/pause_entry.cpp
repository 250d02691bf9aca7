// SPDX-License-Identifier: GPL-2.0-only
// The pause box's registration: its box option and its tokens.
#include "boxes/pause.h"

#include "front/box_arguments.h"

namespace {

int call_pause(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    int seconds = token_number(tokens, 4);
    *consumed = count_tokens(tokens);
    return tvl_pause(title, box.text, box.height, box.width, seconds);
}

constexpr tvl_box_entry boxes[] = {
    {o_pause, 5, 5, call_pause, false,
     "<text> <height> <width> <seconds>",
     "a message with a countdown; it ends with OK when the time is up"},
};

}  // namespace

extern const tvl_box_family tvl_pause_family = {boxes, tvl_pause_widgets};
