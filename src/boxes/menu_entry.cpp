// The menu's and input menu's registration: their box options, tokens and keys.
#include "boxes/menu.h"

#include "front/box_arguments.h"
#include "front/settings.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto menubox_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_LL, TVLK_PAGE_LAST),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
});
constexpr auto menubox = table(help_group, enter_group, leave_group, menubox_own);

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
constexpr tvl_widget_bindings widgets[] = {
    {"menubox", menubox.data()},
    {"menu", tvl_field_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_menubox_bindings = menubox.data();
const tvl_binding *const tvl_menu_bindings = tvl_field_keys.data();
const tvl_box_family tvl_menu_family = {boxes, widgets};
