// SPDX-License-Identifier: GPL-2.0-only
// The keys of the menu family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/menu.h"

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

constexpr tvl_widget_bindings widgets[] = {
    {"menubox", menubox.data()},
    {"menu", tvl_field_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_menubox_bindings = menubox.data();
const tvl_binding *const tvl_menu_bindings = tvl_field_keys.data();
const std::span<const tvl_widget_bindings> tvl_menu_widgets = widgets;
