// SPDX-License-Identifier: GPL-2.0-only
// The keys of the checklist family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/checklist.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr tvl_widget_bindings widgets[] = {
    {"checklist", tvl_list_keys.data()},
    {"radiolist", tvl_list_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_checklist_bindings = tvl_list_keys.data();
const std::span<const tvl_widget_bindings> tvl_checklist_widgets = widgets;
