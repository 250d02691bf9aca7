// SPDX-License-Identifier: GPL-2.0-only
// Steps the list boxes share: the box around a framed list, which items are
// shown and which is highlighted, the moves through the list, the hot-key
// and digit shortcuts, the tag and text columns, and the list's click
// region.
#pragma once

#include <curses.h>

#include "input/bindings.h"

struct tvl_list_item;

// A click on list row r arrives as this code + r.
inline constexpr int TVL_LIST_ROW_CLICK = TVL_MOUSE_BASE + KEY_MAX;
// Clicks on the scroll arrows of a list frame.
inline constexpr int TVL_LIST_PAGE_NEXT_CLICK = TVL_MOUSE_BASE + KEY_NPAGE;
inline constexpr int TVL_LIST_PAGE_PREV_CLICK = TVL_MOUSE_BASE + KEY_PPAGE;

// --- The arguments and the items ---------------------------------------

// The trace of the arguments every list box has, under the box's name; the
// box traces its own after them.
void tvl_list_trace_args(const char *name, const char *title, const char *prompt, int height, int width,
                         int list_height, int item_no);

// Room for item_count items and the empty record after them; the fatal
// path, naming `box`, when there is none.
tvl_list_item *tvl_list_items_new(int item_count, const char *box);
// The filled items' texts aligned at --column-separator, each then an
// aligned copy.
void tvl_list_items_align(tvl_list_item *items, int item_count);
// The aligned copies and the items freed.
void tvl_list_items_free(tvl_list_item *items, int item_count);

// The start every box with one list shares: the answer counted as output,
// so that the driver separates it from an earlier box's; *button the button
// focused first (none with --visit-items); the buttons drawn without hot
// keys, whose letters belong to the items. Returns the OK/Extra/Cancel/Help
// labels.
const char **tvl_list_start(int *button);

// --- The box around the list --------------------------------------------

// What a list box is laid out for; the sizes are the ones the script asked
// for, used again after a resize.
struct tvl_list_request {
    const char *title;
    const char *prompt;
    int height;
    int width;
    int list_height;
    const char **labels;
};

// How a list box wants its box made.
struct tvl_list_box_request {
    const char *title;
    const char *prompt;
    int height;       // 0: fit, -1: the whole screen
    int width;
    int list_height;  // 0: as many rows as the screen allows, up to item_count
    int item_count;
    int box_rows;     // rows besides the prompt and the list
    int min_width;
    const char *widget;  // the name its bindings are registered under
    const tvl_binding *bindings;
    const char **labels;
};

// The opened box: its window, drawn with frame, button rule, title and
// prompt; the prompt copy belongs to the caller.
struct tvl_list_box {
    WINDOW *window;
    char *prompt;
    int height;
    int width;
    int prompt_row;  // the window's cursor row after the prompt
};

// The narrowest useful box for the items: their widest tag and text, ten
// columns of frames and margins, but at least 26.
int tvl_list_min_width(int count, const tvl_list_item *items);
// Sizes, checks, places and opens the box, registers its window and draws
// it (the list itself is left to the caller).
tvl_list_box tvl_list_box_open(const tvl_list_box_request &request);
// List rows left by a box of this height whose prompt ended on prompt_row;
// fixed boxes (a size was given) have no spare row under the list. At
// least 1.
int tvl_list_rows(int height, int prompt_row, bool fixed);
// The list window at (y, x) of the box, *rows by *columns but clipped to
// the box (and at least one cell), so that a box too small for its list
// still gets a window to draw in; *rows and *columns get the size it has.
// Null when curses refuses it.
WINDOW *tvl_list_window_open(WINDOW *box, int y, int x, int *rows, int *columns);
// The frame around the list window at (y, x) of the box, and the click
// region over the list's rows, one code per screen row.
void tvl_list_frame(WINDOW *box, int y, int x, int rows, int columns);
void tvl_list_region(WINDOW *box, int y, int x, int rows, int columns);

// Blanks over `count` columns of list row `row` in `attribute`; nothing for
// a row the window lacks (a list too small for a whole cell).
void tvl_list_blank_row(WINDOW *list, int row, int count, int attribute);

