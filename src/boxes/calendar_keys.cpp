// SPDX-License-Identifier: GPL-2.0-only
// The keys of the calendar family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/calendar.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto calendar_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    chr('j', TVLK_GRID_DOWN),
    mouse(KEY_NPAGE, TVLK_GRID_DOWN),
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_NPAGE, TVLK_GRID_DOWN),
    chr('-', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    ctl('H', TVLK_GRID_LEFT),
    ctl('P', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('+', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    ctl('N', TVLK_GRID_RIGHT),
    fkey(KEY_NEXT, TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    chr('k', TVLK_GRID_UP),
    fkey(KEY_PPAGE, TVLK_GRID_UP),
    fkey(KEY_PREVIOUS, TVLK_GRID_UP),
    fkey(KEY_UP, TVLK_GRID_UP),
    mouse(KEY_PPAGE, TVLK_GRID_UP),
});

constexpr auto calendar = table(help_group, enter_group, leave_group, calendar_own);

constexpr tvl_widget_bindings widgets[] = {
    {"calendar", calendar.data()},
};

}  // namespace

const tvl_binding *const tvl_calendar_bindings = calendar.data();
const std::span<const tvl_widget_bindings> tvl_calendar_widgets = widgets;
