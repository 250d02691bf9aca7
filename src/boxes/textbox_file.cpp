// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/textbox_file.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/trace.h"
#include "screen/text.h"

namespace {

char *xalloc(size_t size) { return tvl_malloc(size, "xalloc"); }

off_t file_position(const tvl_textbox_obj *obj) {
    const off_t position = lseek(obj->file_fd, 0, SEEK_CUR);
    if (position == -1) tvl_fatal("Cannot get file position");
    return position;
}

// Devices such as /dev/zero report position 0 whatever was read: a block
// never starts before the file.
off_t block_start(const tvl_textbox_obj *obj) {
    const off_t start = file_position(obj) - obj->block_bytes;
    return start > 0 ? start : 0;
}

void set_position(const tvl_textbox_obj *obj, off_t position) {
    const off_t reached = lseek(obj->file_fd, position, SEEK_SET);
    if (reached == -1) tvl_fatal("Cannot set file position to %lld", static_cast<long long>(position));
    if (reached != position)
        tvl_fatal("Cannot set file position to %lld (actual %lld)\n", static_cast<long long>(position),
                  static_cast<long long>(reached));
}

// A file that shrank since it was opened is shorter from now on; one that
// grew is shown as it was.
void learn_shrink(tvl_textbox_obj *obj) {
    struct stat status;
    if (fstat(obj->file_fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size < obj->file_size)
        obj->file_size = status.st_size;
}

// Reads the block at the file's position into the box's one buffer. It is
// kept as read, tabs and all: --tab-correct expands them as a line is read,
// so memory holds one block whatever the tab length.
void read_block(tvl_textbox_obj *obj) {
    if (obj->data == nullptr) obj->data = xalloc(tvl_text_block_size + 1);
    const ssize_t count = read(obj->file_fd, obj->data, tvl_text_block_size);
    if (count < 0) tvl_fatal("Error reading file");
    obj->block_bytes = count;
    // A short read may mean that the file shrank since it was opened.
    if (count < tvl_text_block_size) learn_shrink(obj);
    obj->data_len = count;
    obj->data[obj->data_len] = '\0';
}

// The column after a character at `column`, counted from the last newline.
// Lines are cut at tvl_text_max_line characters, so no tab needs to reach
// further: that bounds a block's expansion whatever the tab length.
long next_column(char c, long column, int tab) {
    if (c == '\n') return 0;
    if (c != '\t') return column + 1;
    const int64_t stop = static_cast<int64_t>(tab) * (column / tab) + tab;
    if (stop <= tvl_text_max_line) return static_cast<long>(stop);
    return column < tvl_text_max_line ? tvl_text_max_line : column + 1;
}

// The column of data[index], counted from the last newline before it, or
// from the block's start when there is none, as the tabs before it expand.
long column_at(const tvl_textbox_obj &obj, long index, int tab) {
    long start = index;
    while (start > 0 && obj.data[start - 1] != '\n') --start;
    long column = 0;
    for (long i = start; i < index; ++i) column = next_column(obj.data[i], column, tab);
    return column;
}

// Fetches the block before the current one, half a block back, and puts the
// cursor where the old block began. False at the file's start.
bool previous_block(tvl_textbox_obj *obj) {
    const off_t old_start = block_start(obj);
    if (old_start == 0) return false;

    if (old_start >= tvl_text_half_block) {
        const off_t expected = old_start - tvl_text_half_block;
        const off_t reached = lseek(obj->file_fd, -(tvl_text_half_block + obj->block_bytes), SEEK_CUR);
        if (reached == -1) tvl_fatal("Cannot get file position");
        if (reached != expected)
            tvl_trace_msg("# Lseek returned %lld, expected %lld\n", static_cast<long long>(reached),
                          static_cast<long long>(expected));
        read_block(obj);
        obj->cursor = tvl_text_half_block;
    } else {
        set_position(obj, 0);
        read_block(obj);
        obj->cursor = static_cast<long>(old_start);
    }
    // A file that shrank meanwhile holds less before the old start.
    if (obj->cursor > obj->data_len) obj->cursor = obj->data_len;
    return true;
}

// Makes sure there is a character before the cursor, fetching earlier
// blocks; false at the file's start. A file that shrank may leave an empty
// block behind, so one fetch is not always enough.
bool room_behind(tvl_textbox_obj *obj) {
    while (obj->cursor == 0)
        if (!previous_block(obj)) return false;
    return true;
}

// The last block, which starts a block's length before the end.
void read_last_block(tvl_textbox_obj *obj) {
    const off_t last = obj->file_size > tvl_text_block_size ? obj->file_size - tvl_text_block_size : 0;
    if (lseek(obj->file_fd, last, SEEK_SET) != last) tvl_fatal("Cannot seek to end of file");
    read_block(obj);
}

bool contains(const char *line, const char *pattern) { return strstr(line, pattern) != nullptr; }

// Where reading stands: the block in memory and the cursor in it.
struct reading_point {
    off_t position;
    long block_bytes;
    long cursor;
};

reading_point here(const tvl_textbox_obj *obj) { return {file_position(obj), obj->block_bytes, obj->cursor}; }

// Back to a reading point, reading its block again when another one has
// been read since.
void go_to(tvl_textbox_obj *obj, const reading_point &point) {
    if (file_position(obj) != point.position || obj->block_bytes != point.block_bytes) {
        set_position(obj, point.position > point.block_bytes ? point.position - point.block_bytes : 0);
        read_block(obj);
    }
    obj->cursor = point.cursor < obj->data_len ? point.cursor : obj->data_len;
    obj->at_end = false;
}

}  // namespace

void tvl_text_open(tvl_textbox_obj *obj, const char *file) {
    *obj = {};
    obj->at_begin = true;
    // A FIFO without a writer would block the open; it is refused below as
    // unseekable instead. Reads block again as usual.
    obj->file_fd = open(file, O_RDONLY | O_NONBLOCK);
    if (obj->file_fd == -1) tvl_fatal("Can't open input file %s", file);
    fcntl(obj->file_fd, F_SETFL, fcntl(obj->file_fd, F_GETFL) & ~O_NONBLOCK);
    // Pipes and other unseekable files are refused here.
    const off_t size = lseek(obj->file_fd, 0, SEEK_END);
    if (size == -1) tvl_fatal("Cannot seek to end of file");
    if (size > 0) obj->file_size = size;
    set_position(obj, 0);
    read_block(obj);
}

void tvl_text_close(tvl_textbox_obj *obj) {
    free(obj->data);
    obj->data = nullptr;
    if (obj->file_fd >= 0) close(obj->file_fd);
    obj->file_fd = -1;
}

// In a UTF-8 locale a line cut at the limit ends before the character the
// cut would split: its first bytes would show as bytes that are no UTF-8.
long without_split_character(const char *line, long length) {
    if (!tvl_text_utf8()) return length;
    for (long back = 1; back <= 3 && back <= length; ++back) {
        const unsigned char c = static_cast<unsigned char>(line[length - back]);
        if (c < 0x80) return length;
        if (c < 0xC0) continue;  // a continuation byte: look further back
        const long needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        return needed > back ? length - back : length;
    }
    return length;
}

namespace {

// The end of the block's data; a NUL byte inside the file also ends it, and
// reading goes on with the next block. False when the line ends here: at the
// end of the file (a file that shrank gives an empty block, which ends it
// too) or past the bound of bytes a line may scan, where the rest shows as
// the next line, which starts in the block just read.
bool read_on(tvl_textbox_obj *obj, long *scanned) {
    if (file_position(obj) < obj->file_size) {
        *scanned += obj->data_len - obj->cursor;
        read_block(obj);
        obj->cursor = 0;
        if (obj->block_bytes > 0 && *scanned >= tvl_text_max_scan) return false;
        if (obj->block_bytes > 0) return true;
    }
    obj->at_end = true;
    return false;
}

}  // namespace

const char *tvl_text_get_line(tvl_textbox_obj *obj) {
    obj->at_end = false;
    const bool expand = tavlet_vars.tab_correct;
    const int tab = tvl_tab_length();
    long column = expand ? column_at(*obj, obj->cursor, tab) : 0;
    long length = 0;
    bool cut = false;
    long scanned = 0;  // bytes of the file this line has taken
    for (;;) {
        const char c = obj->data[obj->cursor];
        if (c == '\n') {
            ++obj->cursor;
            break;
        }
        if (c == '\0') {
            if (!read_on(obj, &scanned)) break;
            column = 0;
            continue;
        }
        // With --tab-correct a tab is the blanks up to its stop.
        char shown = c;
        long cells = 1;
        if (expand) {
            const long after = next_column(c, column, tab);
            if (c == '\t') {
                shown = ' ';
                cells = after - column;
            }
            column = after;
        }
        for (long k = 0; k < cells; ++k) {
            if (length < tvl_text_max_line) obj->line_buf[length++] = shown;
            else cut = true;
        }
        ++obj->cursor;
        ++scanned;
    }
    if (cut) length = without_split_character(obj->line_buf, length);
    obj->line_buf[length] = '\0';
    return obj->line_buf;
}

void tvl_text_back_lines(tvl_textbox_obj *obj, long n) {
    obj->at_begin = false;
    if (!obj->at_end) {
        // Back over the newline that ended the line just read.
        if (!room_behind(obj)) {
            obj->at_begin = true;
            return;
        }
        // Normally the newline that ended that line. A file changed while
        // shown may hold anything there now: the walk goes on from it.
        --obj->cursor;
    }
    if (n <= 0) {
        if (!obj->at_end) ++obj->cursor;
        return;
    }
    long passed = 0;
    long run = 0;  // bytes since the last newline
    for (;;) {
        if (!room_behind(obj)) {
            obj->at_begin = true;
            return;
        }
        --obj->cursor;
        if (obj->data[obj->cursor] == '\n') {
            run = 0;
            if (++passed == n) {
                ++obj->cursor;
                return;
            }
        } else if (++run >= tvl_text_max_scan) {
            // As far back as a line may reach.
            run = 0;
            if (++passed == n) return;
        }
    }
}

off_t tvl_text_offset(tvl_textbox_obj *obj) { return block_start(obj) + obj->cursor; }

void tvl_text_goto_first(tvl_textbox_obj *obj) {
    obj->at_begin = true;
    if (file_position(obj) > obj->block_bytes) {
        set_position(obj, 0);
        read_block(obj);
    }
    obj->cursor = 0;
}

void tvl_text_goto_last(tvl_textbox_obj *obj, int rows) {
    obj->at_end = true;
    // Unless the block in memory is the last one already (or a device that
    // tells no position).
    learn_shrink(obj);
    if (file_position(obj) != obj->file_size) read_last_block(obj);
    obj->cursor = obj->data_len;
    tvl_text_back_lines(obj, rows);
}

bool tvl_text_find(tvl_textbox_obj *obj, bool forward, const char *pattern) {
    const off_t position = file_position(obj);
    const long block_bytes = obj->block_bytes;
    const long cursor = obj->cursor;
    const bool at_begin = obj->at_begin;
    const bool at_end = obj->at_end;

    bool found = false;
    reading_point start{};  // of the line read last
    if (forward) {
        // From the page's second line: the top line is never a match.
        tvl_text_back_lines(obj, obj->page_lines - 1);
        do {
            start = here(obj);
            found = contains(tvl_text_get_line(obj), pattern);
        } while (!found && !obj->at_end);
    } else {
        // Each step goes back from the start of the line just read: reading
        // a line may run past a NUL byte into a later block.
        tvl_text_back_lines(obj, obj->page_lines + 1);
        for (;;) {
            start = here(obj);
            found = contains(tvl_text_get_line(obj), pattern);
            if (found || obj->at_begin) break;
            go_to(obj, start);
            tvl_text_back_lines(obj, 1);
        }
    }
    if (found) {
        // The matching line becomes the page's top.
        go_to(obj, start);
        return true;
    }
    go_to(obj, {position, block_bytes, cursor});
    obj->at_begin = at_begin;
    obj->at_end = at_end;
    tvl_text_back_lines(obj, obj->page_lines);
    return false;
}

// columns needs length + 1 entries, as the second loop can read columns[length]. A usable width of
// 0 or less gives an empty span.
tvl_text_span tvl_text_visible_span(const int *columns, int length, int left_column, int usable) {
    int first = 0;
    for (int i = 0; i < length && columns[i] < left_column; ++i) first = i;
    int last = first;
    for (int i = first; i <= length && columns[i] - columns[first] < usable; ++i) last = i;
    return {first, last};
}
