// SPDX-License-Identifier: GPL-2.0-only
// The two settings records every part of tavlet reads: the per-box settings
// (reset before every box) and the run-wide state.
#pragma once

#include <cstdio>

struct _win_st;  // curses WINDOW
struct tvl_callback;
struct tvl_window_rec;
struct tvl_subwindow_rec;

// Per-box settings. Strings point into the argument vector (or the
// TAVLETOPTS words) and are never copied or freed.
struct tavlet_vars_t {
    bool beep_after;
    bool beep;
    bool begin_set;
    bool no_kill;
    bool colors;
    bool cr_wrap;
    bool defaultno;
    bool clear;
    bool extra_button;
    bool help_button;
    bool help_status;
    bool insecure;
    bool item_help;
    bool keep_window;
    bool no_cancel;
    bool no_collapse;
    bool print_size;
    bool separate_output;
    bool single_quoted;
    bool size_err;
    bool tab_correct;
    bool trim;
    const char *backtitle;
    const char *cancel_label;
    const char *default_item;
    const char *exit_label;
    const char *extra_label;
    const char *help_label;
    char *input_result;
    const char *no_label;
    const char *ok_label;
    const char *title;
    const char *yes_label;
    int begin_x;
    int begin_y;
    int max_input;
    int sleep;
    int timeout;
    unsigned input_length;
    // Length of the answer text as last written through the answer helpers,
    // so that appending does not measure the whole text each time.
    size_t input_used;
    bool keep_tite;
    bool ascii_lines;
    bool no_lines;
    bool no_ok;
    bool quoted;
    const char *column_separator;
    const char *output_separator;
    const char *date_format;
    const char *time_format;
    const char *help_line;
    const char *help_file;
    bool in_helpfile;
    bool no_nl_expand;
    int default_button;
    bool no_tags;
    bool no_items;
    bool last_key;
    bool help_tags;
    const char *week_start;
    bool iso_week;
    bool reorder;
    bool erase_on_exit;
    bool cursor_off_label;
    bool no_hot_list;
};

// Run-wide state, zeroed once at start.
struct tavlet_state_t {
    tvl_callback *callbacks;
    tvl_callback *focus_callback;
    tvl_window_rec *windows;
    tvl_subwindow_rec *subwindows;
    FILE *output;
    FILE *pipe_input;
    FILE *screen_output;
    bool screen_initialized;
    bool use_colors;
    bool use_scrollbar;
    bool use_shadow;
    bool visit_items;
    const char *separate_widget;
    int aspect;
    int output_count;
    int tab_len;
    FILE *input;
    FILE *trace_output;
    bool no_mouse;
    int visit_cols;
    // Set by the first list box (menu, checklist, build list, tree view) and
    // left set on purpose: the boxes chained after it draw their buttons
    // without hot-key letters too.
    bool plain_buttons;
    // Where the option table stores --print-text-only (as the trace shows);
    // cleared before the option is carried out, nothing reads it: the text
    // is laid out by tvl_text_print_only.
    bool text_only;
    int text_height;
    int text_width;
    int screen_height;
    int screen_width;
    bool had_resize;
    int color_mode;
};

extern tavlet_vars_t tavlet_vars;
extern tavlet_state_t tavlet_state;

// For a box run inside another one, which reads the settings anywhere below
// it: keeps a copy of tavlet_vars and puts it back when the scope ends, on
// every way out. The answer text (its buffer, room and length) is the
// current box's and stays as it is.
class tvl_vars_scope {
public:
    tvl_vars_scope() : saved_(tavlet_vars) {}
    ~tvl_vars_scope();
    tvl_vars_scope(const tvl_vars_scope &) = delete;
    tvl_vars_scope &operator=(const tvl_vars_scope &) = delete;

private:
    tavlet_vars_t saved_;
};
