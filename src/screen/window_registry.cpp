// SPDX-License-Identifier: GPL-2.0-only
#include "screen/window_registry.h"

#include "base/settings.h"

// Walks the box windows, then the sub-windows; the result points into the live list, so it dangles
// once the window is destroyed.
tvl_registered_window *tvl_window_lookup(WINDOW *window) {
    if (window == nullptr) return nullptr;
    for (tvl_window_rec *rec = tavlet_state.windows; rec != nullptr; rec = rec->next)
        if (rec->window == window) return rec;
    for (tvl_subwindow_rec *rec = tavlet_state.subwindows; rec != nullptr; rec = rec->next)
        if (rec->window == window) return rec;
    return nullptr;
}

// Searches sub-windows only, so a box window yields null even when its record has a shadow_parent.
WINDOW *tvl_subwindow_parent(WINDOW *subwindow) {
    for (tvl_subwindow_rec *rec = tavlet_state.subwindows; rec != nullptr; rec = rec->next)
        if (rec->window == subwindow) return rec->parent;
    return nullptr;
}
