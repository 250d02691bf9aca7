// SPDX-License-Identifier: GPL-2.0-only
// The build list: two framed lists side by side under a prompt, the items
// that are off on the left and those that are on on the right. The user
// moves items from one side to the other; the answer is the tags on the
// right. With reorder the right side keeps the order in which items
// arrived there, and the answer follows that order.
#pragma once

#include <curses.h>
#include <span>

#include "boxes/list_common.h"
#include "input/bindings.h"
#include "screen/list_item.h"

// items: the item words (tag, item text unless --no-items, status, help
// with --item-help), item_count items of them. The box runs with the tags
// hidden: only the item texts are shown.
int tavlet_buildlist(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_count, char **items, int reorder);

// The box itself: moves items between the columns by changing their
// states (and, with reorder, rearranges the array so that the right
// column's items come last, in its order); returns the exit code. *current
// gets the index of the item current at the end.
int tvl_buildlist(const char *title, const char *prompt, int height, int width, int list_height,
                  int item_no, tvl_list_item *items, int reorder, int *current);

// --- The two columns, exposed for tests -----------------------------------

inline constexpr int TVL_BUILD_LEFT = 0;   // the items that are off
inline constexpr int TVL_BUILD_RIGHT = 1;  // the items that are on

struct tvl_buildlist_column {
    WINDOW *win;       // the column's list window
    int box_y, box_x;  // its frame in the box
    int top_index;     // the item shown first; not in the column: its first entry
    tvl_list_item **column_items;  // the column's items in their order, null-ended
};

struct tvl_buildlist_layout {
    tvl_list_item *items;
    int base_y, base_x;  // the box on the screen
    int use_height;      // rows of each list
    int use_width;       // room for text in a list
    int item_no;
    int check_x, item_x;  // columns of the mark and of the text in a list
    tvl_buildlist_column column[2];
};

// Allocates both column lists and fills them in item order from the
// items' states; tvl_buildlist_columns_free releases them.
void tvl_buildlist_columns_init(tvl_buildlist_layout *layout);
void tvl_buildlist_columns_free(tvl_buildlist_layout *layout);

// The column an item belongs to.
inline int tvl_buildlist_column_of(const tvl_buildlist_layout &layout, int item) {
    return layout.items[item].state != 0 ? TVL_BUILD_RIGHT : TVL_BUILD_LEFT;
}
// Entries in a column, the position of an item in it (-1 when it is not
// there), and the item at a position (-1 past the end).
int tvl_buildlist_count(const tvl_buildlist_layout &layout, int column);
int tvl_buildlist_position(const tvl_buildlist_layout &layout, int column, int item);
int tvl_buildlist_item_at(const tvl_buildlist_layout &layout, int column, int position);

// The column's position shown on its first row: its top item's, or 0 when
// the top item is not in the column.
int tvl_buildlist_first_shown(const tvl_buildlist_layout &layout, int column);

// Where the column's shown rows are: at_top is the top item's position (-1
// when it is not in the column); at_bot is one past the last shown row
// while the list goes on below them, else the list's last position.
struct tvl_buildlist_span {
    int at_top;
    int at_bot;
};
tvl_buildlist_span tvl_buildlist_span_of(const tvl_buildlist_layout &layout, int column);

// Sets a column's top item (traced when it changes).
void tvl_buildlist_set_top(tvl_buildlist_layout *layout, int column, int item);
// Makes the item visible in the column by choosing the column's top.
void fix_top_item(tvl_buildlist_layout *layout, int item, int column);
// The tops of a new layout: the current item's column scrolled so that
// the current item is shown, the other column from its first entry.
void tvl_buildlist_place_tops(tvl_buildlist_layout *layout, int current);

// The item of the column nearest to item `current`, looking back and
// forward from it (ties go back); current itself when it is in the column;
// -1 when the column is empty.
int tvl_buildlist_nearest(const tvl_buildlist_layout &layout, int column, int current);

// Moves item x to the other column (appended to the right one's end with
// reorder) and makes it visible there. Returns the item that becomes
// current: the one after x in its old column, the one before when x was
// last, x itself when it was alone.
int tvl_buildlist_move_item(tvl_buildlist_layout *layout, int x, bool reorder);

// Scrolls the column so that the entry at position now_at is shown; an
// entry of the other column (now_at -1) scrolls it back to its first entry.
void tvl_buildlist_scroll_to(tvl_buildlist_layout *layout, int column, int now_at);

// Rearranges the items in place, the left column's in its order and then
// the right column's in its order, and rebuilds the column lists to match.
// Returns the new index of item `current`.
int tvl_buildlist_reorder(tvl_buildlist_layout *layout, int current);

// Writes the answer of a box that ended with `code`; returns the exit code
// (Help with --item-help becomes ITEM_HELP).
int tvl_buildlist_answer(int code, const tvl_list_item *items, int item_no, int current);

// --- The box while it runs, shared by the box's files ---------------------

// A click on row r of column c arrives as this code + c x (rows + 1) + r.
inline constexpr int TVL_BUILD_ROW_CLICK = TVL_MOUSE_BASE + 1022;
// The right column's scroll arrows answer with the page keys' codes moved
// on by this, so that the two columns' arrows are regions of their own.
inline constexpr int TVL_BUILD_RIGHT_ARROWS = 511;

struct tvl_buildlist_box {
    WINDOW *box;
    int height, width;
    char *prompt;  // the box's copy, freed by the box
    tvl_buildlist_layout layout;
    bool reorder;
    int current;  // the current item; its column is the current column
    int button;   // -2 left column, -1 right column, 0 and up the buttons
    const char **labels;
};

// The text shown for an item: its tag when there are no item texts.
const char *tvl_buildlist_text(const tvl_list_item &item);
// Makes and draws the box, both columns and the buttons; the column lists
// and the current item are kept from before (a resize lays out again).
void tvl_buildlist_lay_out(const tvl_list_request &request, tvl_buildlist_box *box);
// Both columns, the current item highlighted; the box window's cursor
// stays put.
void tvl_buildlist_draw(const tvl_buildlist_box &box);
void tvl_buildlist_draw_buttons(const tvl_buildlist_box &box);

// The family's keys, in buildlist_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_buildlist_widgets;
extern const tvl_binding *const tvl_buildlist_bindings;
