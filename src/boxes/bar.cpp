/*
 * Reads drawn cells back from the window and writes them again in place with only their reverse
 * video changed.
 */
#include "boxes/bar.h"

void tvl_reverse_cells(WINDOW *window, int row, int column, int count, int attribute) {
    const chtype reverse = A_REVERSE;
    const bool reversed = (static_cast<chtype>(attribute) & reverse) != 0;
    if (reversed)
        wattrset(window, static_cast<int>(static_cast<chtype>(attribute) & ~reverse));
    else
        wattrset(window, static_cast<int>(reverse));
    const int last = getmaxx(window);
    for (int i = 0; i < count && column + i < last; ++i) {
        // Also moves the cursor there, so waddch overwrites the same cell.
        chtype cell = mvwinch(window, row, column + i);
        // waddch adds the window's attributes but removes none, so the cell's own bit must go.
        if (reversed) cell &= ~reverse;
        waddch(window, cell);
    }
}
