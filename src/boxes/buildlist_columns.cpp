// SPDX-License-Identifier: GPL-2.0-only
// The build list's two columns: which items each holds and in what order,
// which item each shows first, and moving items from one to the other.
#include <algorithm>
#include <cstdlib>

#include "base/exit.h"
#include "base/memory.h"
#include "base/trace.h"
#include "boxes/buildlist.h"

namespace {

const char *column_name(int column) { return column == TVL_BUILD_RIGHT ? "right" : "left"; }

// The column lists hold pointers into the items array, never copies, so the distance from the
// array's start is the item's index. It holds only for pointers into that same array.
int index_of(const tvl_buildlist_layout &layout, const tvl_list_item *item) {
    return static_cast<int>(item - layout.items);
}

// Room for every item and the null that ends the list.
tvl_list_item **new_list(int item_no) {
    // An item is in one column at a time, so a list has at most item_no entries before its null.
    // Sized for that worst case, a list never has to grow when items move.
    auto **list = tvl_calloc<tvl_list_item *>(static_cast<size_t>(item_no) + 2, "tvl_buildlist");
    return list;
}

// The items' states alone decide what goes in, so any order of arrival the list had is lost. The
// state must be set before the refill.
void fill_in_item_order(tvl_buildlist_layout *layout, int column) {
    tvl_list_item **out = layout->column[column].column_items;
    for (int i = 0; i < layout->item_no; ++i)
        if (tvl_buildlist_column_of(*layout, i) == column) *out++ = &layout->items[i];
    *out = nullptr;
}

// The item must not be in the list yet: nothing here checks for a duplicate.
void append(tvl_list_item **list, tvl_list_item *item) {
    while (*list != nullptr) ++list;
    list[0] = item;
    list[1] = nullptr;
}

void remove(tvl_list_item **list, const tvl_list_item *item) {
    while (*list != nullptr && *list != item) ++list;
    // Each entry after the item moves down one place and the null moves with them. When the item
    // is not in the list, the search has stopped on the null and nothing changes.
    for (; *list != nullptr; ++list) list[0] = list[1];
}

// The column's first item, or item 0 when the column is empty.
int first_item(const tvl_buildlist_layout &layout, int column) {
    // The -1 of an empty column becomes 0, which keeps the top a plain item index. Item 0 is then
    // not in the column, and tvl_buildlist_first_shown reads that as position 0.
    return std::max(tvl_buildlist_item_at(layout, column, 0), 0);
}

}  // namespace

// items, their states and item_no must be set beforehand; the tops are left alone here and chosen
// by tvl_buildlist_place_tops.
void tvl_buildlist_columns_init(tvl_buildlist_layout *layout) {
    for (int column : {TVL_BUILD_LEFT, TVL_BUILD_RIGHT}) {
        layout->column[column].column_items = new_list(layout->item_no);
        fill_in_item_order(layout, column);
    }
}

void tvl_buildlist_columns_free(tvl_buildlist_layout *layout) {
    for (tvl_buildlist_column &column : layout->column) {
        free(column.column_items);
        column.column_items = nullptr;
    }
}

int tvl_buildlist_count(const tvl_buildlist_layout &layout, int column) {
    int count = 0;
    for (tvl_list_item **entry = layout.column[column].column_items; *entry != nullptr; ++entry) ++count;
    return count;
}

int tvl_buildlist_position(const tvl_buildlist_layout &layout, int column, int item) {
    const tvl_list_item *wanted = layout.items + item;
    tvl_list_item **list = layout.column[column].column_items;
    for (int at = 0; list[at] != nullptr; ++at)
        if (list[at] == wanted) return at;
    return -1;
}

// Walks up to the null instead of indexing, so callers may pass one step past either end, such as
// count - 1 of an empty column, and get -1.
int tvl_buildlist_item_at(const tvl_buildlist_layout &layout, int column, int position) {
    if (position < 0) return -1;
    tvl_list_item **list = layout.column[column].column_items;
    for (int at = 0; list[at] != nullptr; ++at)
        if (at == position) return index_of(layout, list[at]);
    return -1;
}

// top_index is an index into the items array, not a position in the column. In a column of items
// 1, 4 and 6 with top_index 4, the result is 1.
int tvl_buildlist_first_shown(const tvl_buildlist_layout &layout, int column) {
    return std::max(tvl_buildlist_position(layout, column, layout.column[column].top_index), 0);
}

