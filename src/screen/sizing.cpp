// SPDX-License-Identifier: GPL-2.0-only
// Sizing boxes around their texts and files, within the screen.
#include "screen/sizing.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>

#include "base/exit.h"
#include "base/settings.h"
#include "base/trace.h"
#include "screen/size_limits.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

int shadow() { return tavlet_state.use_shadow ? 1 : 0; }
// The usable screen: room is left for the shadow.
int usable_columns() { return tvl_screen_columns() - 2 * shadow(); }
int usable_lines() { return tvl_screen_lines() - shadow(); }
int begin_x() { return tvl_begin_column(); }
int begin_y() { return tvl_begin_row(); }
int aspect() { return tavlet_state.aspect > 0 ? tavlet_state.aspect : 9; }

int title_width(const char *title) { return title != nullptr ? tvl_visible_columns(title) : 0; }

struct measured {
    int rows;
    int widest;
};

measured measure(const char *prompt, int rows, int columns) {
    measured result{};
    tvl_text_wrap(nullptr, prompt, rows, columns, &result.rows, &result.widest);
    return result;
}

// The columns a byte of a file adds to its line, for sizing without
// decoding across reads: one in a single-byte locale; in a UTF-8 one
// nothing for a continuation byte, one for the start of a two-byte
// character, two for a longer one (wide characters are, and a box a little
// too wide is better than one that cuts its lines).
int byte_columns(unsigned char c, bool utf8) {
    if (!utf8 || c < 0x80) return 1;
    if (c < 0xC0) return 0;
    return c < 0xE0 ? 1 : 2;
}

// In columns: a byte each in a single-byte locale, display columns in a
// UTF-8 one.
int longest_word(const char *text) {
    int longest = 0, run = 0;
    for (const char *at = text; *at != '\0';) {
        const bool multi = tvl_text_utf8() && static_cast<unsigned char>(*at) >= 0x80;
        const tvl_char ch = multi ? tvl_char_at(at, 0) : tvl_char{1, 1};
        run = isspace(static_cast<unsigned char>(*at)) ? 0 : run + ch.columns;
        longest = std::max(longest, run);
        at += ch.bytes;
    }
    return longest;
}

// A pre-formatted prompt keeps its lines; when those are too wide for their
// height, narrow the box towards the aspect ratio, then widen it again in
// steps of 4 while it stays taller than the ratio asks.
measured measure_preformatted(const char *prompt) {
    const int columns = usable_columns() - 2;
    measured found = measure(prompt, usable_lines() - 1, columns);
    if (found.rows <= 0 || found.widest / found.rows <= aspect()) return found;
    double ratio = static_cast<double>(found.widest) / found.rows;
    int width = static_cast<int>(found.widest / (ratio / aspect()) + 4);
    found = measure(prompt, usable_lines() - 1, width);
    // For whole numbers, widest / rows < aspect holds in integer division
    // exactly when it holds in floating point.
    while (found.rows > 0 && found.widest / found.rows < aspect() && width < columns) {
        width += 4;
        found = measure(prompt, usable_lines() - 1, width);
    }
    return found;
}

// A flowing prompt is wrapped at a width whose square is the aspect ratio
// times its length, so that it comes out roughly `aspect` times as wide as
// high; never narrower than the title, the minimum or its longest word.
measured measure_flowing(const char *prompt, int title, int min_columns, int rows) {
    int width = std::max(title, min_columns);
    width = std::max(width, tvl_isqrt(static_cast<long long>(aspect()) * tvl_visible_columns(prompt)));
    width = std::max(width, longest_word(prompt));
    return measure(prompt, rows, width);
}

// The prompt's rows and widest line, at the width asked for or at one its
// shape suggests; never narrower than the title.
measured measure_prompt(const char *prompt, int asked_width, int rows, int title_columns, int min_columns,
                        int x) {
    measured found{0, asked_width};
    if (asked_width <= 0) {
        if (prompt == nullptr) found = measure(nullptr, rows, usable_columns() - x);
        else if (strchr(prompt, '\n') != nullptr) found = measure_preformatted(prompt);
        else found = measure_flowing(prompt, title_columns, min_columns, rows);
    }
    if (found.widest < title_columns) {
        found.rows = measure(prompt, rows, title_columns).rows;
        found.widest = title_columns;
    }
    return found;
}

// The box around a measured prompt and its own `box_rows`, where no size
// was asked for (a negative size asks for the screen from the box's start);
// within the screen, with a row more where the width is cut.
void fit_box(const measured &found, bool has_prompt, int box_rows, int min_columns, int *height, int *width) {
    const int asked_height = *height, asked_width = *width;
    // Wide enough not to overflow on any size a script passes; the screen
    // clamps it below.
    long long h = found.rows, w = found.widest;
    if (w < min_columns && asked_width == 0) w = min_columns;
    if (has_prompt) {
        w += 4;
        h += box_rows + 2;
    }
    if (asked_height > 0) h = asked_height;
    if (asked_width > 0) w = asked_width;
    if (asked_height < 0) h = usable_lines() - begin_y();
    if (asked_width < 0) w = usable_columns() - begin_x();
    if (w > usable_columns()) {
        ++h;
        w = usable_columns();
    }
    if (h > usable_lines()) h = usable_lines();
    *height = static_cast<int>(h);
    *width = static_cast<int>(w);
}

