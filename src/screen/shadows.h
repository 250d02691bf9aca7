// SPDX-License-Identifier: GPL-2.0-only
// Drawing and erasing a box window's drop shadow, cell by cell, and the
// shadow's geometry.
#pragma once

#include <curses.h>

// Darkens the cells of the window's shadow.
void tvl_draw_shadow(WINDOW *shadow_parent, WINDOW *window);
// Gives the shadow's cells back the attribute of whatever lies under them,
// leaving cells in another registered box's shadow alone.
void tvl_erase_shadow(WINDOW *shadow_parent, WINDOW *window);

// Screen rectangle of a window and one screen cell, for shadow geometry.
struct tvl_area {
    int y;
    int x;
    int height;
    int width;
};
struct tvl_cell {
    int y;
    int x;
};

// A shadow is two columns down the right side and one row under the window,
// offset by one row and two columns. Cells are numbered 0 to count - 1: the
// bottom row left to right, then the right strip top to bottom.
int tvl_shadow_cell_count(const tvl_area &window);
tvl_cell tvl_shadow_cell(const tvl_area &window, int index);
// Whether the cell lies in the window's shadow.
bool tvl_in_shadow(const tvl_area &window, tvl_cell cell);
// Whether the cell lies in the window extended by one row below and one
// column to the right (where another box's shadow counts as falling on it).
bool tvl_in_extended_area(const tvl_area &window, tvl_cell cell);
