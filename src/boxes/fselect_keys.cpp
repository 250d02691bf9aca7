// SPDX-License-Identifier: GPL-2.0-only
// The keys of the fselect family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/fselect.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto fselect_own = rows_of({
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    fkey(KEY_NEXT, TVLK_ITEM_NEXT),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

constexpr auto fselect = table(help_group, enter_group, leave_group, fselect_own);

// The path field.
constexpr auto fselect2 = table(edit_group, help_group, enter_group, leave_group, fselect_own);

constexpr tvl_widget_bindings widgets[] = {
    {"fselect", fselect.data()},
    {"fselect2", fselect2.data()},
};

}  // namespace

const tvl_binding *const tvl_fselect_bindings = fselect.data();
const tvl_binding *const tvl_fselect2_bindings = fselect2.data();
const std::span<const tvl_widget_bindings> tvl_fselect_widgets = widgets;
