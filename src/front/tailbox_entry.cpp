// SPDX-License-Identifier: GPL-2.0-only
// The tail boxes' registration: their box options and their tokens.
#include "boxes/tailbox.h"

#include "front/box_arguments.h"

namespace {

int call_tailbox(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tavlet_tailbox(title, box.text, box.height, box.width, 0);
}

int call_tailboxbg(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tavlet_tailbox(title, box.text, box.height, box.width, 1);
}

constexpr tvl_box_entry boxes[] = {
    {o_tailbox, 4, 4, call_tailbox, false,
     "<file> <height> <width>",
     "follow a growing file, like a log, until Exit"},
    {o_tailboxbg, 4, 4, call_tailboxbg, false,
     "<file> <height> <width>",
     "follow a growing file in the background while the next boxes run"},
};

}  // namespace

extern const tvl_box_family tvl_tailbox_family = {boxes, tvl_tailbox_widgets};
