// SPDX-License-Identifier: GPL-2.0-only
// Box windows and their sub-windows: the two registries, frames, titles, the
// button rule, the back title, drop shadows, placement and resizing.
#pragma once

#include <curses.h>

// The parts of the screen layer the windows' users need with them: the
// window registry, the line-drawing characters and the shadows' geometry.
#include "screen/lines.h"
#include "screen/shadows.h"
#include "screen/window_registry.h"

// A box window on the standard screen, its shadow on the standard screen.
WINDOW *tvl_window_open(int height, int width, int y, int x);
// The same with its shadow falling on another window.
WINDOW *tvl_window_open_over(WINDOW *parent, int height, int width, int y, int x);
// A sub-window at screen coordinates; fatal when curses refuses.
WINDOW *tvl_subwindow_at(WINDOW *parent, int height, int width, int y, int x);
// A sub-window at coordinates relative to the parent; null when curses
// refuses.
WINDOW *tvl_subwindow_in(WINDOW *parent, int height, int width, int y, int x);
// Deletes a box window unless --keep-window.
void tvl_window_close(WINDOW *window);
// Deletes a box window, its sub-windows and its shadow.
void tvl_window_destroy(WINDOW *window);
// Hook called with every window the registry deletes, before curses frees
// it: the layers above drop what they keep for it (the key bindings, as a
// later window may get the same address). Set at start-up by
// tvl_install_hooks (front/hooks.h); null: nothing is dropped.
using tvl_window_hook = void (*)(WINDOW *window);
extern tvl_window_hook tvl_window_deleted_hook;

// A frame with a blank interior, raised look: top and left edges in border,
// bottom and right edges in border2 (tvl_frame: the box attribute).
void tvl_frame(WINDOW *window, int y, int x, int height, int width, int box, int border);
void tvl_frame_ex(WINDOW *window, int y, int x, int height, int width, int box, int border,
                  int border2);
// The title centred on row 0 in the title colour; nothing for no title.
void tvl_frame_title(WINDOW *window, const char *title);
// A box with buttons as most boxes draw it: the frame in the box colours,
// the separator above the button row, and the title.
void tvl_box_frame(WINDOW *window, int height, int width, const char *title);
// The separator above the button row, and the blank button row under it.
void tvl_button_rule_ex(WINDOW *window, int left, int right, int inside);
// --backtitle on the top line of the standard screen, ruled off below.
void tvl_show_backtitle();
// Blanks in the attribute, which stays set on the window.
void tvl_fill(WINDOW *window, int rows, int columns, int attribute);
// The whole standard screen in the screen colour.
void tvl_fill_screen();
// Before a box redraws itself: clean screen, back title, window gone.
void tvl_reset_screen(WINDOW *window);

// The screen size curses reports, or the fallback size when it reports 0.
int tvl_screen_lines();
int tvl_screen_columns();
// Where a box goes: --begin when given, else centred leaving room for the
// shadow.
int tvl_center_row(int height);
int tvl_center_column(int width);
// A --begin coordinate for a box of box_size: as given, unless it lies past
// the screen's edge, where curses would draw out of its bounds; the box then
// ends at that edge. A negative one is left for the window check to refuse.
int tvl_begun_at(int begin, int screen_size, int box_size);
// --begin as the sizing counts it (0 when not given): a corner past the edge
// counts as 0, the box being brought back to fit there, and a negative one
// too (it is refused later); so the room after it never overflows.
int tvl_begin_within(int begin, int screen_size);
int tvl_begin_row();
int tvl_begin_column();
// Centring on a screen of the given size, with or without a shadow.
int tvl_centered_row(int screen_lines, bool shadow, int height);
int tvl_centered_column(int screen_columns, bool shadow, int width);
// --size-err: fatal when the box is larger than the screen; shadows are
// switched off for the run when the shadow would not fit.
void tvl_check_fit(int height, int width);
// Whether a box of this size leaves room for its shadow on the screen.
bool tvl_shadow_fits(int screen_lines, int screen_columns, int height, int width);

// Swallows the burst of resize keys that follows the first one.
void tvl_after_resize(WINDOW *window);
// The window's current attribute, 0 for none.
int tvl_window_attr(WINDOW *window);
// Redraws a registered window completely, cursor where the window has it.
void tvl_touch_refresh(WINDOW *window);
// Puts the parent's cursor where the sub-window's cursor is.
void tvl_cursor_to_sub(WINDOW *parent, WINDOW *subwindow);

// Column of row 0 where a title of title_width columns starts.
int tvl_title_column(int window_width, int title_width);
