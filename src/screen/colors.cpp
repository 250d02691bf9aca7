#include "screen/colors.h"

// Filled in with the screen core.
tvl_color_entry tvl_color_table[TVL_COLOR_COUNT] = {};

int tvl_color_entries() { return TVL_COLOR_COUNT; }
int tvl_color_pair(int, int) { return 0; }
void tvl_color_setup() {}
