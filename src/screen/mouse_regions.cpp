// SPDX-License-Identifier: GPL-2.0-only
#include "screen/mouse_regions.h"

#include <cstdlib>

#include "base/exit.h"
#include "base/memory.h"
#include "base/trace.h"

namespace {

// Head of a linked list that owns its records; new ones go in front, so the newest of overlapping
// regions of a kind is found first.
tvl_mouse_region *regions = nullptr;
int origin_column = 0;
int origin_row = 0;
int code_base = 0;

// Cell regions keep negative codes so the two kinds never share one.
int cell_code_stored(int code) { return -code - TVL_MOUSE_BASE; }
// Undoes cell_code_stored: code 5 is stored as -773 and comes back as 5.
int cell_code_given(int stored) { return -(stored + TVL_MOUSE_BASE); }

bool contains(const tvl_mouse_region &region, int row, int column) {
    return region.left <= column && column < region.right && region.top <= row && row < region.bottom;
}

const tvl_mouse_region *find_region(int row, int column, bool cells) {
    for (const tvl_mouse_region *region = regions; region != nullptr; region = region->link) {
        const bool is_cells = region->mode != TVL_MOUSE_PLAIN;
        if (is_cells == cells && contains(*region, row, column)) return region;
    }
    return nullptr;
}

tvl_mouse_region *find_code(int stored) {
    for (tvl_mouse_region *region = regions; region != nullptr; region = region->link)
        if (region->code == stored) return region;
    return nullptr;
}

// The position must lie inside the region. In a grid 30 columns wide with cells of 10, a row holds
// 3 cells, so row 2, column 12 is cell 2 * 3 + 1 = 7.
int cell_key(const tvl_mouse_region &region, int row, int column) {
    const int r = row - region.top;
    const int c = (column - region.left) / region.cell_width;
    const int code = TVL_MOUSE_BASE + cell_code_given(region.code);
    switch (region.mode) {
    case TVL_MOUSE_ROWS:
        return code + r;
    case TVL_MOUSE_COLUMNS:
        return code + c;
    default:
        return code + r * ((region.right - region.left) / region.cell_width) + c;
    }
}

}  // namespace

void tvl_mouse_origin(int column, int row) {
    origin_column = column;
    origin_row = row;
}

void tvl_mouse_setcode(int base) {
    code_base = base;
    tvl_trace_msg("# mouse_setcode %d\n", base);
}

// Regions are identified by stored code, so drawing a box again updates its records instead of
// adding duplicates. With code base 100, code 3 is stored as 103. The list keeps ownership of the
// returned record, which is valid until the regions are cleared.
tvl_mouse_region *tvl_mouse_mkregion(int row, int column, int height, int width, int code) {
    const int stored = code + code_base;
    tvl_mouse_region *region = find_code(stored);
    const bool is_new = region == nullptr;
    if (is_new) {
        region = tvl_calloc<tvl_mouse_region>(1, "tvl_mouse_mkregion");
        region->link = regions;
        regions = region;
    }
    const int left = column + origin_column;
    const int top = row + origin_row;
    // Decides just whether a trace line is written; the fields below are set either way.
    const bool changed = is_new || region->mode != TVL_MOUSE_PLAIN || region->cell_width != 0 ||
                         region->cell_height != 0 || region->left != left || region->top != top ||
                         region->right != left + width || region->bottom != top + height ||
                         region->code != stored;
    if (changed)
        tvl_trace_msg("# mouse_mkregion %d,%d %dx%d %d (%d)\n", row, column, height, width,
                      region->code, code);
    // A reused record may have been a cell region; tvl_mouse_mkcells sets its own layout after
    // this call.
    region->mode = TVL_MOUSE_PLAIN;
    region->cell_width = 0;
    region->cell_height = 0;
    region->left = left;
    region->top = top;
    region->right = left + width;
    region->bottom = top + height;
    region->code = stored;
    return region;
}

tvl_mouse_region *tvl_mouse_mkcells(int row, int column, int height, int width, int code,
                                    int cell_height, int cell_width, int mode) {
    // The stored code is made without the code base.
    tvl_mouse_region *region =
        tvl_mouse_mkregion(row, column, height, width, cell_code_stored(code) - code_base);
    region->mode = mode;
    // At least 1, because cell_key divides by the width.
    region->cell_width = cell_width < 1 ? 1 : cell_width;
    region->cell_height = cell_height < 1 ? 1 : cell_height;
    return region;
}

void tvl_mouse_clear() {
    while (regions != nullptr) {
        // The link has to be read before its record is freed.
        tvl_mouse_region *next = regions->link;
        free(regions);
        regions = next;
    }
}

// Ownership of the list passes to the returned state, so clearing the next box's regions cannot
// free it. The origin and code base stay in force until set anew. Restore a state once: a second
// restore would free its records and then point at them again.
tvl_mouse_state tvl_mouse_save() {
    tvl_mouse_state state{regions, origin_column, origin_row, code_base};
    regions = nullptr;
    return state;
}

void tvl_mouse_restore(const tvl_mouse_state &state) {
    tvl_mouse_clear();
    regions = state.regions;
    origin_column = state.origin_column;
    origin_row = state.origin_row;
    code_base = state.code_base;
}

// A plain region wins over a cell region at the same position, even when the cell region is newer.
int tvl_mouse_key_at(int row, int column) {
    if (const tvl_mouse_region *plain = find_region(row, column, false))
        return TVL_MOUSE_BASE + plain->code;
    if (const tvl_mouse_region *cells = find_region(row, column, true))
        return cell_key(*cells, row, column);
    return -1;
}

const tvl_mouse_region *tvl_mouse_regions() { return regions; }
