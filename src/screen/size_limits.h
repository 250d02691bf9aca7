// SPDX-License-Identifier: GPL-2.0-only
// Box sizes from the command line may be any int, but curses windows have
// at most 32767 rows and columns. Sizes are clamped to that before a box
// adds its own rows to them, so the arithmetic cannot overflow; the box is
// then fitted to the screen as usual.
#pragma once

#include <algorithm>

inline constexpr int tvl_size_limit = 32767;

inline int tvl_clamp_size(int value) { return std::clamp(value, -tvl_size_limit, tvl_size_limit); }
