// SPDX-License-Identifier: GPL-2.0-only
// The message, information and yes/no boxes' registration: their box options and their tokens.
#include "boxes/msgbox.h"

#include "front/box_arguments.h"

namespace {

int call_yesno(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tvl_yesno(title, box.text, box.height, box.width);
}

int call_msgbox(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tvl_msgbox(title, box.text, box.height, box.width, 1);
}

int call_infobox(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tvl_msgbox(title, box.text, box.height, box.width, 0);
}

constexpr tvl_box_entry boxes[] = {
    {o_yesno, 4, 4, call_yesno, false,
     "<text> <height> <width>",
     "a question with Yes and No buttons"},
    {o_msgbox, 4, 4, call_msgbox, false,
     "<text> <height> <width>",
     "a message with an OK button"},
    {o_infobox, 4, 4, call_infobox, false,
     "<text> <height> <width>",
     "a message without buttons; the program ends at once and leaves it on the screen"},
};

}  // namespace

extern const tvl_box_family tvl_msgbox_family = {boxes, tvl_msgbox_widgets};
