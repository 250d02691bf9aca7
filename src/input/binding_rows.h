// SPDX-License-Identifier: GPL-2.0-only
// The pieces every box's binding table is made of: row makers, the shared
// groups of rows, and the tables two box families share. A box family builds
// its own table from these in its entry file. Within a table the first row
// for a key wins.
#pragma once

#include <array>
#include <cstddef>

#include "input/bindings.h"

namespace tvl_rows {

constexpr tvl_binding chr(int character, int action) { return {0, character, action}; }
constexpr tvl_binding ctl(char letter, int action) { return {0, letter & 31, action}; }
constexpr tvl_binding fkey(int key, int action) { return {1, key, action}; }
// A click on the scroll region that stands for this key. The build list's
// second list (list 1) has region codes of its own.
constexpr tvl_binding mouse(int key, int action, int list = 0) {
    return {1, TVL_MOUSE_BASE + list * 511 + key, action};
}

constexpr int blank = ' ';
constexpr int rubout = 127;

template <std::size_t N>
using rows = std::array<tvl_binding, N>;

template <std::size_t N>
constexpr auto rows_of(const tvl_binding (&list)[N]) {
    return std::to_array(list);
}

// The parts one after another, then the end row.
template <std::size_t... N>
constexpr auto table(const rows<N> &...parts) {
    std::array<tvl_binding, (N + ... + 0) + 1> out{};
    std::size_t at = 0;
    auto append = [&](const auto &part) {
        for (const tvl_binding &row : part) out[at++] = row;
    };
    (append(parts), ...);
    out[at] = TVL_BINDINGS_END;
    return out;
}

template <std::size_t N>
constexpr rows<N - 1> without_last(const rows<N> &part) {
    rows<N - 1> out{};
    for (std::size_t i = 0; i + 1 < N; ++i) out[i] = part[i];
    return out;
}

constexpr auto help_group = rows_of({
    ctl('E', TVLK_HELPFILE), fkey(KEY_F(1), TVLK_HELPFILE), fkey(KEY_HELP, TVLK_HELPFILE),
});
constexpr auto enter_group = rows_of({
    ctl('J', TVLK_ENTER), ctl('M', TVLK_ENTER), fkey(KEY_ENTER, TVLK_ENTER),
});
constexpr auto leave_group = rows_of({
    ctl('D', TVLK_LEAVE),
});
constexpr auto edit_group = rows_of({
    fkey(KEY_HOME, TVLK_BEGIN),
    ctl('U', TVLK_DELETE_ALL),
    ctl('H', TVLK_DELETE_LEFT),
    fkey(KEY_BACKSPACE, TVLK_DELETE_LEFT),
    chr(rubout, TVLK_DELETE_RIGHT),
    fkey(KEY_DC, TVLK_DELETE_RIGHT),
    fkey(KEY_END, TVLK_FINAL),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
});
// The time and range boxes put delete-right ahead of the shared groups.
constexpr auto delete_right_first = rows_of({
    fkey(KEY_DC, TVLK_DELETE_RIGHT),
});

// Pause, progress and program boxes: the buttons only.
constexpr auto pause_own = rows_of({
    chr(blank, TVLK_ENTER),
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
});

// Tree view, checklist and radio list.
constexpr auto treeview_own = rows_of({
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_ITEM_FIRST),
    fkey(KEY_END, TVLK_ITEM_LAST),
    fkey(KEY_LL, TVLK_ITEM_LAST),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

}  // namespace tvl_rows

// Tables of more than one family: one object each, so every family that
// lists them lists the same table.
inline constexpr auto tvl_pause_keys =
    tvl_rows::table(tvl_rows::help_group, tvl_rows::enter_group, tvl_rows::leave_group, tvl_rows::pause_own);
inline constexpr auto tvl_list_keys =
    tvl_rows::table(tvl_rows::help_group, tvl_rows::enter_group, tvl_rows::leave_group, tvl_rows::treeview_own);
// A lone input field: the menu's rename field and the text box's search.
inline constexpr auto tvl_field_keys =
    tvl_rows::table(tvl_rows::edit_group, tvl_rows::help_group, tvl_rows::enter_group, tvl_rows::leave_group);
