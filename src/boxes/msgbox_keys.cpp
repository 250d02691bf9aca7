// SPDX-License-Identifier: GPL-2.0-only
// The keys of the msgbox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/msgbox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Builds the key tables behind the message box and the yes/no box. The scrolling codes go through
// tvl_scroll_key in the box's on_key, which first offers every key to the button row. KEY_DOWN and
// KEY_UP stand twice, the scroll row ahead of the field row, so a lookup that stops at the first
// match scrolls; keep that order when adding rows.
constexpr auto msgbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_UP, TVLK_GRID_UP),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr('J', TVLK_GRID_DOWN),
    chr('j', TVLK_GRID_DOWN),
    chr('K', TVLK_GRID_UP),
    chr('k', TVLK_GRID_UP),
    chr('g', TVLK_PAGE_FIRST),
    chr('G', TVLK_PAGE_LAST),
    chr('F', TVLK_PAGE_NEXT),
    chr('f', TVLK_PAGE_NEXT),
    chr('B', TVLK_PAGE_PREV),
    chr('b', TVLK_PAGE_PREV),
    chr(blank, TVLK_ENTER),
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
});

constexpr auto msgbox = table(help_group, enter_group, leave_group, msgbox_own);

constexpr tvl_widget_bindings widgets[] = {
    {"msgbox", msgbox.data()},
    {"yesno", msgbox.data()},
};

}  // namespace

// The extern declarations in the header give these const objects external linkage; without that
// include they would be private to this unit.
const tvl_binding *const tvl_msgbox_bindings = msgbox.data();
const tvl_binding *const tvl_yesno_bindings = msgbox.data();
const std::span<const tvl_widget_bindings> tvl_msgbox_widgets = widgets;
