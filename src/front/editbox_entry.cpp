// SPDX-License-Identifier: GPL-2.0-only
// The edit box's registration: its box option and its tokens.
#include "boxes/editbox.h"

#include "front/box_arguments.h"

namespace {

int call_editbox(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tavlet_editbox(title, box.text, box.height, box.width);
}

constexpr tvl_box_entry boxes[] = {
    {o_editbox, 4, 4, call_editbox, false,
     "<file> <height> <width>",
     "edit a copy of a file; the answer is the edited text"},
};

}  // namespace

extern const tvl_box_family tvl_editbox_family = {boxes, tvl_editbox_widgets};
