// SPDX-License-Identifier: GPL-2.0-only
#include "screen/scroll.h"

#include <algorithm>
#include <cstring>

#include "base/settings.h"
#include "screen/colors.h"
#include "screen/mouse_regions.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Column and attribute of one arrow, or of the frame piece in its place.
void draw_arrow(WINDOW *window, int row, int x, bool shown, chtype arrow, const char *sign,
                tvl_color_index arrow_color, int frame_attr) {
    // The arrow and its three-character sign take four columns, the same four the frame piece
    // covers when the arrow goes away. The window is left with the attribute used here, so the
    // caller has to restore its own.
    wmove(window, row, x);
    if (shown) {
        int attr = tvl_attr(arrow_color);
        if (PAIR_NUMBER(attr) != PAIR_NUMBER(frame_attr)) attr = tvl_color_blend(attr, frame_attr);
        wattrset(window, attr);
        tvl_put_line(window, arrow);
        waddstr(window, sign);
    } else {
        wattrset(window, frame_attr);
        for (int i = 0; i < 4; ++i) tvl_put_line(window, ACS_HLINE);
    }
}

// A box window drawn directly on the standard screen.
bool on_standard_screen(WINDOW *window) { return tvl_subwindow_parent(window) == nullptr; }

}  // namespace

// Takes the foreground colour of one attribute and the background of the other, keeping the first
// one's bold and other non-colour bits. When either pair cannot be read, the first attribute comes
// back unchanged.
int tvl_color_blend(int foreground_attr, int background_attr) {
    short fg, bg, unused, back;
    if (pair_content(static_cast<short>(PAIR_NUMBER(foreground_attr)), &fg, &unused) == ERR ||
        pair_content(static_cast<short>(PAIR_NUMBER(background_attr)), &unused, &back) == ERR)
        return foreground_attr;
    (void)bg;
    return (foreground_attr & ~A_COLOR) | tvl_color_pair(fg, back);
}

// Centres the help line in brackets on the window's last row, or leaves it out when it does not
// fit. In a decorated window 60 columns wide the room is 51, so a text of 20 has its bracket at 4
// + (51 - 22) / 2 = 18. The cursor is put back afterwards.
void tvl_hline_show(WINDOW *window, bool decorated) {
    const char *text = tavlet_vars.help_line;
    if (window == nullptr || text == nullptr || *text == '\0' || getmaxy(window) < 2) return;
    int room = getmaxx(window) - 2 - (decorated ? 7 : 0);
    int width = tvl_visible_columns(text);
    if (room <= width + 2) return;
    int y, x;
    getyx(window, y, x);
    wmove(window, getmaxy(window) - 1, (decorated ? 4 : 0) + (room - width - 2) / 2);
    waddch(window, '[');
    int attr = tvl_window_attr(window);
    tvl_text_put(window, text, tvl_text_columns(text), &attr);
    waddch(window, ']');
    wmove(window, y, x);
}

void tvl_scroll_arrows_ex(WINDOW *window, bool up, bool down, int x, int top, int bottom,
                          int top_attr, int bottom_attr) {
    int saved_attr = tvl_window_attr(window);
    int y, cx;
    getyx(window, y, cx);
    const char *title = tavlet_vars.title;
    // On the standard screen the top arrow would share its row with the title, so it is skipped
    // where it comes too close: with 80 columns and a title of 20, from x = 26 on.
    bool under_title = on_standard_screen(window) && title != nullptr && top <= 0 &&
                       x + 5 > (getmaxx(window) - tvl_visible_columns(title)) / 2;
    if (!under_title) draw_arrow(window, top, x, up, ACS_UARROW, "(-)", TVL_UARROW, top_attr);
    // The region spans the four arrow columns and one more on either side. It is made even when no
    // arrow is shown, so clicks there still give the page key's code.
    tvl_mouse_mkregion(top, x - 1, 1, 6, KEY_PPAGE);
    draw_arrow(window, bottom, x, down, ACS_DARROW, "(+)", TVL_DARROW, bottom_attr);
    tvl_mouse_mkregion(bottom, x - 1, 1, 6, KEY_NPAGE);
    // The cursor goes back before the refresh, which also places the terminal's cursor.
    wmove(window, y, cx);
    wrefresh(window);
    wattrset(window, saved_attr);
}

