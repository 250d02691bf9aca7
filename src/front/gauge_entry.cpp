// SPDX-License-Identifier: GPL-2.0-only
// The gauge's registration: its box option and its tokens.
#include "boxes/gauge.h"

#include "front/box_arguments.h"

namespace {

// The percentage may be left out.
int call_gauge(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    int percent = tvl_optional_number(tokens, count, 4, 0);
    *consumed = count;
    return tavlet_gauge(title, box.text, box.height, box.width, percent);
}

constexpr tvl_box_entry boxes[] = {
    {o_gauge, 4, 5, call_gauge, false,
     "<text> <height> <width> [<percent>]",
     "a percentage bar fed by numbers read from standard input"},
};

}  // namespace

extern const tvl_box_family tvl_gauge_family = {boxes, tvl_gauge_widgets};
