// SPDX-License-Identifier: GPL-2.0-only
// Sizing boxes to fit their texts and the screen.
#pragma once

// Turns a requested height and width (0: fit the contents, -1: the whole
// screen) into a real size for a box with this title and prompt. box_rows:
// rows needed besides the prompt; min_columns: narrowest useful width.
void tvl_auto_size(const char *title, const char *prompt, int *height, int *width, int box_rows,
                   int min_columns);
// The same for a box that shows a file; a file that cannot be opened is
// fatal. Reading stops once the box has reached the screen's size, and a
// line longer than tvl_sizefile_line_limit ends the file for the sizing.
void tvl_auto_sizefile(const char *title, const char *path, int *height, int *width,
                       int box_rows, int min_columns);
constexpr long long tvl_sizefile_line_limit = 1 << 20;
// The integer part of the square root (0 for values below 1).
int tvl_isqrt(long long value);
// --print-size: "Size: height, width" on the answer stream.
void tvl_size_report(int height, int width);

// The window size of a terminal descriptor: 0 with rows and columns
// stored, -1 (nothing stored) when it is not a terminal or cannot say.
int tvl_tty_size(int descriptor, int *rows, int *columns);
