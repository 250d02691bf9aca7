// The filled part of a bar (a gauge, the pause countdown, the range
// slider): cells already drawn, shown again in reverse video.
#pragma once

#include <curses.h>

// Re-writes `count` cells of the row from `column` with reverse video
// toggled against `attribute`: added when the attribute lacks it, taken off
// when the attribute has it. What is written there (a number, say) stays and
// changes colour with the bar. Leaves the window attribute changed.
void tvl_reverse_cells(WINDOW *window, int row, int column, int count, int attribute);
