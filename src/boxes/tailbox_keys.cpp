// SPDX-License-Identifier: GPL-2.0-only
// The keys of the tailbox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/tailbox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto tailbox_own = rows_of({
    chr('0', TVLK_BEGIN),
    fkey(KEY_BEG, TVLK_BEGIN),
    chr('H', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('L', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
});

constexpr auto tailbox = table(help_group, enter_group, leave_group, tailbox_own);

constexpr tvl_widget_bindings widgets[] = {
    {"tailbox", tailbox.data()},
};

}  // namespace

const tvl_binding *const tvl_tailbox_bindings = tailbox.data();
const std::span<const tvl_widget_bindings> tvl_tailbox_widgets = widgets;
