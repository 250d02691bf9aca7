// SPDX-License-Identifier: GPL-2.0-only
// The keys of the mixedgauge family: the binding tables its windows register, by
// the widget names bindkey lines use.
#include "boxes/mixedgauge.h"

#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Its box reads no keys of its own.
constexpr std::span<const tvl_widget_bindings> widgets;

}  // namespace

const std::span<const tvl_widget_bindings> tvl_mixedgauge_widgets = widgets;
