// Sizing boxes to fit their texts and the screen, and the small measuring
// and printing helpers that the list boxes share.
#pragma once

struct _win_st;  // curses WINDOW
struct tvl_list_item;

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

// Grows a box by its list, as far as the screen allows.
void tvl_list_height(int *height, int *list_height, int item_count);
// Widest tag plus widest item text (only the tag with --no-items).
int tvl_list_width(int count, const tvl_list_item *items);
// Index of the item whose tag is --default-item, 0 when none is.
int tvl_default_index(const tvl_list_item *items);
// A tag in `limit` columns, its first letter as the hot key unless `first`
// is false or --no-hot-list is set.
void tvl_list_label(_win_st *window, const char *text, int limit, bool first, bool selected);
// The --item-help text on the last screen line.
void tvl_item_help_line(const char *text);
// A blank, the text, then blanks up to the field width.
void tvl_text_padded(_win_st *window, const char *text, int width);
// The shared empty text for list items that lack a field.
const char *tvl_empty_text();

// The window size of a terminal descriptor: 0 with rows and columns
// stored, -1 (nothing stored) when it is not a terminal or cannot say.
int tvl_tty_size(int descriptor, int *rows, int *columns);
