// SPDX-License-Identifier: GPL-2.0-only
#include "screen/shadows.h"

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/window_registry.h"

namespace {

tvl_area screen_area(WINDOW *window) {
    tvl_area area{};
    getbegyx(window, area.y, area.x);
    getmaxyx(window, area.height, area.width);
    return area;
}

// The window a shadow cell lands in: the newest box window (not the shadowed
// one, nor what the shadow falls on) that covers the cell or borders it from
// above or the left; else the standard screen.
WINDOW *shadow_target(tvl_cell cell, WINDOW *shadow_parent, WINDOW *window) {
    // The shadowed window is skipped because its extended area takes in part of its own shadow,
    // and the parent because cells over it belong to stdscr or another box.
    for (tvl_window_rec *rec = tavlet_state.windows; rec != nullptr; rec = rec->next) {
        if (rec->window == window || rec->window == shadow_parent) continue;
        if (tvl_in_extended_area(screen_area(rec->window), cell)) return rec->window;
    }
    return stdscr;
}

bool in_other_shadow(tvl_cell cell, WINDOW *window) {
    for (tvl_window_rec *rec = tavlet_state.windows; rec != nullptr; rec = rec->next) {
        // A window without a shadow parent casts no shadow, so it cannot keep a cell dark.
        if (rec->window == window || rec->shadow_parent == nullptr) continue;
        if (tvl_in_shadow(screen_area(rec->window), cell)) return true;
    }
    return false;
}

// Changes one cell's attribute, never its character; the alternate-character
// flag stays so line drawing survives under a shadow.
void repaint_cell(WINDOW *target, int y, int x, int attribute) {
    int saved_y, saved_x;
    getyx(target, saved_y, saved_x);
    // A cell that only borders the target lies outside it, so the move fails and nothing is
    // repainted: in a target 20 columns wide starting at column 10, screen column 30 becomes x =
    // 20, past the last column, 19.
    if (wmove(target, y, x) == OK) {
        chtype alternate = winch(target) & A_ALTCHARSET;
        // The colour bits are removed because wchgat takes the colour pair as a separate argument.
        attr_t video = (static_cast<attr_t>(attribute) & ~A_COLOR) | alternate;
        wchgat(target, 1, video, static_cast<short>(PAIR_NUMBER(attribute)), nullptr);
        wnoutrefresh(target);
    }
    wmove(target, saved_y, saved_x);
}

void paint_shadow(WINDOW *shadow_parent, WINDOW *window, bool erasing) {
    const tvl_area area = screen_area(window);
    const int count = tvl_shadow_cell_count(area);
    for (int i = 0; i < count; ++i) {
        const tvl_cell cell = tvl_shadow_cell(area, i);
        WINDOW *target = shadow_target(cell, shadow_parent, window);
        // Where two shadows overlap, the cell stays dark for the one that remains.
        if (erasing && in_other_shadow(cell, window)) continue;
        int top, left;
        getbegyx(target, top, left);
        const int y = cell.y - top;
        const int x = cell.x - left;
        if (y < 0 || x < 0) continue;
        // Erasing applies the target's current window attributes; what the cell had before the
        // shadow is not saved anywhere.
        repaint_cell(target, y, x, erasing ? getattrs(target) : tvl_attr(TVL_SHADOW));
    }
    wnoutrefresh(shadow_parent);
}

}  // namespace

int tvl_shadow_cell_count(const tvl_area &window) {
    if (window.height <= 0 || window.width <= 0) return 0;
    // The bottom row already includes the two corner cells, so the right strip has one row less
    // than the window: 5 rows by 20 columns give 20 + 2 * 4 = 28.
    return window.width + 2 * (window.height - 1);
}

tvl_cell tvl_shadow_cell(const tvl_area &window, int index) {
    if (index < window.width) return {window.y + window.height, window.x + 2 + index};
    const int strip = index - window.width;
    // Each strip row takes two indices, left then right. For a 5 by 20 window at 0,0, index 27
    // gives strip 7, hence row 4, column 21.
    return {window.y + 1 + strip / 2, window.x + window.width + strip % 2};
}

bool tvl_in_shadow(const tvl_area &window, tvl_cell cell) {
    const int bottom = window.y + window.height;
    const int right = window.x + window.width;
    const bool in_bottom_row = cell.y == bottom && cell.x >= window.x + 2 && cell.x <= right + 1;
    const bool in_right_strip =
        cell.y >= window.y + 1 && cell.y <= bottom && (cell.x == right || cell.x == right + 1);
    return in_bottom_row || in_right_strip;
}

bool tvl_in_extended_area(const tvl_area &window, tvl_cell cell) {
    return cell.y >= window.y && cell.y <= window.y + window.height && cell.x >= window.x &&
           cell.x <= window.x + window.width;
}

void tvl_draw_shadow(WINDOW *shadow_parent, WINDOW *window) {
    paint_shadow(shadow_parent, window, false);
}

void tvl_erase_shadow(WINDOW *shadow_parent, WINDOW *window) {
    // The cells are worked out from the window's present position and size, so erase before it is
    // moved, resized or deleted.
    paint_shadow(shadow_parent, window, true);
}
