// SPDX-License-Identifier: GPL-2.0-only
// The keys of the editbox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/editbox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto editbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    fkey(KEY_UP, TVLK_GRID_UP),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_LL, TVLK_PAGE_LAST),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

constexpr auto editbox = table(help_group, enter_group, leave_group, editbox_own);

// The text area: Space types a blank there.
constexpr auto editbox2 = table(edit_group, help_group, enter_group, leave_group, without_last(editbox_own));

constexpr tvl_widget_bindings widgets[] = {
    {"editbox", editbox.data()},
    {"editbox2", editbox2.data()},
};

}  // namespace

const tvl_binding *const tvl_editbox_bindings = editbox.data();
const tvl_binding *const tvl_editbox2_bindings = editbox2.data();
const std::span<const tvl_widget_bindings> tvl_editbox_widgets = widgets;
