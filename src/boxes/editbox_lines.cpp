// SPDX-License-Identifier: GPL-2.0-only
// The edit box's line list: splitting a file's text into lines, growing the
// list, splitting and joining lines, the vertical scroll, and the cursor
// offset for a screen column.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/exit.h"
#include "base/memory.h"
#include "base/strings.h"
#include "boxes/editbox.h"
#include "screen/text.h"

namespace {

// Grown lists keep a few spare entries, so typing Enter again and again
// does not reallocate every time.
constexpr int grow_mask = 31;
// For 40 needed entries, 40 | 31 is 63 and the spare makes it 66.
constexpr int grow_spare = 3;

// The two texts one after the other, in a new heap string.
char *concatenated(const char *first, size_t first_length, const char *second, size_t second_length) {
    auto *joined = tvl_malloc(first_length + second_length + 1, "tvl_editbox");
    memcpy(joined, first, first_length);
    memcpy(joined + first_length, second, second_length);
    joined[first_length + second_length] = '\0';
    return joined;
}

}  // namespace

// A list that is already large enough is left untouched. Otherwise the array may move, so a caller
// must read *list again afterwards.
void tvl_lines_grow(char ***list, int *size, int needed) {
    if (*size >= needed) return;
    // Setting the low five bits adds at most 31, so with this check in front the sum below cannot
    // overflow an int.
    if (needed > INT_MAX - grow_mask - grow_spare) tvl_fatal("File too large");
    const int grown = (needed | grow_mask) + grow_spare;
    if (static_cast<size_t>(grown) > SIZE_MAX / sizeof(char *)) tvl_fatal("File too large");
    auto *lines = static_cast<char **>(realloc(*list, static_cast<size_t>(grown) * sizeof(char *)));
    if (lines == nullptr) tvl_fatal("File too large");
    // A null list has no entries to keep, so nulling starts at 0 whatever *size holds.
    const int old = *list == nullptr ? 0 : *size;
    // realloc leaves the added memory unset, while counting and freeing both rely on a null entry
    // to stop.
    for (int i = old; i < grown; ++i) lines[i] = nullptr;
    *list = lines;
    *size = grown;
}

int tvl_lines_split_text(char *buffer, size_t length, char ***list, int *size) {
    // The length test keeps an empty buffer from being read at index -1. The 3 bytes "a\nb" become
    // "a\nb\n", and the terminator then lands at index 4, the second extra byte.
    if (length > 0 && buffer[length - 1] != '\n') buffer[length++] = '\n';
    buffer[length] = '\0';

    size_t newlines = 0;
    for (size_t i = 0; i < length; ++i) newlines += buffer[i] == '\n' ? 1 : 0;
    // The further 1 leaves room for the null entry, so count + 1 stays within the limit that
    // tvl_lines_grow checks.
    if (newlines > static_cast<size_t>(INT_MAX - grow_mask - grow_spare - 1)) tvl_fatal("File too large");
    const int count = newlines == 0 ? 1 : static_cast<int>(newlines);

    *list = nullptr;
    *size = 0;
    tvl_lines_grow(list, size, count + 1);
    // After the newline added above, this happens only for a text of length 0.
    if (newlines == 0) {
        (*list)[0] = tvl_strclone("");
        return 1;
    }
    // A line may hold NUL bytes; like every text of the program it ends at
    // the first one.
    size_t start = 0;
    int row = 0;
    for (size_t i = 0; i < length; ++i) {
        if (buffer[i] != '\n') continue;
        // The terminator must be in place before the copy, which would otherwise run on into the
        // following lines. Two newlines in a row give an empty line.
        buffer[i] = '\0';
        (*list)[row++] = tvl_strclone(buffer + start);
        start = i + 1;
    }
    (*list)[row] = nullptr;
    return row;
}

// Stops at the first null entry, so the list must be packed, with no line stored behind a gap.
void tvl_lines_free(char **list) {
    if (list == nullptr) return;
    for (char **line = list; *line != nullptr; ++line) free(*line);
    free(list);
}

int tvl_lines_count(char *const *list) {
    int count = 0;
    while (list[count] != nullptr) ++count;
    return count;
}

bool tvl_lines_scroll(int page, int count, int *base_row, int *cur_row, int target, bool *refused) {
    bool moved = false;
    bool stuck = false;
    if (target < *base_row) {
        // The target becomes the top line of the view.
        if (target >= 0) {
            *cur_row = *base_row = target;
            moved = true;
        } else if (*base_row != 0 || *cur_row != 0) {
            *cur_row = *base_row = 0;
            moved = true;
        } else {
            stuck = true;
        }
    } else if (target >= count) {
        // This aims at the last line, and the adjustment below pulls the view back: with 100 lines
        // and a page of 10, the base goes from 99 to 90 while the current line stays 99.
        if (*cur_row < count - 1) {
            *cur_row = *base_row = count - 1;
            moved = true;
        } else {
            stuck = true;
        }
    } else {
        *cur_row = target;
        // A target below the view becomes its top line: with page 10, base 0 and target 10, the
        // base becomes 10, or 5 if there are only 15 lines.
        if (target >= *base_row + page) {
            *base_row = target;
            moved = true;
        }
    }
    // The view ends on the last line rather than past it.
    const int before = *base_row;
    if (count <= page)
        *base_row = 0;
    else if (*base_row + page >= count)
        *base_row = count - page;
    moved = moved || *base_row != before;
    if (refused != nullptr) *refused = stuck;
    return moved;
}

int tvl_lines_col_offset(const char *line, int column) {
    const int length = tvl_char_count(line);
    const int *columns = tvl_column_offsets(line);
    const int *starts = tvl_char_offsets(line);
    for (int k = 0; k < length; ++k)
        if (columns[k] <= column && column < columns[k + 1]) return starts[k];
    return column == columns[length] ? starts[length] : 0;
}

int tvl_lines_split_at(char ***list, int *size, int count, int row, int at) {
    // Room for the old lines, the new one and the null entry. This comes before *list is read
    // because growing can move the array.
    tvl_lines_grow(list, size, count + 2);
    char **lines = *list;
    char *line = lines[row];
    const size_t length = strlen(line);
    const size_t cut = at < 0 ? 0 : (static_cast<size_t>(at) > length ? length : static_cast<size_t>(at));
    // The tail is copied before the line is cut, since the cut overwrites its first byte.
    char *rest = tvl_strclone(line + cut);
    line[cut] = '\0';
    // Moves the lines after this one and the null entry: with 3 lines and row 1, entries 2 and 3
    // go to 3 and 4.
    memmove(lines + row + 2, lines + row + 1, static_cast<size_t>(count - row) * sizeof(char *));
    lines[row + 1] = rest;
    return count + 1;
}

bool tvl_lines_join(char **list, int count, int row, int max_len, int *joined_at) {
    if (row <= 0 || row >= count) return false;
    const size_t before = strlen(list[row - 1]);
    const size_t after = strlen(list[row]);
    // Lengths are counted in bytes, and a joined line of exactly max_len is accepted.
    if (before + after > static_cast<size_t>(max_len)) return false;
    char *joined = concatenated(list[row - 1], before, list[row], after);
    free(list[row - 1]);
    free(list[row]);
    list[row - 1] = joined;
    // The rest moves up, the null entry too.
    memmove(list + row, list + row + 1, static_cast<size_t>(count - row) * sizeof(char *));
    *joined_at = static_cast<int>(before);
    // The count is not passed back, so on true the caller has one line fewer to reckon with.
    return true;
}
