// Measuring, printing, wrapping and cleaning the prompt texts of boxes.
//
// Texts are single-byte: one character is one byte. Measurements are
// cached per text address and checked against a saved copy of the text, so
// measuring the same text again on every redraw or key is cheap.
#pragma once

struct _win_st;  // curses WINDOW

// Byte offset of each character: n + 1 entries for a text of n characters.
const int *tvl_char_offsets(const char *text);
// Screen column after each character: entry 0 is 0, entry i + 1 is the
// column after character i, then a final -1 (n + 2 entries).
const int *tvl_column_offsets(const char *text);
// Display width of the whole text.
int tvl_text_columns(const char *text);
// The screen column after character c written at `column`, as the column
// table counts it: a tab to the next multiple of 8, a printable character
// 1, any other as wide as its printable form.
int tvl_column_after(unsigned char c, int column);
// Display width less 3 columns for each "\Z" colour escape when --colors is
// set; 0 for an empty text.
int tvl_visible_columns(const char *text);
// Largest character index k (at most the length) such that the columns from
// character `first` to k fit in `limit`; 0 for an empty text.
int tvl_fit_chars(const char *text, int limit, int first);
// Drops the cached measurements of this address, only while
// tavlet_state.drop_text_cache is set (a gauge rewriting its prompt).
void tvl_forget_text(const char *text);

// How often the measurements were served from the cache and how often they
// had to be computed (new text or changed content), for tests and benchmarks.
struct tvl_text_cache_counts {
    long reused;
    long computed;
};
tvl_text_cache_counts tvl_text_cache_statistics();

// True when `at` starts a "\Z" colour escape: a backslash, "Z" and a third
// character that is not the end of the text.
inline bool tvl_starts_escape(const char *at) {
    return at[0] == '\\' && at[1] == 'Z' && at[2] != '\0';
}

// Prints one line of text from the window's cursor, at most `limit` columns
// (tabs not counted), applying "\Z" escapes to *attribute when --colors is
// set. In text-only mode the line goes to tavlet_state.output instead.
void tvl_text_put(_win_st *window, const char *text, int limit, int *attribute);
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
// Prints (window given or text-only mode) or measures the whole text
// wrapped in a box of height x width; reports the last row used and the
// widest end column (which includes the left margin of 2).
void tvl_text_wrap(_win_st *window, const char *text, int height, int width, int *rows,
                   int *widest);
void tvl_text_wrap_simple(_win_st *window, const char *text, int height, int width);

// Whitespace clean-up in place, driven by --no-nl-expand, --cr-wrap,
// --no-collapse and --trim.
void tvl_text_clean(char *text);
// With --tab-correct every tab becomes a blank, in place.
void tvl_tabs_to_blanks(char *text);

// Shows a prompt from wrapped line `offset` in the box window, with a
// percentage when paging; returns the largest useful offset.
int tvl_text_scrolled(_win_st *window, const char *text, int offset, int height, int width,
                      bool paging);
// Applies a scrolling action to *offset (0 ... last). Returns 0 for a
// scrolling action (whether or not it moved), -1 for any other action.
int tvl_scroll_key(int action, int last, int page, bool *changed, int *offset);
