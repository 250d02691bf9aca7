// SPDX-License-Identifier: GPL-2.0-only
// The text box's registration: its box option and its tokens.
#include "boxes/textbox.h"

#include "front/box_arguments.h"

namespace {

int call_textbox(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tavlet_textbox(title, box.text, box.height, box.width);
}

constexpr tvl_box_entry boxes[] = {
    {o_textbox, 4, 4, call_textbox, false,
     "<file> <height> <width>",
     "show a file, scrollable and searchable"},
};

}  // namespace

extern const tvl_box_family tvl_textbox_family = {boxes, tvl_textbox_widgets};
