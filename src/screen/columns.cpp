// SPDX-License-Identifier: GPL-2.0-only
#include "screen/columns.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"
#include "screen/text.h"

namespace {

const char *separator() {
    const char *text = tavlet_vars.column_separator;
    // An empty separator counts as none: strstr would match it at the same place again and again,
    // and split_columns would not end.
    return text != nullptr && *text != '\0' ? text : nullptr;
}

// The stride counts bytes, hence the step through a char pointer.
const char *&text_at(const char **texts, size_t stride, int index) {
    return *reinterpret_cast<const char **>(reinterpret_cast<char *>(texts) + stride * static_cast<size_t>(index));
}

struct column {
    size_t offset;
    size_t length;
};

// Columns of text: each ends at the next occurrence of the separator.
std::vector<column> split_columns(const char *text, const char *sep) {
    std::vector<column> columns;
    size_t sep_length = strlen(sep);
    size_t start = 0;
    for (;;) {
        const char *found = strstr(text + start, sep);
        if (found == nullptr) break;
        size_t end = static_cast<size_t>(found - text);
        columns.push_back({start, end - start});
        start = end + sep_length;
    }
    // The rest after the last separator is a column too, even when empty, so a text has at least
    // one: "a||b" split at "|" gives lengths 1, 0 and 1.
    columns.push_back({start, strlen(text) - start});
    return columns;
}

// Columns a piece of text takes as the alignment counts them: one for each
// byte in a single-byte locale; in a UTF-8 one a character of several bytes
// takes its display columns (never more than its bytes), a byte below 0x80
// one column as before.
size_t piece_width(const char *text, const column &piece) {
    if (!tvl_text_utf8()) return piece.length;
    size_t width = 0;
    for (size_t at = 0; at < piece.length;) {
        const char *here = text + piece.offset + at;
        const tvl_char ch = tvl_char_at(here, 0);
        width += static_cast<unsigned char>(*here) < 0x80 ? 1 : static_cast<size_t>(ch.columns);
        at += static_cast<size_t>(ch.bytes);
    }
    return width;
}

}  // namespace

void tvl_align_columns(const char **texts, size_t stride, int count) {
    const char *sep = separator();
    if (sep == nullptr) return;
    tvl_alloc_scope scope("tvl_align_columns");
    std::vector<size_t> widths;
    for (int i = 0; i < count; ++i) {
        const char *text = text_at(texts, stride, i);
        std::vector<column> columns = split_columns(text, sep);
        if (columns.size() > widths.size()) widths.resize(columns.size(), 0);
        for (size_t k = 0; k < columns.size(); ++k) widths[k] = std::max(widths[k], piece_width(text, columns[k]));
    }
    size_t total = widths.empty() ? 0 : widths.size() - 1;
    for (size_t width : widths) total += width;

    for (int i = 0; i < count; ++i) {
        const char *&slot = text_at(texts, stride, i);
        std::vector<column> columns = split_columns(slot, sep);
        // A piece of several bytes a column needs fewer blanks after it.
        size_t bytes = total;
        for (size_t k = 0; k < columns.size(); ++k) bytes += columns[k].length - piece_width(slot, columns[k]);
        char *aligned = tvl_malloc(bytes + 1, "tvl_align_columns");
        memset(aligned, ' ', bytes);
        size_t position = 0;
        for (size_t k = 0; k < widths.size(); ++k) {
            size_t used = 0;
            if (k < columns.size()) {
                memcpy(aligned + position, slot + columns[k].offset, columns[k].length);
                used = columns[k].length - piece_width(slot, columns[k]);
            }
            position += widths[k] + used + 1;
        }
        aligned[bytes] = '\0';
        slot = aligned;
    }
}

void tvl_free_aligned(const char **texts, size_t stride, int count) {
    // Without a separator the pointers are still the caller's own texts and must not be freed.
    if (separator() == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const char *&slot = text_at(texts, stride, i);
        free(const_cast<char *>(slot));
        slot = nullptr;
    }
}
