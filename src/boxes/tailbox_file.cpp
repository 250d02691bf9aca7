#include "boxes/tailbox_file.h"

#include <algorithm>
#include <cstdint>

#include "front/settings.h"
#include "screen/exit.h"

namespace {

constexpr const char *seek_failed = "Error moving file pointer in last_lines().";

int tab_length() { return tavlet_state.tab_len > 0 ? tavlet_state.tab_len : 8; }

void seek_to(FILE *stream, off_t position) {
    if (fseeko(stream, position, SEEK_SET) == -1) tvl_fatal("%s", seek_failed);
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
        seek_to(stream, start);
        const size_t got = fread(block, 1, wanted, stream);
        if (ferror(stream)) tvl_fatal("Error reading file in last_lines().");
        if (got == 0) {
            start = 0;
            offset = 0;
            break;
        }
        if (last_block) ends_with_newline = block[got - 1] == '\n';
        // The offset found in the later block counts from this block's start now.
        offset += static_cast<off_t>(wanted);
        // Every byte counts, the block's first one too: a newline there
        // belongs to no other block.
        for (size_t i = got; i-- > 0;) {
            if (block[i] != '\n') continue;
            if (count >= target) {
                ++count;
                break;
            }
            offset = static_cast<off_t>(i + 1);
            ++count;
        }
        if (count > target) break;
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

const char *get_line(tvl_tail_obj *obj) {
    FILE *stream = obj->callback.data_in;
    const int tab = tab_length();
    const int left = obj->left_column;
    int index = -left;
    for (;;) {
        const int c = getc(stream);
        if (c == EOF) {
            if (!feof(stream)) tvl_fatal("Error moving file pointer in get_line().");
            break;
        }
        if (c == '\n') break;
        if (c == '\t' && tavlet_vars.tab_correct) {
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
    return obj->line_buf;
}
