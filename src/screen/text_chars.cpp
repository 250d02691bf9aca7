// SPDX-License-Identifier: GPL-2.0-only
// What one character of a text is, and how it is drawn.
//
// In a UTF-8 locale a character is a valid UTF-8 sequence together with the
// zero-width marks that follow it (combining accents stay with the letter
// they belong to); it takes the columns wcwidth gives it. A byte that starts
// no valid sequence is a character of its own, drawn as one substitute cell.
// In any other locale a character is one byte. Bytes below 0x80 are the same
// in both and take the short way.
#include <cctype>
#include <clocale>
#include <cstring>
#include <curses.h>
#include <cwchar>
#include <cwctype>
#include <langinfo.h>

#include "screen/text.h"

namespace {

bool utf8_text = false;

// Shown for a byte that is not UTF-8 and for a character the terminal has
// no picture of.
constexpr char substitute = '?';

constexpr char32_t not_utf8 = 0xFFFFFFFF;

struct decoded {
    int bytes;
    char32_t code;  // not_utf8 for a byte that starts no valid sequence
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// The terminating NUL is no continuation byte, so a truncated sequence at
// the end of a text is found invalid without reading past it.
decoded decode(const unsigned char *at) {
    const unsigned char lead = at[0];
    int count;
    char32_t code, least;
    if (lead < 0x80) return {1, lead};
    if (lead < 0xC2) return {1, not_utf8};
    if (lead < 0xE0) {
        count = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead < 0xF0) {
        count = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead < 0xF5) {
        count = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return {1, not_utf8};
    }
    for (int i = 1; i < count; ++i) {
        if ((at[i] & 0xC0) != 0x80) return {1, not_utf8};
        code = (code << 6) | (at[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {1, not_utf8};
    return {count, code};
}

int code_width(char32_t code) { return wcwidth(static_cast<wchar_t>(code)); }

// The zero-width marks after a character: their length in bytes.
int marks_after(const unsigned char *at) {
    int bytes = 0;
    while (at[bytes] >= 0x80) {
        const decoded mark = decode(at + bytes);
        if (mark.code == not_utf8 || code_width(mark.code) != 0) break;
        bytes += mark.bytes;
    }
    return bytes;
}

// Columns of a single-byte character from `column` on: a tab to the next
// multiple of 8, a printable one 1, others as wide as curses names them.
int byte_columns(unsigned char c, int column) {
    if (c == '\t') return (column | 7) + 1 - column;
    if (isprint(c)) return 1;
    const char *shown = unctrl(c);
    return shown != nullptr ? static_cast<int>(strlen(shown)) : 1;
}

chtype paint_of(int attribute) {
    return static_cast<chtype>(attribute) & ~static_cast<chtype>(A_CHARTEXT);
}

}  // namespace

void tvl_text_locale() {
#if TAVLET_WIDE_CURSES
    const char *codeset = nl_langinfo(CODESET);
    utf8_text = codeset != nullptr && strcmp(codeset, "UTF-8") == 0;
#else
    utf8_text = false;  // the narrow curses cannot draw more than one byte a cell
#endif
}

bool tvl_text_utf8() { return utf8_text; }

tvl_char tvl_char_at(const char *at, int column) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    if (!utf8_text) return {1, byte_columns(bytes[0], column)};
    if (bytes[0] < 0x80) {
        // A printable letter keeps the accents that follow it.
        const int marks = isprint(bytes[0]) && bytes[1] >= 0x80 ? marks_after(bytes + 1) : 0;
        return {1 + marks, byte_columns(bytes[0], column)};
    }
    const decoded first = decode(bytes);
    if (first.code == not_utf8) return {1, 1};
    const int width = code_width(first.code);
    if (width < 0) return {first.bytes, 1};
    // A mark with no character before it is drawn on a blank.
    return {first.bytes + marks_after(bytes + first.bytes), width == 0 ? 1 : width};
}

int tvl_char_back(const char *text, int offset) {
    if (offset <= 0) return 0;
    if (!utf8_text) return offset - 1;
    const int *starts = tvl_char_offsets(text);
    int low = 0, high = tvl_char_count(text);
    // The last character that starts before the offset.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (starts[middle] < offset) low = middle;
        else high = middle - 1;
    }
    return starts[low];
}

int tvl_char_forward(const char *text, int offset) {
    if (text[offset] == '\0') return offset;
    return offset + tvl_char_at(text + offset, 0).bytes;
}

int tvl_char_index(const char *text, int offset) {
    if (!utf8_text) return offset;
    const int *starts = tvl_char_offsets(text);
    const int count = tvl_char_count(text);
    int low = 0, high = count;
    // The character the offset lies in: the last one starting at or before it.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (starts[middle] <= offset) low = middle;
        else high = middle - 1;
    }
    return low;
}

bool tvl_put_char(WINDOW *window, const char *at, tvl_char ch, int attribute) {
    const int room = getmaxx(window) - getcurx(window);
    const chtype paint = paint_of(attribute);
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    if (bytes[0] == '\t') {
        for (int i = 0; i < ch.columns && i < room; ++i) waddch(window, ' ' | paint);
        return ch.columns <= room;
    }
    if (ch.columns > room) return false;
    if ((bytes[0] < 0x80 && ch.bytes == 1) || !utf8_text) {
        if (isprint(bytes[0]) || bytes[0] >= 0x80) {
            waddch(window, bytes[0] | paint);
        } else {
            for (const char *name = unctrl(bytes[0]); name != nullptr && *name != '\0'; ++name)
                waddch(window, static_cast<unsigned char>(*name) | paint);
        }
        return true;
    }
#if TAVLET_WIDE_CURSES
    const decoded first = decode(bytes);
    if (first.code == not_utf8 || code_width(first.code) < 0) {
        waddch(window, static_cast<unsigned char>(substitute) | paint);
        return true;
    }
    // The character and its marks, as many as a cell holds.
    wchar_t codes[CCHARW_MAX + 1];
    int count = 0;
    int used = 0;
    if (code_width(first.code) == 0) codes[count++] = L' ';
    while (used < ch.bytes && count < CCHARW_MAX) {
        const decoded each = decode(bytes + used);
        if (each.code == not_utf8) break;
        codes[count++] = static_cast<wchar_t>(each.code);
        used += each.bytes;
    }
    codes[count] = L'\0';
    cchar_t cell;
    setcchar(&cell, codes, static_cast<attr_t>(paint & ~A_COLOR), static_cast<short>(PAIR_NUMBER(attribute)),
             nullptr);
    wadd_wch(window, &cell);
#else
    waddch(window, static_cast<unsigned char>(substitute) | paint);
#endif
    return true;
}

int tvl_char_code(const char *at) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    if (bytes[0] < 0x80 || !utf8_text) return bytes[0];
    const decoded first = decode(bytes);
    return first.code == not_utf8 ? -1 : static_cast<int>(first.code);
}

int tvl_upper_key(int key) {
    if (key <= 0) return key;
    if (utf8_text && key >= 0x80) return static_cast<int>(towupper(static_cast<wint_t>(key)));
    return key < 256 ? toupper(key) : key;
}

bool tvl_is_upper_key(int key) {
    if (key <= 0) return false;
    if (utf8_text && key >= 0x80) return iswupper(static_cast<wint_t>(key)) != 0;
    return key < 256 && isupper(key) != 0;
}

int tvl_layout_width(const char *text) {
    if (text == nullptr) return 0;
    return utf8_text ? tvl_text_columns(text) : static_cast<int>(strlen(text));
}

int tvl_utf8_encode(int code, char *out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    if (code > 0x10FFFF) return 0;
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}