void tvl_scroll_arrows(WINDOW *window, bool up, bool down, int x, int top, int bottom) {
    tvl_hline_show(window, true);
    tvl_scroll_arrows_ex(window, up, down, x, top, bottom, tvl_attr(TVL_MENUBOX_BORDER2), tvl_attr(TVL_MENUBOX_BORDER));
}

// For a track of 10 with items 20 to 30 of 100 shown, the exact length is 10 * 11 / 101, about
// 1.09, the end is 3 and the start 1. The length 1 is less than 3 - 1, so the start moves to 2 and
// the thumb covers one row.
tvl_thumb tvl_scroll_thumb(int track, int this_item, int next, int total) {
    if (total <= 0 || track <= 0) return {false, 0, 0};
    int shown_from = std::max(this_item, 0);
    double exact = static_cast<double>(track) * (next - shown_from + 1) / (total + 1);
    int length = std::max(static_cast<int>(exact), 1);
    // A thumb as long as the track means there is nothing to scroll.
    if (length >= track) return {false, 0, 0};
    int end = static_cast<int>(static_cast<double>(next) * track / total + 0.5);
    int start = track * shown_from / (total + 1);
    // Rounding can put the end on or above the start: track 5 with items 41 to 42 of 100 gives 2
    // for both, so the start becomes 1 to keep one row.
    if (start > 0 && end <= start)
        start = end - 1;
    else if (length < end - start && exact > 1)
        ++start;
    return {true, start, std::max(std::min(track, end) - start, 0)};
}

void tvl_scroll_indicator(WINDOW *window, int first, int this_item, int next, int total, int left,
                          int right, int top, int bottom, int top_attr, int bottom_attr) {
    int saved_attr = tvl_window_attr(window);
    int y, x;
    getyx(window, y, x);
    tvl_hline_show(window, true);
    if (first != 0 || next < total || tavlet_state.use_scrollbar) {
        // Counted wide: a text box over a large file passes big positions.
        int percent = total == 0 ? 100 : static_cast<int>(std::clamp(100LL * next / total, 0LL, 100LL));
        char text[8];
        int length = snprintf(text, sizeof text, "%d%%", percent);
        wattrset(window, tvl_attr(TVL_POSITION_INDICATOR));
        mvwaddstr(window, bottom, right - 7, text);
        wattrset(window, tvl_attr(TVL_BORDER));
        // Fills the four columns "100%" would need, so a shorter number leaves no old digits
        // behind.
        for (int i = length; i < 4; ++i) tvl_put_line(window, ACS_HLINE);

        if (tavlet_state.use_scrollbar) {
            int track = bottom - top - 1;
            tvl_thumb thumb = tvl_scroll_thumb(track, this_item, next, total);
            if (thumb.shown) {
                // The track is the window's own colour reversed; nothing of
                // the percentage's attribute may mix into the bar's cells.
                const int own = saved_attr;
                wattrset(window, A_NORMAL);
                for (int i = 0; i < track; ++i)
                    if (wmove(window, top + 1 + i, right) != ERR)
                        tvl_put_line(window, ACS_VLINE | own | A_REVERSE);
                // Drawn over the finished track, so it has to come second.
                for (int i = 0; i < thumb.length; ++i)
                    if (wmove(window, top + 1 + thumb.start + i, right) != ERR)
                        tvl_put_line(window, ACS_BLOCK | tvl_attr(TVL_POSITION_INDICATOR) | A_REVERSE);
            }
        }
    }
    // Comes after the percentage and the bar because the refresh inside it shows them too. It
    // restores the attribute it found on entry, which is no longer the caller's, hence the reset
    // below.
    tvl_scroll_arrows_ex(window, first != 0, next < total, left + 5, top, bottom, top_attr, bottom_attr);
    wattrset(window, saved_attr);
    wmove(window, y, x);
}
