// SPDX-License-Identifier: GPL-2.0-only
// The characters lines are drawn with: their --ascii-lines and --no-lines
// stand-ins, and how they reach the terminal.
#pragma once

#include <curses.h>

// The character drawn for a line-drawing character under --ascii-lines or
// --no-lines; other characters unchanged.
chtype tvl_line_char(chtype ch);
// The ASCII stand-in of a cell holding a line-drawing character ('+', '-',
// '|', '^', 'v'); 0 when the cell holds none.
char tvl_line_ascii(chtype cell);
// The same for a Unicode line-drawing character.
char tvl_line_ascii_unicode(char32_t code);
// Draws a line-drawing character (an ACS_ character with its attributes)
// at the cursor, after tvl_line_char: in a UTF-8 locale as the Unicode
// line character, otherwise through the terminal's line-drawing set.
int tvl_put_line(WINDOW *window, chtype ch);
