// SPDX-License-Identifier: GPL-2.0-only
// The keys of the textbox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/textbox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Case matters only for g and G, which go to opposite ends of the file; the other letters are
// listed in both cases for the same action. Home pairs with g, while 0 has its own code,
// TVLK_BEGIN.
constexpr auto textbox_own = rows_of({
    chr('J', TVLK_GRID_DOWN),
    chr('j', TVLK_GRID_DOWN),
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    chr('H', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('L', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    chr('K', TVLK_GRID_UP),
    chr('k', TVLK_GRID_UP),
    fkey(KEY_UP, TVLK_GRID_UP),
    chr('g', TVLK_PAGE_FIRST),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    chr('G', TVLK_PAGE_LAST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_LL, TVLK_PAGE_LAST),
    chr(blank, TVLK_PAGE_NEXT),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    chr('B', TVLK_PAGE_PREV),
    chr('b', TVLK_PAGE_PREV),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr('0', TVLK_BEGIN),
    fkey(KEY_BEG, TVLK_BEGIN),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
});

constexpr auto textbox = table(help_group, enter_group, leave_group, textbox_own);

// The search box has no rows of its own here: it points at the shared tvl_field_keys, so a change
// to that table reaches it too.
constexpr tvl_widget_bindings widgets[] = {
    {"textbox", textbox.data()},
    {"searchbox", tvl_field_keys.data()},
};

}  // namespace

// These constants are visible to other sources only because the included header declares them
// extern; a namespace-scope const is otherwise local to its file.
const tvl_binding *const tvl_textbox_bindings = textbox.data();
const tvl_binding *const tvl_searchbox_bindings = tvl_field_keys.data();
// The span owns nothing; it stays valid because widgets has static storage.
const std::span<const tvl_widget_bindings> tvl_textbox_widgets = widgets;
