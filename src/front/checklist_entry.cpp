// SPDX-License-Identifier: GPL-2.0-only
// The checklist's and radio list's registration: their box options and their tokens.
#include "boxes/checklist.h"

#include "front/box_arguments.h"

namespace {

// Both boxes read the same tokens and differ only in check: 1 for the checklist, 0 for the radio
// list. tvl_items_of sets *consumed before the box runs.
int call_check_box(const char *title, char **tokens, int *consumed, int check) {
    tvl_item_list list = tvl_items_of(tokens, tvl_item_columns(2), consumed);
    return tavlet_checklist(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                            list.items, check);
}

int call_checklist(const char *title, char **tokens, int *consumed) { return call_check_box(title, tokens, consumed, 1); }

int call_radiolist(const char *title, char **tokens, int *consumed) { return call_check_box(title, tokens, consumed, 0); }

// The minimum of 7 is the 5 leading words plus the smallest item, tag and status under --no-items.
// With three-word items, 7 tokens pass the driver's check but count_item_groups then rejects the 2
// left over.
constexpr tvl_box_entry boxes[] = {
    {o_checklist, 7, 0, call_checklist, true,
     "<text> <height> <width> <list height> <tag1> <item1> <status1>...",
     "a list of items, each switched on or off with Space; the answer is the tags switched on"},
    {o_radiolist, 7, 0, call_radiolist, false,
     "<text> <height> <width> <list height> <tag1> <item1> <status1>...",
     "a list of items of which exactly one is on; the answer is its tag"},
};

}  // namespace

extern const tvl_box_family tvl_checklist_family = {boxes, tvl_checklist_widgets};
