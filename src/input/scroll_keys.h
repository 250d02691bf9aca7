// SPDX-License-Identifier: GPL-2.0-only
// The scrolling actions of a text shown from an offset (long prompts).
#pragma once

// Applies a scrolling action to *offset (0 ... last). Returns 0 for a
// scrolling action (whether or not it moved), -1 for any other action.
int tvl_scroll_key(int action, int last, int page, bool *changed, int *offset);
