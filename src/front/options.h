// SPDX-License-Identifier: GPL-2.0-only
// The option table: every option of the program, box options included. It
// drives word lookup (with negated forms), the generic storing of values into
// the settings records, the special actions and the help listing.
#pragma once

#include <cstddef>

// raise_usage_error, which the option readers and their callers use.
#include "front/usage_error.h"

enum tvl_option_code {
    o_none = 0,
    o_allow_close = 1,
    o_and_widget,
    o_ascii_lines,
    o_aspect,
    o_auto_placement,
    o_backtitle,
    o_beep,
    o_beep_after,
    o_begin,
    o_cancel_label,
    o_checklist,
    o_clear,
    o_color_mode,
    o_colors,
    o_column_separator,
    o_cr_wrap,
    o_create_rc,
    o_cursor_off_label,
    o_date_format,
    o_default_button,
    o_default_item,
    o_defaultno,
    o_erase_on_exit,
    o_exit_label,
    o_extra_button,
    o_extra_label,
    o_fixed_font,
    o_form,
    o_gauge,
    o_help,
    o_help_button,
    o_help_label,
    o_help_status,
    o_help_tags,
    o_hfile,
    o_hline,
    o_icon,
    o_ignore,
    o_infobox,
    o_input_fd,
    o_inputbox,
    o_inputmenu,
    o_insecure,
    o_item_help,
    o_keep_colors,
    o_keep_tite,
    o_keep_window,
    o_last_key,
    o_max_input,
    o_menu,
    o_mixedform,
    o_mixedgauge,
    o_msgbox,
    o_no_cancel,
    o_no_close,
    o_no_collapse,
    o_no_hot_list,
    o_no_kill,
    o_no_label,
    o_no_lines,
    o_no_mouse,
    o_no_nl_expand,
    o_no_ok,
    o_no_shadow,
    o_ok_label,
    o_output_fd,
    o_output_separator,
    o_passwordbox,
    o_passwordform,
    o_pause,
    o_prgbox,
    o_print_maxsize,
    o_print_size,
    o_print_text_only,
    o_print_text_size,
    o_print_version,
    o_programbox,
    o_progressbox,
    o_quoted,
    o_radiolist,
    o_screen_center,
    o_scrollbar,
    o_separate_output,
    o_separate_widget,
    o_single_quoted,
    o_size_err,
    o_sleep,
    o_smooth,
    o_stderr,
    o_stdout,
    o_tab_correct,
    o_tab_len,
    o_tailbox,
    o_tailboxbg,
    o_textbox,
    o_time_format,
    o_timeout,
    o_title,
    o_trim,
    o_under_mouse,
    o_version,
    o_visit_items,
    o_wmclass,
    o_yes_label,
    o_yesno,
    o_fb,
    o_fullbutton,
    o_calendar,
    o_dselect,
    o_editbox,
    o_fselect,
    o_timebox,
    o_week_start,
    o_iso_week,
    o_buildlist,
    o_no_items,
    o_no_tags,
    o_rangebox,
    o_reorder,
    o_treeview,
    o_trace,
};

enum tvl_record { TVL_RECORD_NONE, TVL_RECORD_STATE, TVL_RECORD_VARS };
enum tvl_value_kind { TVL_VALUE_NONE, TVL_VALUE_INVERTED, TVL_VALUE_FLAG, TVL_VALUE_NUMBER, TVL_VALUE_STRING };
enum tvl_option_kind { TVL_KIND_COMMON = 1, TVL_KIND_BOX = 2, TVL_KIND_SPECIAL = 4 };
constexpr int TVL_KIND_ALL = TVL_KIND_COMMON | TVL_KIND_BOX | TVL_KIND_SPECIAL;

struct tvl_option {
    const char *name;  // without the leading "--"
    tvl_option_code code;
    tvl_record record;
    tvl_value_kind value_kind;
    size_t field;       // offset of the field in its record
    int kinds;          // tvl_option_kind bits
    // Read through tvl_option_usage and tvl_option_description: a box
    // option's row leaves both null, and its box's descriptor has them.
    const char *arg_text;  // shown by --help; null hides the option
    // One line for the manual page; --help does not print it.
    const char *description;
};

extern const tvl_option tvl_options[];
extern const int tvl_option_count;

// The row for word ("--name"), searching rows whose kinds meet `kinds`; with
// exact false, negated spellings are retried. Null when none.
const tvl_option *find_option(const char *word, int kinds, bool exact);
int option_code(const char *word, int kinds);

// True when word is an option word: before the driver has built its list, a
// syntax check (fatal for a malformed "--x..." word); after, list membership.
bool is_option(const char *word);
// The driver's option-word list (null-terminated), or null to go back to the
// syntax check.
void tvl_set_option_words(char **words);

// Applies common options from argv[start]; returns the index of the first
// word that is not one. print enables the print options' output.
int process_common_options(int argc, char **argv, int start, bool print);

// --trace at argv[index]: opens the trace (a second one is ignored) and
// traces the words being processed.
void tvl_trace_option(int argc, char **argv, int index);

// The TAVLETOPTS words split for the run (null when unset).
char **tvl_env_option_words(int *count);

// True once a print option ended the command line, so the driver can end
// normally without a box.
bool tvl_print_ended();

// Resets tavlet_vars for the next box, applies TAVLETOPTS and points the
// answer text at buffer.
void init_result(char *buffer);
