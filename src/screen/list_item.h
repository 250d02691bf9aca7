// SPDX-License-Identifier: GPL-2.0-only
// One item of a list box (menu, checklist, radio list, build list, tree
// view). Arrays of items end with a record whose name is null.
#pragma once

struct tvl_list_item {
    const char *name;  // the tag, written to the answer
    const char *text;  // shown beside the tag; tvl_empty_text() when absent
    const char *help;  // --item-help text; tvl_empty_text() when absent
    int state;         // 1 when the item is on
};
