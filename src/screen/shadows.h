// SPDX-License-Identifier: GPL-2.0-only
// Drawing and erasing a box window's drop shadow, cell by cell.
#pragma once

#include <curses.h>

// Darkens the cells of the window's shadow.
void tvl_draw_shadow(WINDOW *shadow_parent, WINDOW *window);
// Gives the shadow's cells back the attribute of whatever lies under them,
// leaving cells in another registered box's shadow alone.
void tvl_erase_shadow(WINDOW *shadow_parent, WINDOW *window);
