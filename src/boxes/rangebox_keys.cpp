// SPDX-License-Identifier: GPL-2.0-only
// The keys of the rangebox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/rangebox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto rangebox_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    ctl('N', TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    ctl('H', TVLK_FIELD_PREV),
    ctl('P', TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_ITEM_FIRST),
    fkey(KEY_END, TVLK_ITEM_LAST),
    fkey(KEY_LL, TVLK_ITEM_LAST),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    fkey(KEY_NEXT, TVLK_PAGE_NEXT),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    fkey(KEY_PREVIOUS, TVLK_PAGE_PREV),
});

constexpr auto rangebox = table(delete_right_first, help_group, enter_group, leave_group, rangebox_own);

constexpr tvl_widget_bindings widgets[] = {
    {"rangebox", rangebox.data()},
};

}  // namespace

const tvl_binding *const tvl_rangebox_bindings = rangebox.data();
const std::span<const tvl_widget_bindings> tvl_rangebox_widgets = widgets;
