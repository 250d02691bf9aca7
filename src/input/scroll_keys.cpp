// SPDX-License-Identifier: GPL-2.0-only
#include "input/scroll_keys.h"

#include <algorithm>

#include "input/actions.h"

// Moves a copy of the offset and writes it back only when it differs, so a key pressed at either
// end counts as handled with *changed false.
int tvl_scroll_key(int action, int last, int page, bool *changed, int *offset) {
    *changed = false;
    int moved = *offset;
    switch (action) {
    case TVLK_PAGE_FIRST:
        if (moved > 0) moved = 0;
        break;
    case TVLK_PAGE_LAST:
        if (moved < last) moved = last;
        break;
    case TVLK_PAGE_NEXT:
        // From offset 7 with page 5 and last 10, 12 is cut to 10.
        if (moved < last) moved = std::min(moved + page, last);
        break;
    case TVLK_PAGE_PREV:
        if (moved > 0) moved = std::max(moved - page, 0);
        break;
    case TVLK_GRID_UP:
        if (moved > 0) --moved;
        break;
    case TVLK_GRID_DOWN:
        if (moved < last) ++moved;
        break;
    default:
        return -1;
    }
    if (moved != *offset) {
        *offset = moved;
        *changed = true;
    }
    return 0;
}
