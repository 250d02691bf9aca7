// SPDX-License-Identifier: GPL-2.0-only
// Where the user is in a scrolling box: arrows with "(-)" and "(+)" on the
// frame, a percentage in the bottom border, an optional scroll bar, and the
// --hline text.
#pragma once

#include <curses.h>

// The --hline text centred in the bottom border.
void tvl_hline_show(WINDOW *window, bool decorated);
// The arrows at column x of the top and bottom rows, with their page-up and
// page-down mouse regions.
void tvl_scroll_arrows_ex(WINDOW *window, bool up, bool down, int x, int top, int bottom,
                          int top_attr, int bottom_attr);
void tvl_scroll_arrows(WINDOW *window, bool up, bool down, int x, int top, int bottom);
// Help line, percentage, scroll bar and arrows for a view of items
// `this_item` up to `next` out of `total`; `first` is non-zero when the view
// does not start at the top.
void tvl_scroll_indicator(WINDOW *window, int first, int this_item, int next, int total, int left,
                          int right, int top, int bottom, int top_attr, int bottom_attr);
// The first attribute with the foreground of its pair on the second's
// background.
int tvl_color_blend(int foreground_attr, int background_attr);

// The scroll bar within a track of `track` rows: whether it is drawn, and
// the thumb's start row and length (which can be 0 for a tiny view).
struct tvl_thumb {
    bool shown;
    int start;
    int length;
};
tvl_thumb tvl_scroll_thumb(int track, int this_item, int next, int total);
