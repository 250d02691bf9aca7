// SPDX-License-Identifier: GPL-2.0-only
// Reading keys with mouse clicks decoded into the codes of the mouse regions
// (screen/mouse_regions.h) they land in.
#pragma once

#include <curses.h>

#include "input/bindings.h"
#include "screen/mouse_regions.h"

// tvl_getc with clicks decoded: TVL_MOUSE_BASE + the code under the pointer
// (*fkey stays set). A click outside every region rings the bell and
// reading goes on.
int tvl_mouse_getc(WINDOW *window, int *fkey);
// The same, but a click outside every region rings the bell and returns
// KEY_MOUSE.
int tvl_mouse_getc_once(WINDOW *window, int *fkey);
