// SPDX-License-Identifier: GPL-2.0-only
// The keys of the progressbox family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/progressbox.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr tvl_widget_bindings widgets[] = {
    {"progressbox", tvl_pause_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_progressbox_bindings = tvl_pause_keys.data();
const std::span<const tvl_widget_bindings> tvl_progressbox_widgets = widgets;
