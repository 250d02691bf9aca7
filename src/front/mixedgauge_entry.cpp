// SPDX-License-Identifier: GPL-2.0-only
// The mixed gauge's registration: its box option and its tokens.
#include "boxes/mixedgauge.h"

#include "front/box_arguments.h"

namespace {

int call_mixedgauge(const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_items_of(tokens, 2, consumed);
    // Token 4 is the overall percentage here, not a list height.
    return tavlet_mixedgauge(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                             list.items);
}

constexpr tvl_box_entry boxes[] = {
    {o_mixedgauge, 5, 0, call_mixedgauge, false,
     "<text> <height> <width> <percent> <tag1> <item1>...",
     "a percentage bar with a list of tasks and their states"},
};

}  // namespace

extern const tvl_box_family tvl_mixedgauge_family = {boxes, tvl_mixedgauge_widgets};
