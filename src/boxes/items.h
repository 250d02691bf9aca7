// SPDX-License-Identifier: GPL-2.0-only
// The item records of list boxes and forms.
#pragma once

#include "base/result.h"
#include "screen/list_item.h"

// One form field; arrays end with a record whose name is null. Rows and
// columns are 0-based inside the form area.
struct tvl_formitem {
    int type;  // bit 0 hidden, bit 1 read-only
    char *name;
    int name_len;
    int name_y, name_x;
    bool name_free;
    char *text;
    int text_len;
    int text_y, text_x;
    int text_flen;
    int text_ilen;
    bool text_free;
    const char *help;  // the shared empty text when there is none
    bool help_free;
};

// The Help button on a list item or a form field (base/result.h).
inline void tvl_add_help_listitem(int *result, const char **text, const tvl_list_item *item) {
    tvl_add_help_item(result, text, item->name, item->help);
}
inline void tvl_add_help_formitem(int *result, const char **text, const tvl_formitem *item) {
    tvl_add_help_item(result, text, item->name, item->help);
}