tvl_buildlist_span tvl_buildlist_span_of(const tvl_buildlist_layout &layout, int column) {
    const int at_top = tvl_buildlist_position(layout, column, layout.column[column].top_index);
    const int last = tvl_buildlist_count(layout, column) - 1;
    // With 10 entries, 4 rows and the top at position 2, at_bot is min(6, 9) = 6, the first hidden
    // entry. With the top at 6 it is min(10, 9) = 9, which is itself on show.
    return {at_top, std::min(std::max(at_top, 0) + layout.use_height, last)};
}

void tvl_buildlist_set_top(tvl_buildlist_layout *layout, int column, int item) {
    if (layout->column[column].top_index == item) return;
    tvl_trace_msg("# set top of %s column to %d\n", column_name(column), item);
    layout->column[column].top_index = item;
}

void fix_top_item(tvl_buildlist_layout *layout, int item, int column) {
    const int p = tvl_buildlist_position(*layout, column, item);
    if (p < 0) return;
    const int t = tvl_buildlist_position(*layout, column, layout->column[column].top_index);
    const int rows = layout->use_height;
    int top = layout->column[column].top_index;
    // An entry that fits on the first page sends the column back to its start, even if it was
    // visible already. Otherwise the column moves only when it must: with 4 rows, top position 2
    // and p 6, the new top is position 3, showing 3 to 6. A top outside the column (t is -1) also
    // ends in that last case.
    if (p < rows)
        top = first_item(*layout, column);
    else if (p < t)
        top = item;
    else if (p - t >= rows)
        top = tvl_buildlist_item_at(*layout, column, p - rows + 1);
    tvl_trace_msg("# fix_top_item(cur_item %d, %s) ->top_item %d\n", item, column_name(column), top);
    tvl_buildlist_set_top(layout, column, top);
}

void tvl_buildlist_place_tops(tvl_buildlist_layout *layout, int current) {
    // Also catches a box without items, where current is 0 and there is no state to read.
    if (current < 0 || current >= layout->item_no) {
        tvl_buildlist_set_top(layout, TVL_BUILD_LEFT, first_item(*layout, TVL_BUILD_LEFT));
        tvl_buildlist_set_top(layout, TVL_BUILD_RIGHT, first_item(*layout, TVL_BUILD_RIGHT));
        return;
    }
    const int column = tvl_buildlist_column_of(*layout, current);
    const int rows = layout->use_height;
    int top = current;
    // Looks at the last `rows` item indexes up to current and takes the earliest in its column:
    // with 4 rows and current 9, items 6 to 8 are tried. In item order, positions lie no further
    // apart than indexes, so current stays on show.
    for (int i = std::max(current - std::min(rows, layout->item_no) + 1, 0); i < current; ++i) {
        if (tvl_buildlist_column_of(*layout, i) == column) {
            top = i;
            break;
        }
    }
    tvl_buildlist_set_top(layout, column, top);
    // A right column in the order of arrival can hold the items before the
    // current one further down: the rule above then misses it.
    const int p = tvl_buildlist_position(*layout, column, current);
    const int t = tvl_buildlist_position(*layout, column, top);
    // With 2 rows, a right column of items 5, 2, 8, 3 and current 3, the loop picks item 2.
    // Positions 1 and 3 are too far apart, so the top becomes item 8.
    if (p < t || p - t >= rows) fix_top_item(layout, current, column);
    // The other column is shown from its first entry.
    tvl_buildlist_set_top(layout, 1 - column, first_item(*layout, 1 - column));
}

int tvl_buildlist_nearest(const tvl_buildlist_layout &layout, int column, int current) {
    if (current >= 0 && current < layout.item_no && tvl_buildlist_column_of(layout, current) == column)
        return current;
    int back = -1, forward = -1;
    for (int i = std::min(current, layout.item_no - 1); i >= 0; --i) {
        if (tvl_buildlist_column_of(layout, i) == column) {
            back = i;
            break;
        }
    }
    for (int i = std::max(current, 0); i < layout.item_no; ++i) {
        if (tvl_buildlist_column_of(layout, i) == column) {
            forward = i;
            break;
        }
    }
    // The strict comparison gives ties to the earlier item: from 5, with 3 and 7 to choose from, 3
    // wins. With neither found, back is still -1.
    if (forward >= 0 && (back < 0 || forward - current < current - back)) return forward;
    return back;
}

