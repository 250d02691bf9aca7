// SPDX-License-Identifier: GPL-2.0-only
// The menu's and input menu's registration: their box options and their tokens.
#include "boxes/menu.h"

#include "front/box_arguments.h"
#include "base/settings.h"

namespace {

int menu_of(const char *title, char **tokens, int *consumed, tvl_rename_fn rename) {
    tvl_item_list list = tvl_items_of(tokens, tvl_item_columns(1), consumed);
    return tavlet_menu(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count, list.items,
                       rename);
}

int call_menu(const char *title, char **tokens, int *consumed) { return menu_of(title, tokens, consumed, nullptr); }

// The input menu is the menu with renaming: the Extra button renames, and is
// labelled "Rename" unless the script chose a label. tavlet_vars holds the
// settings of this box only (the driver resets it before the next one), so
// the two settings are simply this box's.
int call_inputmenu(const char *title, char **tokens, int *consumed) {
    tavlet_vars.extra_button = true;
    if (tavlet_vars.extra_label == nullptr) tavlet_vars.extra_label = "Rename";
    return menu_of(title, tokens, consumed, tvl_menu_rename);
}

constexpr tvl_box_entry boxes[] = {
    {o_menu, 6, 0, call_menu, false,
     "<text> <height> <width> <menu height> <tag1> <item1>...",
     "a list of tagged items to choose one from; the answer is its tag"},
    {o_inputmenu, 6, 0, call_inputmenu, false,
     "<text> <height> <width> <menu height> <tag1> <item1>...",
     "a menu whose items can be renamed in place (Extra button: Rename)"},
};

}  // namespace

extern const tvl_box_family tvl_menu_family = {boxes, tvl_menu_widgets};
