// SPDX-License-Identifier: GPL-2.0-only
// The keys of the timebox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/timebox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Several keys share one action, so a key can be dropped without losing the action while another
// row still names it. Ctrl-I is also what Tab sends.
constexpr auto timebox_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    fkey(KEY_HOME, TVLK_FIELD_FIRST),
    fkey(KEY_END, TVLK_FIELD_LAST),
    fkey(KEY_LL, TVLK_FIELD_LAST),
    ctl('N', TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    ctl('H', TVLK_FIELD_PREV),
    ctl('P', TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    fkey(KEY_NEXT, TVLK_ITEM_NEXT),
    fkey(KEY_NPAGE, TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_PPAGE, TVLK_ITEM_PREV),
    fkey(KEY_PREVIOUS, TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
});

// The box's own rows follow the shared groups in one joined table.
constexpr auto timebox = table(delete_right_first, help_group, enter_group, leave_group, timebox_own);

constexpr tvl_widget_bindings widgets[] = {
    {"timebox", timebox.data()},
};

}  // namespace

// The extern declaration in the header gives this const pointer external linkage; without that
// include it would be local.
const tvl_binding *const tvl_timebox_bindings = timebox.data();
const std::span<const tvl_widget_bindings> tvl_timebox_widgets = widgets;
