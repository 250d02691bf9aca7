// SPDX-License-Identifier: GPL-2.0-only
// The file and directory selectors' registration: their box options and their tokens.
#include "boxes/fselect.h"

#include "front/box_arguments.h"

namespace {

// A fifth token is accepted and ignored.
int call_dselect(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = count_tokens(tokens);
    return tavlet_dselect(title, box.text, box.height, box.width);
}

int call_fselect(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = count_tokens(tokens);
    return tavlet_fselect(title, box.text, box.height, box.width);
}

constexpr tvl_box_entry boxes[] = {
    {o_dselect, 4, 5, call_dselect, false,
     "<directory> <height> <width>",
     "pick a directory from a list and a path field"},
    {o_fselect, 4, 5, call_fselect, false,
     "<filepath> <height> <width>",
     "pick a file from lists of directories and files and a path field"},
};

}  // namespace

extern const tvl_box_family tvl_fselect_family = {boxes, tvl_fselect_widgets};
