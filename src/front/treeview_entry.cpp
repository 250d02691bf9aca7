// SPDX-License-Identifier: GPL-2.0-only
// The tree view's registration: its box option and its tokens.
#include "boxes/treeview.h"

#include "front/box_arguments.h"

namespace {

// The list height may be left out. The box shows the item texts only, never
// the tags, whatever --no-tags says.
int call_treeview(const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_optional_list_of(tokens, 3, consumed);
    return tavlet_treeview(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                           list.items, 0);
}

constexpr tvl_box_entry boxes[] = {
    {o_treeview, 4, 0, call_treeview, true,
     "<text> <height> <width> <list-height> <tag1> <item1> <status1> <depth1>...",
     "a tree of items, each with its depth, to pick one node from"},
};

}  // namespace

extern const tvl_box_family tvl_treeview_family = {boxes, tvl_treeview_widgets};