// What a box with one framed list lays out: the box with its size and
// prompt, the list frame inside it, the list window and the items.
struct tvl_list_layout {
    WINDOW *box;
    int height, width;  // of the box
    char *prompt;       // the box's copy, freed by the box
    int box_y, box_x;   // the list frame inside the box
    int use_height;     // rows and columns of the list window
    int use_width;
    WINDOW *list;
    tvl_list_item *items;
    int item_no;
};
// The list of an opened box: its frame on the row after the prompt, box_x
// columns in from either side, around a list window of `rows` rows (clipped
// to the box, as tvl_list_window_open does), drawn. *layout takes over the
// box's window, size and prompt.
void tvl_list_layout_open(tvl_list_layout *layout, const tvl_list_box &box, int box_x, int rows,
                          tvl_list_item *items, int item_no);
// The box's button row with `button` focused.
void tvl_list_draw_buttons(const tvl_list_layout &layout, const char **labels, int button);
// Tab (TVLK_FIELD_NEXT) or back-tab: *button steps to the next or previous
// button, or to -1, the list, with --visit-items; the row drawn again.
void tvl_list_step_button(const tvl_list_layout &layout, const char **labels, int *button, int key);

// Columns a label may take from the list window's cursor to the end of its
// row; a label with its hot key takes one column more than its limit.
int tvl_list_label_limit(WINDOW *list, bool hot);

// --- Which items are shown ----------------------------------------------

struct tvl_list_view {
    int scroll_top;  // index of the item on the first row
    int choice;      // the highlighted row; the current item is scroll_top + choice
    int max_choice;  // rows of items shown, at least 1
    int item_no;
};

inline int tvl_list_current(const tvl_list_view &view) { return view.scroll_top + view.choice; }

// Shows the item of this index: on its own row of the first page, or on
// the last row with the list scrolled so that it is there.
void tvl_list_show_index(tvl_list_view *view, int index);

// Where the moves through a list go, as a row relative to the shown rows
// (negative or beyond them when the list scrolls).
enum tvl_list_step {
    TVL_STEP_FIRST,      // the first item, on the top row
    TVL_STEP_LAST,       // the last item, on the bottom row
    TVL_STEP_PAGE_NEXT,  // a page down, stopping at the last item
    TVL_STEP_PAGE_PREV,  // the top row, then a page up
    TVL_STEP_ITEM_NEXT,  // one item down
    TVL_STEP_ITEM_PREV,  // one item up
};
// The row a step moves to; false when it stays where it is (the ends of the
// list, or a page up on the top row of the first page).
bool tvl_list_step_row(const tvl_list_view &view, tvl_list_step step, int *row);
// Highlights row n, scrolling the list when n lies outside the shown rows.
// False when nothing changed.
bool tvl_list_move(tvl_list_view *view, int row);

// One row of a box's table of list moves: the action and its step.
struct tvl_list_action {
    int action;
    tvl_list_step step;
};
// The step of an action in a table ended by {0, ...}; false when absent.
bool tvl_list_action_step(const tvl_list_action *table, int action, tvl_list_step *step);

// --- Shortcuts ----------------------------------------------------------

// The item a typed character jumps to: the first after the current one
// whose tag (with by_text, its text) starts with it, ignoring case, wrapping
// round to the current one itself; -1 when none does or under --no-hot-list.
int tvl_list_hotkey_index(const tvl_list_item *items, int item_no, int current, int key,
                          bool by_text);
// The shown row a digit 1-9 stands for; -1 for other keys and for digits
// beyond the shown rows.
int tvl_list_digit_row(int key, int max_choice);

// --- Columns ------------------------------------------------------------

// Tag and text side by side in `room` columns: when they do not fit, the
// tag column is shrunk in proportion, but not below `min_share` of the room
// (and never grown); offset centres what is left over.
struct tvl_list_columns {
    int offset;
    int name_width;
};
tvl_list_columns tvl_list_fit_columns(int room, int name_width, int text_width, double min_share);
// Widest tag and widest item text of the items, in display columns.
int tvl_list_widest_name(int count, const tvl_list_item *items);
int tvl_list_widest_text(int count, const tvl_list_item *items);
