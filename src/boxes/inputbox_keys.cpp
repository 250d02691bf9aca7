// SPDX-License-Identifier: GPL-2.0-only
// The keys of the inputbox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/inputbox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto inputbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    chr(blank, TVLK_TOGGLE),
});

constexpr auto inputbox = table(help_group, enter_group, leave_group, inputbox_own);

// The field: Space types a blank there.
constexpr auto inputbox2 = table(edit_group, help_group, enter_group, leave_group, without_last(inputbox_own));

constexpr tvl_widget_bindings widgets[] = {
    {"inputbox", inputbox.data()},
    {"inputbox2", inputbox2.data()},
};

}  // namespace

const tvl_binding *const tvl_inputbox_bindings = inputbox.data();
const tvl_binding *const tvl_inputbox2_bindings = inputbox2.data();
const std::span<const tvl_widget_bindings> tvl_inputbox_widgets = widgets;
