// SPDX-License-Identifier: GPL-2.0-only
// The trace's picture of a box window.
#pragma once

struct _win_st;  // curses WINDOW

// Dump of the box window holding this window: its cells as text.
void tvl_trace_win(_win_st *window);