// A file's lines and its widest line in columns; counted wide, as a file
// may hold more than 2^31 characters on 32-bit targets.
struct file_extent {
    long long lines;
    long long widest;
};

// Reads the file from where it stands, no further than a box on the screen
// needs: once the lines fill its height and one line its width, the rest of
// the file changes nothing. A box is never narrower than `widest` columns.
file_extent measure_file(FILE *file, long long widest, int box_rows) {
    const int tab_len = tvl_tab_length();
    const bool tab_correct = tavlet_vars.tab_correct;
    const long long rows_enough = static_cast<long long>(usable_lines()) - 2 - box_rows;
    const long long width_enough = static_cast<long long>(usable_columns()) - 4;
    const bool utf8 = tvl_text_utf8();
    long long lines = 1, length = 0;
    // Large reads: a file of short lines is read to its end to find its
    // widest line.
    static char buffer[256 * 1024];
    size_t count;
    bool enough = false;
    while (!enough && (count = fread(buffer, 1, sizeof buffer, file)) > 0) {
        const char *at = buffer, *end = buffer + count;
        while (at < end) {
            if (!tab_correct && !utf8) {
                // Without tab stops a line's length is its byte count.
                const char *newline = static_cast<const char *>(memchr(at, '\n', static_cast<size_t>(end - at)));
                length += (newline != nullptr ? newline : end) - at;
                if (newline == nullptr) break;
                at = newline;
            }
            const char c = *at++;
            if (c == '\n') {
                widest = std::max(widest, length);
                length = 0;
                ++lines;
                if (lines >= rows_enough && widest >= width_enough) {
                    enough = true;
                    break;
                }
            } else if (c == '\t' && tab_correct) {
                length = tab_len * (length / tab_len) + tab_len;
            } else {
                length += byte_columns(static_cast<unsigned char>(c), utf8);
            }
        }
        // A file that never ends its line (a device such as /dev/zero) is
        // sized as if it ended here.
        if (length > tvl_sizefile_line_limit) enough = true;
    }
    return {lines, std::max(widest, length)};
}

}  // namespace

int tvl_isqrt(long long value) {
    if (value <= 0) return 0;
    // Newton's method from above: falls to the integer part of the root.
    long long root = value, next = (root + 1) / 2;
    while (next < root) {
        root = next;
        next = (root + value / root) / 2;
    }
    return static_cast<int>(std::min<long long>(root, INT_MAX));
}

void tvl_auto_size(const char *title, const char *prompt, int *height, int *width, int box_rows,
                   int min_columns) {
    tvl_trace_msg("# tvl_auto_size(%d,%d) limits %d,%d\n", *height, *width, box_rows,
                  min_columns);
    const int x = tavlet_vars.begin_set ? begin_x() : 2;
    const int y = tavlet_vars.begin_set ? begin_y() : 1;
    if (prompt == nullptr) {
        if (*height == 0) *height = -1;
        if (*width == 0) *width = -1;
    }
    const int prompt_rows = *height > 0 ? *height : usable_lines() - y;
    const measured found = measure_prompt(prompt, *width, prompt_rows, title_width(title), min_columns, x);
    tavlet_state.text_height = found.rows;
    tavlet_state.text_width = found.widest;
    fit_box(found, prompt != nullptr, box_rows, min_columns, height, width);
    tvl_trace_msg("# ...tvl_auto_size(%d,%d) also %d,%d\n", *height, *width, tavlet_state.text_height,
                  tavlet_state.text_width);
}

void tvl_auto_sizefile(const char *title, const char *path, int *height, int *width,
                       int box_rows, int min_columns) {
    const int title_columns = title_width(title);
    FILE *file = fopen(path, "rb");
    if (file == nullptr) tvl_fatal("tvl_auto_sizefile: Cannot open input file %s", path);

    if (*height == -1 || *width == -1) {
        *height = usable_lines() - begin_y();
        *width = usable_columns() - begin_x();
    }
    if (*height != 0 && *width != 0) {
        fclose(file);
        *width = std::min(*width, usable_columns());
        *height = std::min(*height, usable_lines());
        return;
    }
    const file_extent extent = measure_file(file, title_columns, box_rows);
    fclose(file);

    *height = static_cast<int>(std::min<long long>(usable_lines(), extent.lines + 2 + box_rows));
    *width = static_cast<int>(std::min<long long>(usable_columns(), std::max<long long>(extent.widest + 4, min_columns)));
}

void tvl_size_report(int height, int width) {
    if (!tavlet_vars.print_size) return;
    fprintf(tavlet_state.output, "Size: %d, %d\n", height, width);
    tvl_trace_msg("# print size: %dx%d\n", height, width);
}

int tvl_tty_size(int descriptor, int *rows, int *columns) {
    struct winsize size;
    if (!isatty(descriptor) || ioctl(descriptor, TIOCGWINSZ, &size) != 0) return -1;
    *rows = size.ws_row;
    *columns = size.ws_col;
    return 0;
}
