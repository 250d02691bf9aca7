// SPDX-License-Identifier: GPL-2.0-only
// The file side of the text box: one block of the file in memory, the lines
// read from it, stepping back over lines, and searching. Files of any size
// open at once and use a fixed amount of memory: the reader never holds
// more than one block (with --tab-correct too: tabs are expanded as a line
// is read).
//
// The reading point (file position - block_bytes + cursor) sits at the end
// of the page shown; a box that redraws in place first returns it to the
// page's top with tvl_text_back_lines(obj, obj->page_lines).
#pragma once

#include <sys/types.h>

struct _win_st;  // curses WINDOW

inline constexpr int tvl_text_block_size = 10240;
inline constexpr int tvl_text_half_block = tvl_text_block_size / 2;
// A longer line shows its first tvl_text_max_line characters; the rest of
// it is skipped.
inline constexpr int tvl_text_max_line = 2048;
inline constexpr int tvl_text_max_left_column = 2048;
// A line that runs on for more than this many bytes of the file (no
// newline, or only NUL bytes, as in a sparse file) is shown as several
// lines, so that no single line, up or down, costs more reading than that.
inline constexpr long tvl_text_max_scan = 1L << 20;

// Zero-filled at start, then at_begin set (tvl_text_open).
struct tvl_textbox_obj {
    _win_st *text;        // the text area, a sub-window of the box
    const char **buttons;
    int left_column;      // the display column lines are shown from
    char line_buf[tvl_text_max_line + 1];  // the line last read
    int file_fd;
    off_t file_size;      // 0 for an empty file
    long block_bytes;     // bytes of the last block read; the file position is its start plus this
    long data_len;        // bytes in data
    bool at_begin;        // the view has reached the file's start
    bool at_end;          // the last line read ended at the end of the file
    long page_lines;      // lines on the page, up to and including the first that reached the end
    long cursor;          // index into data of the next byte to read
    char *data;           // the current block as read, NUL-terminated
};

// Opens the file read-only, learns its size and reads the first block; an
// unreadable or unseekable file is fatal.
void tvl_text_open(tvl_textbox_obj *obj, const char *file);
// Frees the block and closes the file.
void tvl_text_close(tvl_textbox_obj *obj);

// The next line, without its newline (with --tab-correct its tabs become
// blanks up to the next tab stop, counted from the last newline within the
// block); sets at_end at the end of the file.
const char *tvl_text_get_line(tvl_textbox_obj *obj);
// Moves the cursor to the start of the n-th line before the reading point,
// reading earlier blocks as needed.
void tvl_text_back_lines(tvl_textbox_obj *obj, long n);

// The file offset of the reading point.
off_t tvl_text_offset(tvl_textbox_obj *obj);

// The first page of the file, cursor 0.
void tvl_text_goto_first(tvl_textbox_obj *obj);
// The cursor at the start of the last `rows` lines of the file.
void tvl_text_goto_last(tvl_textbox_obj *obj, int rows);

// Looks for a line containing the pattern, forward from the page's second
// line or backward from the line above the page. Found: the cursor is at the
// start of that line. Not found: the page is as it was, cursor at its top.
bool tvl_text_find(tvl_textbox_obj *obj, bool forward, const char *pattern);

// What part of a line a row shows with the given left column: characters
// first up to (not including) last. columns is the line's column table
// (screen/text.h), length its character count, usable the columns the row
// has for them.
struct tvl_text_span {
    int first;
    int last;
};
tvl_text_span tvl_text_visible_span(const int *columns, int length, int left_column, int usable);
