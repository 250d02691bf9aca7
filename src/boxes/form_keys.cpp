// SPDX-License-Identifier: GPL-2.0-only
// The keys of the form family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/form.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto formbox_own = rows_of({
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    ctl('N', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    fkey(KEY_RIGHT, TVLK_ITEM_NEXT),
    fkey(KEY_NEXT, TVLK_ITEM_NEXT),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_PREVIOUS, TVLK_ITEM_PREV),
    fkey(KEY_LEFT, TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

constexpr auto formbox = table(help_group, enter_group, leave_group, formbox_own);

// The fields: Space types a blank there.
constexpr auto formfield = table(edit_group, help_group, enter_group, leave_group, without_last(formbox_own));

constexpr tvl_widget_bindings widgets[] = {
    {"formbox", formbox.data()},
    {"formfield", formfield.data()},
};

}  // namespace

const tvl_binding *const tvl_formbox_bindings = formbox.data();
const tvl_binding *const tvl_formfield_bindings = formfield.data();
const std::span<const tvl_widget_bindings> tvl_form_widgets = widgets;
