// SPDX-License-Identifier: GPL-2.0-only
// The forms' registration: their box options and their tokens.
#include "boxes/form.h"

#include "front/box_arguments.h"
#include "base/settings.h"

namespace {

// Only --item-help changes the size of a form item, from 8 words to 9 or from 9 to 10; --no-items
// has no effect here, unlike in tvl_item_columns.
int form_group(int fields) { return fields + (tavlet_vars.item_help ? 1 : 0); }

// A form box over the items its tokens hold, `fields` words to an item.
using form_box = int (*)(const char *title, const char *prompt, int height, int width, int form_height,
                         int field_count, char **fields);
// The group size must match what the box expects to find in list.items, since the words are passed
// on as one flat array with only the item count. Two fields of 8 words make *consumed 5 + 2 * 8 =
// 21.
int call_form_box(form_box box, int fields, const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_items_of(tokens, form_group(fields), consumed);
    return box(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count, list.items);
}

int call_form(const char *title, char **tokens, int *consumed) {
    return call_form_box(tavlet_form, 8, title, tokens, consumed);
}

int call_passwordform(const char *title, char **tokens, int *consumed) {
    return call_form_box(tavlet_passwordform, 8, title, tokens, consumed);
}

// Takes one word more per field than the other two forms, the field type that follows the input
// length.
int call_mixedform(const char *title, char **tokens, int *consumed) {
    return call_form_box(tavlet_mixedform, 9, title, tokens, consumed);
}

// The minimum of 13 is the 5 leading words and one field of 8. A mixed form with 13 tokens passes
// that check, but count_item_groups then stops it for having 8 words where 9 are needed.
constexpr tvl_box_entry boxes[] = {
    {o_passwordform, 13, 0, call_passwordform, false,
     "<text> <height> <width> <form height> <label1> <l_y1> <l_x1> <item1> <i_y1> <i_x1> <flen1> <ilen1>...",
     "a form whose fields are all hidden"},
    {o_form, 13, 0, call_form, false,
     "<text> <height> <width> <form height> <label1> <l_y1> <l_x1> <item1> <i_y1> <i_x1> <flen1> <ilen1>...",
     "labelled input fields; the answer is the fields' texts, one per line"},
    {o_mixedform, 13, 0, call_mixedform, false,
     "<text> <height> <width> <form height> <label1> <l_y1> <l_x1> <item1> <i_y1> <i_x1> <flen1> <ilen1> <itype>...",
     "a form whose fields are each normal, hidden (password) or read-only"},
};

}  // namespace

extern const tvl_box_family tvl_form_family = {boxes, tvl_form_widgets};
