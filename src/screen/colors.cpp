// SPDX-License-Identifier: GPL-2.0-only
#include "screen/colors.h"

#include <curses.h>

#include "base/settings.h"

namespace {

// Holds the look of every named screen element and turns it into curses attributes. Until
// tvl_color_setup runs, and for good on a terminal without colours, drawings get the monochrome
// attributes written in the table. With colours, setup walks the table once, asks tvl_color_pair
// for a pair for each entry and adds the video bits. The pairs are shared through next_pair, which
// counts the numbers already handed out.
constexpr int normal = static_cast<int>(A_NORMAL);
constexpr int reverse = static_cast<int>(A_REVERSE);
constexpr int bold = static_cast<int>(A_BOLD);
constexpr int dim = static_cast<int>(A_DIM);
constexpr int underline = static_cast<int>(A_UNDERLINE);

// These are colour numbers, not attribute bits: they take effect only through a pair and must not
// be ORed into an attribute as the video bits above are.
constexpr int BLACK = COLOR_BLACK;
constexpr int RED = COLOR_RED;
constexpr int GREEN = COLOR_GREEN;
constexpr int YELLOW = COLOR_YELLOW;
constexpr int BLUE = COLOR_BLUE;
constexpr int CYAN = COLOR_CYAN;
constexpr int WHITE = COLOR_WHITE;

// Pair numbers fit the eight colour-pair bits of a narrow curses attribute.
constexpr int attribute_pair_limit = 256;

// The next pair number to hand out; pair 0 is the terminal's own.
int next_pair = 1;

}  // namespace

// The attribute column starts as the monochrome look, which stays in use when
// the terminal has no colours.
tvl_color_entry tvl_color_table[TVL_COLOR_COUNT] = {
    {normal, CYAN, BLUE, 1, 0, 0, "screen_color", "Screen color"},
    {normal, BLACK, BLACK, 1, 0, 0, "shadow_color", "Shadow color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "tavlet_color", "Tavlet box color"},
    {reverse, BLUE, WHITE, 1, 0, 0, "title_color", "Tavlet box title color"},
    {reverse, WHITE, WHITE, 1, 0, 0, "border_color", "Tavlet box border color"},
    {bold, WHITE, BLUE, 1, 0, 0, "button_active_color", "Active button color"},
    {dim, BLACK, WHITE, 0, 0, 0, "button_inactive_color", "Inactive button color"},
    {underline, WHITE, BLUE, 1, 0, 0, "button_key_active_color", "Active button key color"},
    {underline, RED, WHITE, 0, 0, 0, "button_key_inactive_color", "Inactive button key color"},
    {normal, YELLOW, BLUE, 1, 0, 0, "button_label_active_color", "Active button label color"},
    {normal, BLACK, WHITE, 1, 0, 0, "button_label_inactive_color", "Inactive button label color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "inputbox_color", "Input box color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "inputbox_border_color", "Input box border color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "searchbox_color", "Search box color"},
    {reverse, BLUE, WHITE, 1, 0, 0, "searchbox_title_color", "Search box title color"},
    {reverse, WHITE, WHITE, 1, 0, 0, "searchbox_border_color", "Search box border color"},
    {reverse, BLUE, WHITE, 1, 0, 0, "position_indicator_color", "File position indicator color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "menubox_color", "Menu box color"},
    {reverse, WHITE, WHITE, 1, 0, 0, "menubox_border_color", "Menu box border color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "item_color", "Item color"},
    {normal, WHITE, BLUE, 1, 0, 0, "item_selected_color", "Selected item color"},
    {reverse, BLUE, WHITE, 1, 0, 0, "tag_color", "Tag color"},
    {reverse, YELLOW, BLUE, 1, 0, 0, "tag_selected_color", "Selected tag color"},
    {normal, RED, WHITE, 0, 0, 0, "tag_key_color", "Tag key color"},
    {bold, RED, BLUE, 1, 0, 0, "tag_key_selected_color", "Selected tag key color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "check_color", "Check box color"},
    {reverse, WHITE, BLUE, 1, 0, 0, "check_selected_color", "Selected check box color"},
    {reverse, GREEN, WHITE, 1, 0, 0, "uarrow_color", "Up arrow color"},
    {reverse, GREEN, WHITE, 1, 0, 0, "darrow_color", "Down arrow color"},
    {normal, WHITE, BLACK, 0, 0, 0, "itemhelp_color", "Item help-text color"},
    {bold, WHITE, BLUE, 1, 0, 0, "form_active_text_color", "Active form text color"},
    {reverse, WHITE, CYAN, 1, 0, 0, "form_text_color", "Form text color"},
    {normal, CYAN, WHITE, 1, 0, 0, "form_item_readonly_color", "Readonly form item color"},
    {reverse, BLUE, WHITE, 1, 0, 0, "gauge_color", "Tavlet box gauge color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "border2_color", "Tavlet box border2 color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "inputbox_border2_color", "Input box border2 color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "searchbox_border2_color", "Search box border2 color"},
    {reverse, BLACK, WHITE, 0, 0, 0, "menubox_border2_color", "Menu box border2 color"},
};

int tvl_color_entries() { return TVL_COLOR_COUNT; }

// Looks for an existing pair first, so the table needs far fewer pairs than entries:
// button_inactive_color, black on white, gets pair 3 again, made earlier for tavlet_color. Colours
// must have been started, as the pairs are read back from curses itself.
int tvl_color_pair(int foreground, int background) {
    for (int pair = 1; pair < next_pair; ++pair) {
        short fg = 0;
        short bg = 0;
        if (pair_content(static_cast<short>(pair), &fg, &bg) == OK && fg == foreground &&
            bg == background)
            return static_cast<int>(COLOR_PAIR(pair));
    }
    // A result of 0 selects the terminal's own pair, so an entry that gets none still shows its
    // bold, underline or reverse bits.
    if (next_pair + 1 >= COLOR_PAIRS || next_pair >= attribute_pair_limit) return 0;
    if (init_pair(static_cast<short>(next_pair), static_cast<short>(foreground),
                  static_cast<short>(background)) != OK)
        return 0;
    // The number is used up only here, after init_pair succeeded; a failed attempt leaves it for
    // the next call.
    return static_cast<int>(COLOR_PAIR(next_pair++));
}

// Curses must already be initialised, because has_colors asks about the current terminal. Changes
// to an entry's colours or flags reach the screen only through this function, since tvl_attr reads
// the finished attribute.
void tvl_color_setup() {
    if (!has_colors()) {
        tavlet_state.use_colors = false;
        tavlet_state.use_shadow = false;
        return;
    }
    start_color();
    // Must follow start_color and precede the loop: it is what lets init_pair accept -1 as the
    // terminal's default colour.
    use_default_colors();
    // start_color resets the terminal's pairs, so numbering starts afresh.
    next_pair = 1;
    for (auto &entry : tvl_color_table) {
        // Starts from the pair alone, so the monochrome value is replaced and not merged:
        // title_color begins as reverse and ends as blue on white plus bold, because its reverse
        // flag is 0.
        int attribute = tvl_color_pair(entry.foreground, entry.background);
        if (entry.highlight) attribute |= bold;
        if (entry.underline) attribute |= underline;
        if (entry.reverse) attribute |= reverse;
        entry.attribute = attribute;
    }
}
