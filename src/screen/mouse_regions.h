// SPDX-License-Identifier: GPL-2.0-only
// Mouse regions: boxes mark rectangles of the screen with codes, and a click
// inside one comes back from the key reader (input/mouse.h) as
// TVL_MOUSE_BASE + its code. Cell regions split a rectangle into rows,
// columns or a grid with a code each.
#pragma once

// A click in mouse region n arrives as TVL_MOUSE_BASE + n.
inline constexpr int TVL_MOUSE_BASE = 768;

// Cell layout of a region.
enum tvl_mouse_mode {
    TVL_MOUSE_PLAIN = -1,
    TVL_MOUSE_ROWS = 1,
    TVL_MOUSE_COLUMNS = 2,
    TVL_MOUSE_GRID = 3,  // any other value also means a grid
};

// Screen coordinates; right and bottom are exclusive. A plain region stores
// code + code base (0 or more); a cell region stores -(code) - 768.
struct tvl_mouse_region {
    int left;
    int top;
    int right;
    int bottom;
    int code;
    int mode;
    int cell_width;
    int cell_height;
    tvl_mouse_region *link;
};

// Added to the position of every region made from now on (the box's screen
// position).
void tvl_mouse_origin(int column, int row);
// Added to the code of every plain region made from now on.
void tvl_mouse_setcode(int base);
// Makes the region with this code, or moves the existing one.
tvl_mouse_region *tvl_mouse_mkregion(int row, int column, int height, int width, int code);
// A region whose cells answer code + cell number (rows, columns or grid).
tvl_mouse_region *tvl_mouse_mkcells(int row, int column, int height, int width, int code,
                                    int cell_height, int cell_width, int mode);
// Drops every region (a box's end, or a redraw after a resize).
void tvl_mouse_clear();

// The regions, origin and code base of a box, set aside while another box
// runs over it (the help file) and put back afterwards.
struct tvl_mouse_state {
    tvl_mouse_region *regions;
    int origin_column;
    int origin_row;
    int code_base;
};
// Detaches the current regions: the next box starts with none.
tvl_mouse_state tvl_mouse_save();
// Drops the regions made since, and puts the saved ones back.
void tvl_mouse_restore(const tvl_mouse_state &state);

// The key a click at the screen position gives, or -1 outside every region.
int tvl_mouse_key_at(int row, int column);
// The regions, newest first.
const tvl_mouse_region *tvl_mouse_regions();
