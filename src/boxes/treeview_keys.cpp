// SPDX-License-Identifier: GPL-2.0-only
// The keys of the treeview family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/treeview.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr tvl_widget_bindings widgets[] = {
    {"treeview", tvl_list_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_treeview_bindings = tvl_list_keys.data();
const std::span<const tvl_widget_bindings> tvl_treeview_widgets = widgets;
