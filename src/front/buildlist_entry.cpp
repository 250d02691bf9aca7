// SPDX-License-Identifier: GPL-2.0-only
// The build list's registration: its box option and its tokens.
#include "boxes/buildlist.h"

#include "front/box_arguments.h"
#include "base/settings.h"

namespace {

// The list height may be left out. The box shows the item texts only, never
// the tags, whatever --no-tags says; it keeps the order of arrival on its
// right side with --reorder.
int call_buildlist(const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_optional_list_of(tokens, 2, consumed);
    return tavlet_buildlist(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                            list.items, tavlet_vars.reorder ? 1 : 0);
}

constexpr tvl_box_entry boxes[] = {
    {o_buildlist, 4, 0, call_buildlist, true,
     "<text> <height> <width> <list-height> <tag1> <item1> <status1>...",
     "move items between a list of choices and a list of chosen ones; the answer is the chosen tags"},
};

}  // namespace

extern const tvl_box_family tvl_buildlist_family = {boxes, tvl_buildlist_widgets};
