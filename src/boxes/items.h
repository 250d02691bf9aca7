// The item records of list boxes and forms.
#pragma once

// One list item; arrays end with a record whose name is null.
struct tvl_list_item {
    const char *name;  // the tag written to the answer
    const char *text;  // shown beside the tag
    const char *help;  // --item-help text
    int state;         // 1 when "on"
};

// One form field; arrays end with a record whose name is null.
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
    char *help;
    bool help_free;
};
