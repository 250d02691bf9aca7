// SPDX-License-Identifier: GPL-2.0-only
// The keys of the buildlist family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/buildlist.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Joins the build list's own key rows with the shared help, enter and leave groups into one
// constant table, then hands that table out twice: as the bare pointer tvl_buildlist_lay_out
// passes when it opens the box, and as a named entry in a span of widgets.
constexpr auto buildlist_own = rows_of({
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_ITEM_FIRST),
    fkey(KEY_END, TVLK_ITEM_LAST),
    fkey(KEY_LL, TVLK_ITEM_LAST),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT, 1),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV, 1),
    chr('^', TVLK_GRID_LEFT),
    chr('$', TVLK_GRID_RIGHT),
    chr(blank, TVLK_TOGGLE),
});

constexpr auto buildlist = table(help_group, enter_group, leave_group, buildlist_own);

constexpr tvl_widget_bindings widgets[] = {
    {"buildlist", buildlist.data()},
};

}  // namespace

const tvl_binding *const tvl_buildlist_bindings = buildlist.data();
// The span only refers to the constant array above, which lasts as long as the program; no rows
// are copied.
const std::span<const tvl_widget_bindings> tvl_buildlist_widgets = widgets;
