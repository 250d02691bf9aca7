// SPDX-License-Identifier: GPL-2.0-only
// The time box's registration: its box option and its tokens.
#include "boxes/timebox.h"

#include "front/box_arguments.h"

namespace {

int call_timebox(const char *title, char **tokens, int *consumed) {
    return tvl_call_three_number_box(tvl_timebox, title, tokens, consumed);
}

constexpr tvl_box_entry boxes[] = {
    {o_timebox, 4, 7, call_timebox, false,
     "<text> <height> <width> <hour> <minute> <second>",
     "pick a time of day; the answer is hh:mm:ss"},
};

}  // namespace

extern const tvl_box_family tvl_timebox_family = {boxes, tvl_timebox_widgets};
