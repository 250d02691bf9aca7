// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/tailbox_file.h"

#include <algorithm>
#include <cstring>
#include <cstdint>

#include "base/exit.h"
#include "base/settings.h"
#include "screen/text.h"

namespace {

constexpr const char *seek_failed = "Error moving file pointer in last_lines().";

void seek_to(FILE *stream, off_t position) {
    if (fseeko(stream, position, SEEK_SET) == -1) tvl_fatal("%s", seek_failed);
}

size_t read_at(FILE *stream, off_t position, char *block, size_t wanted) {
    seek_to(stream, position);
    const size_t got = fread(block, 1, wanted, stream);
    if (ferror(stream)) tvl_fatal("Error reading file in last_lines().");
    return got;
}

// Counts a block's newlines from its end, the view's start (`*offset`,
// from the block's start) following them up to the `target`-th. True once
// a newline before that one is seen: the view's start is then found.
bool count_newlines(const char *block, size_t got, int64_t target, int64_t *count, off_t *offset) {
    // Every byte counts, the block's first one too: a newline there
    // belongs to no other block.
    for (size_t i = got; i-- > 0;) {
        if (block[i] != '\n') continue;
        if (*count >= target) {
            ++*count;
            return true;
        }
        *offset = static_cast<off_t>(i + 1);
        ++*count;
    }
    return false;
}

}  // namespace

off_t last_lines(FILE *stream, int n) {
    if (fseeko(stream, 0, SEEK_END) == -1) tvl_fatal("%s", seek_failed);
    const off_t size = ftello(stream);
    if (size < 0) tvl_fatal("%s", seek_failed);
    if (size == 0) return 0;

    // The view starts after the (n + 1)-th newline from the end; the scan
    // commits to it once a newline before that one is seen.
    const int64_t target = static_cast<int64_t>(n) + 1;
    char block[tvl_tail_block_size + 1];
    off_t start = size;  // where the block being scanned starts
    off_t offset = 0;    // the view's start, relative to `start`
    int64_t count = 0;
    bool ends_with_newline = false;
    for (;;) {
        const size_t wanted = start >= tvl_tail_block_size ? tvl_tail_block_size : static_cast<size_t>(start);
        const bool last_block = start == size;
        start -= static_cast<off_t>(wanted);
        const size_t got = read_at(stream, start, block, wanted);
        if (got == 0) {
            start = 0;
            offset = 0;
            break;
        }
        if (last_block) ends_with_newline = block[got - 1] == '\n';
        // The offset found in the later block counts from this block's start now.
        offset += static_cast<off_t>(wanted);
        if (count_newlines(block, got, target, &count, &offset)) break;
        if (start == 0) {
            // Fewer lines than asked for: all of them, unless a line being
            // written at the end would then fall below the area.
            if (count < target || ends_with_newline) offset = 0;
            break;
        }
    }
    seek_to(stream, start + offset);
    return size;
}

// In a UTF-8 locale the view's left columns are dropped after the line is
// read, by whole characters; a wide character that the edge would cut is
// dropped with them.
void drop_left_columns(char *line, int left) {
    const int *columns = tvl_column_offsets(line);
    const int *starts = tvl_char_offsets(line);
    const int count = tvl_char_count(line);
    int first = 0;
    while (first < count && columns[first] < left) ++first;
    const int start = starts[first];
    memmove(line, line + start, strlen(line + start) + 1);
}

// --tab-correct in a UTF-8 locale: each tab becomes the blanks up to the
// next tab stop, counted in display columns.
void expand_tabs(char *line, int tab) {
    char expanded[tvl_tail_max_line + 1];
    int out = 0, column = 0;
    for (const char *at = line; *at != '\0' && out < tvl_tail_max_line;) {
        if (*at == '\t') {
            for (const int stop = (column / tab + 1) * tab; column < stop && out < tvl_tail_max_line; ++column)
                expanded[out++] = ' ';
            ++at;
            continue;
        }
        const tvl_char ch = tvl_char_at(at, column);
        if (out + ch.bytes > tvl_tail_max_line) break;
        memcpy(expanded + out, at, static_cast<size_t>(ch.bytes));
        out += ch.bytes;
        column += ch.columns;
        at += ch.bytes;
    }
    expanded[out] = '\0';
    memcpy(line, expanded, static_cast<size_t>(out) + 1);
}

const char *get_line(tvl_tail_obj *obj) {
    FILE *stream = obj->callback.data_in;
    const int tab = tvl_tab_length();
    // In a UTF-8 locale the line is read as it is and then laid out by
    // characters.
    const bool by_characters = tvl_text_utf8() && (obj->left_column > 0 || tavlet_vars.tab_correct);
    const int left = by_characters ? 0 : obj->left_column;
    int index = -left;
    for (;;) {
        const int c = getc(stream);
        if (c == EOF) {
            if (!feof(stream)) tvl_fatal("Error moving file pointer in get_line().");
            break;
        }
        if (c == '\n') break;
        if (c == '\t' && tavlet_vars.tab_correct && !by_characters) {
            // Counted wide and cut at the line's end: a huge --tab-len would
            // overflow, and blanks past the end are not kept anyway.
            const int64_t column = static_cast<int64_t>(index) + left;
            const int stop = static_cast<int>(
                std::min<int64_t>((column / tab + 1) * tab - left, tvl_tail_max_line));
            for (; index < stop; ++index)
                if (index >= 0 && index < tvl_tail_max_line) obj->line_buf[index] = ' ';
        } else {
            if (index >= 0) obj->line_buf[index] = static_cast<char>(c);
            ++index;
        }
        // The rest of a longer line is read as the next line.
        if (index >= tvl_tail_max_line) break;
    }
    obj->line_buf[std::clamp(index, 0, tvl_tail_max_line)] = '\0';
    if (by_characters && tavlet_vars.tab_correct) expand_tabs(obj->line_buf, tab);
    if (by_characters && obj->left_column > 0) drop_left_columns(obj->line_buf, obj->left_column);
    return obj->line_buf;
}
