// SPDX-License-Identifier: GPL-2.0-only
// Measuring and printing helpers shared by the list boxes.
#pragma once

struct _win_st;  // curses WINDOW
struct tvl_list_item;

// Grows a box by its list, as far as the screen allows.
void tvl_list_height(int *height, int *list_height, int item_count);
// Widest tag plus widest item text (only the tag with --no-items).
int tvl_list_width(int count, const tvl_list_item *items);
// Index of the item whose tag is --default-item, 0 when none is.
int tvl_default_index(const tvl_list_item *items);
// A tag in `limit` columns, its first letter as the hot key unless `first`
// is false or --no-hot-list is set.
void tvl_list_label(_win_st *window, const char *text, int limit, bool first, bool selected);
// The --item-help text on the last screen line.
void tvl_item_help_line(const char *text);
// A blank, the text, then blanks up to the field width.
void tvl_text_padded(_win_st *window, const char *text, int width);
// The shared empty text for list items that lack a field.
const char *tvl_empty_text();
