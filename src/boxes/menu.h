// SPDX-License-Identifier: GPL-2.0-only
// The menu and the input menu: a prompt over a framed, scrolling list of
// tagged items and a row of buttons; the tag of the highlighted item is the
// answer. In the input menu every item takes three rows and the Extra
// button renames the highlighted item in place.
#pragma once

#include <span>

#include "input/bindings.h"

#include <curses.h>

#include "boxes/list_common.h"
#include "screen/list_item.h"

// Renames item `index` to `text`: writes the answer and returns the exit
// code the box ends with.
using tvl_rename_fn = int (*)(tvl_list_item *items, int index, const char *text);

// items: the item words (tag, item text unless --no-items, help with
// --item-help), item_count items of them. With a rename handler it is the
// input menu, which runs with the Extra button set.
int tavlet_menu(const char *title, const char *prompt, int height, int width, int list_height,
                int item_count, char **items, tvl_rename_fn rename);

// The box itself. With a rename handler it is the input menu. *current
// gets the index of the item highlighted at the end.
int tvl_menu(const char *title, const char *prompt, int height, int width, int menu_height,
             int item_no, tvl_list_item *items, int *current, tvl_rename_fn rename);
// The input menu's handler: the answer "RENAMED <tag> <text>", exit code
// EXTRA.
int tvl_menu_rename(tvl_list_item *items, int index, const char *text);

// --- Layout and drawing, shared by the box's files ------------------------

struct tvl_menu_layout : tvl_list_layout {
    int tag_x;  // columns of the tag and of the item text in the list
    int item_x;
    bool input_menu;  // three rows an item
};

// Where the tag and the item text go in a list of menu_width columns whose
// widest tag and text are name_width and text_width (--no-tags and
// --no-items centre the one column shown; the input menu starts at 0).
struct tvl_menu_columns {
    int tag_x;
    int item_x;
};
tvl_menu_columns tvl_menu_place_columns(int menu_width, int name_width, int text_width,
                                        bool input_menu);

// How an item is drawn.
enum tvl_menu_style {
    TVL_MENU_NORMAL,
    TVL_MENU_SELECTED,
    TVL_MENU_EDITED,  // the input menu's rename
};
// The list-window row of the item shown on list row `choice` (the middle
// row of its cell in the input menu).
inline int tvl_menu_item_row(int choice, bool input_menu) {
    return input_menu ? 3 * choice + 1 : choice;
}
// Rows of items a list window of menu_height rows shows, at least 1.
int tvl_menu_max_choice(int menu_height, int item_no, bool input_menu);

void tvl_menu_draw_item(const tvl_menu_layout &layout, const tvl_list_item &item, int row,
                        tvl_menu_style style);
// Draws the shown items, the highlighted one on row view.choice, and the
// scroll indicators on the list frame; the box window's cursor stays put.
void tvl_menu_draw_page(const tvl_menu_layout &layout, const tvl_list_view &view);

// What the box is laid out for.
struct tvl_menu_request {
    const char *title;
    const char *prompt;
    int height;
    int width;
    int menu_height;
    tvl_list_item *items;
    int item_no;
    bool input_menu;
    const char **labels;
};
// Makes and draws the box and its list with item `index` highlighted,
// the buttons with `button` focused; *view gets what is shown.
tvl_menu_layout tvl_menu_lay_out(const tvl_menu_request &request, int index, int button,
                                 tvl_list_view *view);

// The family's keys, in menu_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_menu_widgets;
extern const tvl_binding *const tvl_menubox_bindings;
extern const tvl_binding *const tvl_menu_bindings;
