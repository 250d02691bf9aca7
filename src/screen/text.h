// SPDX-License-Identifier: GPL-2.0-only
// Measuring, printing, wrapping and cleaning the prompt texts of boxes.
//
// Three numbers are kept apart: bytes (storage, limits, answers),
// characters (cursor moves, deletion) and display columns (layout). In a
// UTF-8 locale a character is a UTF-8 sequence with the zero-width marks that
// follow it, and takes the columns wcwidth gives it; a byte that is no valid
// UTF-8 is a character of its own, one substitute cell wide. In other
// locales a character is one byte. Only this module turns bytes into the
// other two. Measurements are cached per text address and checked against a
// saved copy of the text, so measuring the same text again on every redraw
// or key is cheap.
#pragma once

struct _win_st;  // curses WINDOW

// Reads the locale's character set (after setlocale): UTF-8 or single-byte.
void tvl_text_locale();
bool tvl_text_utf8();

// One character at `at`: its length in bytes, and its display columns when
// it starts at `column` (a tab reaches the next multiple of 8).
struct tvl_char {
    int bytes;
    int columns;
};
tvl_char tvl_char_at(const char *at, int column);
// In a UTF-8 locale: whether the character at `at` (not the end) may be
// more than one byte, a byte of 0x80 or more itself or following it.
inline bool tvl_not_single(const char *at) {
    return static_cast<unsigned char>(at[0]) >= 0x80 || static_cast<unsigned char>(at[1]) >= 0x80;
}
// Byte offset of the character before / after the one at `offset`.
int tvl_char_back(const char *text, int offset);
int tvl_char_forward(const char *text, int offset);
// Index of the character that holds byte `offset`.
int tvl_char_index(const char *text, int offset);
// Number of characters.
int tvl_char_count(const char *text);
// The width a layout gives a text it places by its length: its bytes in a
// single-byte locale, its display columns in a UTF-8 one.
int tvl_layout_width(const char *text);
// Draws one character as measured (a tab as blanks, a control character in
// its caret form, a byte that is no UTF-8 as one substitute cell). False
// when it does not fit before the window's right edge: nothing is drawn
// then, except of a tab the blanks that fit.
bool tvl_put_char(_win_st *window, const char *at, tvl_char ch, int attribute);

// Characters as keys compare them: the first character of a text as a key
// value (its code point in a UTF-8 locale, else its byte; -1 for a byte
// that is no UTF-8), upper case, and whether a key is an upper-case letter.
int tvl_char_code(const char *at);
// In a UTF-8 locale a typed byte that is no UTF-8 arrives as a key of this
// value plus the byte (beyond every code point), so it is kept as typed.
inline constexpr int tvl_raw_byte_key = 0x110000;
// A code point as UTF-8 into out (room for 4); its length, 0 for a value
// that has no UTF-8 form.
int tvl_utf8_encode(int code, char *out);
int tvl_upper_key(int key);
bool tvl_is_upper_key(int key);

// Byte offset of each character: n + 1 entries for a text of n characters.
const int *tvl_char_offsets(const char *text);
// Screen column after each character: entry 0 is 0, entry i + 1 is the
// column after character i, then a final -1 (n + 2 entries).
const int *tvl_column_offsets(const char *text);
// One character of a text at `at`, written at *column: its byte count, and
// *column moved past it, as the column table counts (a tab to the next
// multiple of 8). In a UTF-8 locale (utf8) a character with its zero-width
// marks; otherwise one byte.
int tvl_char_step(const char *at, int *column, bool utf8);
// Display width of the whole text.
int tvl_text_columns(const char *text);
// Display width less 3 columns for each "\Z" colour escape when --colors is
// set; 0 for an empty text.
int tvl_visible_columns(const char *text);
// Largest character index k (at most the length) such that the columns from
// character `first` to k fit in `limit`; 0 for an empty text.
int tvl_fit_chars(const char *text, int limit, int first);
// Drops the cached measurements of this address, for a text about to be
// freed (a gauge rewriting its prompt).
void tvl_forget_text(const char *text);

// The same widths measured without keeping tables in the cache: for layout
// passes over many texts that are measured once (the items of a list).
int tvl_text_columns_uncached(const char *text);
int tvl_visible_columns_uncached(const char *text);

// Most tables the cache keeps; the least recently used go first.
constexpr unsigned tvl_text_cache_limit = 512;

// How often the measurements were served from the cache and how often they
// had to be computed (new text or changed content), and how many tables the
// cache holds now, for tests and benchmarks.
struct tvl_text_cache_counts {
    long reused;
    long computed;
    long entries;
};
tvl_text_cache_counts tvl_text_cache_statistics();

// True when `at` starts a "\Z" colour escape: a backslash, "Z" and a third
// character that is not the end of the text.
inline bool tvl_starts_escape(const char *at) {
    return at[0] == '\\' && at[1] == 'Z' && at[2] != '\0';
}
// The third character of an escape: its bytes, and the columns it would
// take shown literally (1 for any single byte).
inline tvl_char tvl_escape_third(const char *at) {
    if (static_cast<unsigned char>(at[2]) < 0x80) return {1, 1};
    return tvl_char_at(at + 2, 0);
}

// Prints one line of text from the window's cursor, at most `limit` columns
// (tabs not counted), applying "\Z" escapes to *attribute when --colors is
// set. In text-only mode the line goes to tavlet_state.output instead.
void tvl_text_put(_win_st *window, const char *text, int limit, int *attribute);
// The same with the escapes applied or not as `colors` says, whatever
// --colors is: the viewers that honour escapes under --color-mode 2.
void tvl_text_put_colored(_win_st *window, const char *text, int limit, int *attribute, bool colors);
// A line in its plain form across a row of the window from column 0: tabs
// to the next multiple of 8, other unprintable characters as curses names
// them, cut at the window's edge, blanks in the attribute after its end.
// Escapes are not interpreted; the cursor is left on the row.
void tvl_put_plain(_win_st *window, int row, const char *line, int attribute);
// Prints (window given or text-only mode) or measures one line wrapped
// between column `left` and `right`; stores the end column and returns where
// the next line starts.
const char *tvl_text_line(_win_st *window, int *attribute, const char *text, int left,
                          int right, int *end_column);
// Prints (window given) or measures the whole text wrapped in a box of
// height x width; reports the last row used and the widest end column
// (which includes the left margin of 2).
void tvl_text_wrap(_win_st *window, const char *text, int height, int width, int *rows,
                   int *widest);
// --print-text-only: the text wrapped as tvl_text_wrap wraps it, written to
// the answer stream (tavlet_state.output) instead of a window.
void tvl_text_print_only(const char *text, int height, int width, int *rows, int *widest);
void tvl_text_wrap_simple(_win_st *window, const char *text, int height, int width);

// Whitespace clean-up in place, driven by --no-nl-expand, --cr-wrap,
// --no-collapse and --trim.
void tvl_text_clean(char *text);
// With --tab-correct every tab becomes a blank, in place.
void tvl_tabs_to_blanks(char *text);
// Tab stops every --tab-len columns in files a box shows; a length below 1
// counts as 8.
int tvl_tab_length();

// Shows a prompt from wrapped line `offset` in the box window, with a
// percentage when paging; returns the largest useful offset.
int tvl_text_scrolled(_win_st *window, const char *text, int offset, int height, int width,
                      bool paging);
