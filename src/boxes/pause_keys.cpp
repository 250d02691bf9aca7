// SPDX-License-Identifier: GPL-2.0-only
// The keys of the pause family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/pause.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr tvl_widget_bindings widgets[] = {
    {"pause", tvl_pause_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_pause_bindings = tvl_pause_keys.data();
const std::span<const tvl_widget_bindings> tvl_pause_widgets = widgets;
