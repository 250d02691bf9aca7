// SPDX-License-Identifier: GPL-2.0-only
// The file side of the tail box: finding where the last lines of a file
// start, and reading one display line from there. Works on a stdio stream
// with 64-bit offsets, so files over 2 GiB work on 32-bit targets too.
#pragma once

#include <cstdio>
#include <sys/types.h>

#include "input/callbacks.h"

struct _win_st;  // curses WINDOW

// Bytes read at a time while walking back from the end of the file.
inline constexpr int tvl_tail_block_size = 8192;
// A longer line is shown on two or more rows: the rest of it is read as
// the next line.
inline constexpr int tvl_tail_max_line = 2048;
inline constexpr int tvl_tail_max_left_column = 2048;
// Room for the longest exit-row label list and its terminator.
inline constexpr int tvl_tail_label_room = 5;

// One tail box, allocated zero-filled. The callback record comes first: the
// key reader hands the record back as a tvl_callback.
struct tvl_tail_obj {
    tvl_callback callback;  // data_in: the file's stream; window: the box
    bool in_background;     // the background box shows two more rows
    _win_st *text;          // the text area, a sub-window of the box
    const char **buttons;   // the exit row; null for the background box
    int left_column;        // columns of each line skipped, 0..2048
    int painted_column;     // left_column as the last repaint used it
    char line_buf[tvl_tail_max_line + 1];
    off_t painted_end;      // the file's size at the last repaint
    // The foreground box's own result: a key that ends the box while the key
    // reader has handed the focus to this record lands here too.
    int *answer;
    const char *labels[tvl_tail_label_room];  // the box's copy of its labels
};

// Positions the stream at the start of the last n lines: after the
// (n + 1)-th newline from the end, at the start of the file when it has
// fewer lines than that. Returns the file's size. Seek and read failures
// are fatal.
off_t last_lines(FILE *stream, int n);

// Reads one display line from the record's stream into line_buf: from
// left_column on, tabs expanded with --tab-correct, at most 2048 columns.
const char *get_line(tvl_tail_obj *obj);