int tvl_buildlist_move_item(tvl_buildlist_layout *layout, int x, bool reorder) {
    const int from = tvl_buildlist_column_of(*layout, x);
    const int to = 1 - from;
    const int p = tvl_buildlist_position(*layout, from, x);
    if (p < 0) return x;
    // The successor is looked up before the lists change, because afterwards x no longer has a
    // position in its old column.
    int next = x;
    if (p + 1 < tvl_buildlist_count(*layout, from))
        next = tvl_buildlist_item_at(*layout, from, p + 1);
    else if (p > 0)
        next = tvl_buildlist_item_at(*layout, from, p - 1);
    tvl_trace_msg("# cur_item %d, new_choice:%d\n", x, next);

    // The state is what assigns an item to a column, so it changes before the lists are refilled
    // from it.
    layout->items[x].state = to == TVL_BUILD_RIGHT ? 1 : 0;
    fill_in_item_order(layout, TVL_BUILD_LEFT);
    tvl_list_item **right = layout->column[TVL_BUILD_RIGHT].column_items;
    // With reorder the right list is edited in place, since a refill would put it back in item
    // order. The left list keeps item order either way.
    if (!reorder)
        fill_in_item_order(layout, TVL_BUILD_RIGHT);
    else if (to == TVL_BUILD_RIGHT)
        append(right, &layout->items[x]);
    else
        remove(right, &layout->items[x]);

    // A top that has left the column would make it jump to its first entry, so the next current
    // item takes over as top.
    if (layout->column[from].top_index == x) tvl_buildlist_set_top(layout, from, next);
    fix_top_item(layout, x, to);
    return next;
}

void tvl_buildlist_scroll_to(tvl_buildlist_layout *layout, int column, int now_at) {
    const tvl_buildlist_span span = tvl_buildlist_span_of(*layout, column);
    const int rows = layout->use_height;
    if (now_at >= 0 && now_at >= span.at_bot) {
        // Forward until the entry is on the last shown row.
        const int first = std::max(span.at_top, 0);
        tvl_trace_msg("# ...at_bot %d (now %d vs %d)\n", span.at_bot, now_at, first + rows);
        // At the end of the list at_bot is a visible row, so reaching it need not mean scrolling:
        // with 4 rows, first 6 and now_at 9, 9 < 10 leaves the top alone.
        if (now_at < first + rows) return;
        const int top = tvl_buildlist_item_at(*layout, column, now_at - rows + 1);
        tvl_buildlist_set_top(layout, column, top);
        tvl_trace_msg("# ...topITM %d\n", top);
        tvl_trace_msg("# ...at_top %d (diff %d)\n", now_at - rows + 1, rows - 1);
    } else if (now_at < span.at_top) {
        // Back until the entry is on the first row; an entry of the other
        // column takes the column back to its first entry.
        const int at_top = std::max(now_at, 0);
        const int top = tvl_buildlist_item_at(*layout, column, at_top);
        tvl_buildlist_set_top(layout, column, top);
        tvl_trace_msg("# ...at_top %d (now %d)\n", at_top, now_at);
        tvl_trace_msg("# ...topITM %d\n", top);
    }
}

int tvl_buildlist_reorder(tvl_buildlist_layout *layout, int current) {
    const int item_no = layout->item_no;
    // The entries point into the array about to be overwritten, so the new order is gathered in a
    // copy first.
    auto *copy = tvl_calloc<tvl_list_item>(static_cast<size_t>(item_no) + 1, "tvl_buildlist");
    int moved_to = current;
    int at = 0;
    for (int column : {TVL_BUILD_LEFT, TVL_BUILD_RIGHT}) {
        for (tvl_list_item **entry = layout->column[column].column_items; *entry != nullptr; ++entry) {
            // With items A, B, C, D where C and then A went right, the new order is B, D, C, A,
            // and a current index of 0 becomes 3.
            if (index_of(*layout, *entry) == current) moved_to = at;
            copy[at++] = **entry;
        }
    }
    // From here until the refills below, the list pointers still name the old slots, which may now
    // hold other items.
    std::copy(copy, copy + at, layout->items);
    free(copy);
    // The right column's items now stand in its order at the end.
    fill_in_item_order(layout, TVL_BUILD_LEFT);
    fill_in_item_order(layout, TVL_BUILD_RIGHT);
    return moved_to;
}
