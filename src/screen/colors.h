// SPDX-License-Identifier: GPL-2.0-only
// The colour table: 38 named entries, each a curses attribute built from
// foreground, background and video bits. Every drawing names an entry.
#pragma once

enum tvl_color_index {
    TVL_SCREEN,
    TVL_SHADOW,
    TVL_TAVLET,
    TVL_TITLE,
    TVL_BORDER,
    TVL_BUTTON_ACTIVE,
    TVL_BUTTON_INACTIVE,
    TVL_BUTTON_KEY_ACTIVE,
    TVL_BUTTON_KEY_INACTIVE,
    TVL_BUTTON_LABEL_ACTIVE,
    TVL_BUTTON_LABEL_INACTIVE,
    TVL_INPUTBOX,
    TVL_INPUTBOX_BORDER,
    TVL_SEARCHBOX,
    TVL_SEARCHBOX_TITLE,
    TVL_SEARCHBOX_BORDER,
    TVL_POSITION_INDICATOR,
    TVL_MENUBOX,
    TVL_MENUBOX_BORDER,
    TVL_ITEM,
    TVL_ITEM_SELECTED,
    TVL_TAG,
    TVL_TAG_SELECTED,
    TVL_TAG_KEY,
    TVL_TAG_KEY_SELECTED,
    TVL_CHECK,
    TVL_CHECK_SELECTED,
    TVL_UARROW,
    TVL_DARROW,
    TVL_ITEMHELP,
    TVL_FORM_ACTIVE_TEXT,
    TVL_FORM_TEXT,
    TVL_FORM_ITEM_READONLY,
    TVL_GAUGE,
    TVL_BORDER2,
    TVL_INPUTBOX_BORDER2,
    TVL_SEARCHBOX_BORDER2,
    TVL_MENUBOX_BORDER2,
    TVL_COLOR_COUNT
};

struct tvl_color_entry {
    int attribute;   // curses attribute word (pair bits plus video bits)
    int foreground;  // 0-7, or -1 for the terminal's default
    int background;
    int highlight;   // 0 or 1: bold
    int underline;   // 0 or 1
    int reverse;     // 0 or 1
    const char *name;
    const char *comment;
};

extern tvl_color_entry tvl_color_table[TVL_COLOR_COUNT];

// The attribute of an entry, for drawing.
inline int tvl_attr(tvl_color_index index) { return tvl_color_table[index].attribute; }

int tvl_color_entries();
// Colour-pair bits for (fg, bg), sharing pairs; 0 when pairs run out.
int tvl_color_pair(int foreground, int background);
// Sets every entry's attribute from its colours (session start).
void tvl_color_setup();
