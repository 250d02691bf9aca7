// SPDX-License-Identifier: GPL-2.0-only
#include "front/options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <string>

#include "base/argv_split.h"
#include "base/exit.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "base/version.h"
#include "front/print_options.h"
#include "screen/session.h"

namespace {

char **option_words = nullptr;  // the driver's list, once built
bool print_ended = false;

// TAVLETOPTS, split once for the run.
bool env_options_read = false;
// String settings taken from TAVLETOPTS point straight into these words, so they have to live for
// the whole run.
char **env_words = nullptr;
int env_count = 0;

// A row qualifies when it shares at least one bit with kinds, so the same name can give different
// rows to different callers. The first match in table order wins.
const tvl_option *find_exact(const char *name, int kinds) {
    for (int i = 0; i < tvl_option_count; ++i) {
        const tvl_option &row = tvl_options[i];
        if ((row.kinds & kinds) != 0 && strcmp(row.name, name) == 0) return &row;
    }
    return nullptr;
}

bool starts_option(const char *word) {
    return word != nullptr && word[0] == '-' && word[1] == '-' && isalpha(static_cast<unsigned char>(word[2]));
}

const char *record_name(tvl_record record) { return record == TVL_RECORD_STATE ? "tavlet_state" : "tavlet_vars"; }

// row.field is a byte offset, so T must be the member's real type. Any record other than
// TVL_RECORD_STATE resolves to tavlet_vars, and number rows are stored without a record test, so a
// number row has to name a real record.
template <typename T>
T &field_of(const tvl_option &row) {
    char *base = row.record == TVL_RECORD_STATE ? reinterpret_cast<char *>(&tavlet_state)
                                                : reinterpret_cast<char *>(&tavlet_vars);
    return *reinterpret_cast<T *>(base + row.field);
}

// The value a flag row takes from the word that reached it.
bool flag_value(const tvl_option &row, const char *word) {
    bool direct = strcmp(word + 2, row.name) == 0;
    if (direct) return row.value_kind == TVL_VALUE_FLAG;
    // Reached when the lookup had to change the spelling. For a FLAG row "no-cancel", "--nocancel"
    // is negated on both sides and gives true, while "--cancel" differs and gives false; an
    // INVERTED row gives the opposite.
    bool word_negated = strncmp(word + 2, "no", 2) == 0;
    bool row_negated = strncmp(row.name, "no", 2) == 0;
    return row.value_kind == TVL_VALUE_FLAG ? word_negated == row_negated : word_negated != row_negated;
}

const char *string_parameter(int argc, char **argv, int index) {
    if (index + 1 >= argc || argv[index + 1] == nullptr)
        raise_usage_error("Expected a string-parameter for %.20s", argv[index]);
    return argv[index + 1];
}

int numeric_parameter(int argc, char **argv, int index, int at) {
    int value;
    if (at >= argc || argv[at] == nullptr || !tvl_parse_int(argv[at], 0, &value))
        raise_usage_error("Expected a numeric-parameter for %.20s", argv[index]);
    return value;
}

struct button_name {
    const char *name;
    int code;
};
constexpr button_name button_names[] = {{"ok", 0}, {"yes", 0}, {"cancel", 1}, {"no", 1}, {"help", 2}, {"extra", 3}};


// The generic step: stores the option's value; returns the words consumed
// after the option word.
int store_value(const tvl_option &row, int argc, char **argv, int i) {
    switch (row.value_kind) {
    case TVL_VALUE_FLAG:
    case TVL_VALUE_INVERTED: {
        bool value = flag_value(row, argv[i]);
        // Such a row has no field to write; whatever effect it has comes from special_step.
        if (row.record == TVL_RECORD_NONE) {
            tvl_trace_msg("#\t.. defer setting %s = %s\n", row.name, value ? "TRUE" : "FALSE");
        } else {
            field_of<bool>(row) = value;
            tvl_trace_msg("#\t.. set %s.%s = %s\n", record_name(row.record), row.name, value ? "TRUE" : "FALSE");
        }
        return 0;
    }
    case TVL_VALUE_NUMBER: {
        int value = numeric_parameter(argc, argv, i, i + 1);
        field_of<int>(row) = value;
        tvl_trace_msg("#\t.. set %s.%s = %d\n", record_name(row.record), row.name, value);
        return 1;
    }
    case TVL_VALUE_STRING: {
        const char *value = string_parameter(argc, argv, i);
        if (row.record == TVL_RECORD_NONE) {
            tvl_trace_msg("#\t.. defer setting %s = %s\n", row.name, value);
        } else {
            field_of<const char *>(row) = value;
            tvl_trace_msg("#\t.. set %s.%s = %s\n", record_name(row.record), row.name, value);
        }
        return 1;
    }
    case TVL_VALUE_NONE:
        break;
    }
    return 0;
}

// --begin y x, or --topleft for 0 0. Returns the words consumed after the
// option word.
int set_begin(int argc, char **argv, int i, int used) {
    if (strcmp(argv[i], "--topleft") == 0) {
        tavlet_vars.begin_y = tavlet_vars.begin_x = 0;
        return used;
    }
    tavlet_vars.begin_y = numeric_parameter(argc, argv, i, i + 1);
    tavlet_vars.begin_x = numeric_parameter(argc, argv, i, i + 2);
    return 2;
}

void set_default_button(const char *name) {
    const button_name *found = nullptr;
    for (const auto &button : button_names)
        if (strcasecmp(button.name, name) == 0) found = &button;
    if (found == nullptr) raise_usage_error("Button name \"%.20s\" unknown", name);
    tavlet_vars.default_button = found->code;
    tavlet_vars.defaultno = found->code == 1;
}

// The options that print something, when `print` says this pass prints.
// Returns the words consumed after the option word.
int print_step(const tvl_option &row, int argc, char **argv, int i, int used, bool print) {
    switch (row.code) {
    case o_print_maxsize:
        if (print) {
            if (i + 1 >= argc) {
                print_ended = true;
                tvl_end_if_started();
            }
            tvl_print_maxsize();
        }
        return used;
    case o_print_version:
        if (print) fprintf(tavlet_state.output, "Version: %s\n", tvl_version());
        return used;
    default:
        // The generic flag store is for the trace only: tvl_print_text asks
        // for the text-only layout itself.
        tavlet_state.text_only = false;
        return tvl_print_text(argc, argv, i, print, row.code == o_print_text_only, &print_ended);
    }
}

// The special step; `used` is what the generic step consumed. Returns the
// words consumed after the option word.
int special_step(const tvl_option &row, int argc, char **argv, int i, int used, bool print) {
    switch (row.code) {
    case o_ascii_lines:
        tavlet_vars.no_lines = false;
        break;
    case o_no_lines:
        tavlet_vars.ascii_lines = false;
        break;
    case o_begin:
        return set_begin(argc, argv, i, used);
    case o_default_button:
        set_default_button(argv[i + 1]);
        break;
    case o_defaultno:
        tavlet_vars.default_button = 1;
        break;
    case o_no_mouse:
        mousemask(0, nullptr);
        break;
    case o_visit_items:
        tavlet_state.visit_cols = 1;
        break;
    case o_iso_week:
        if (tavlet_vars.week_start == nullptr) tavlet_vars.week_start = "1";
        break;
    case o_trace:
        tvl_trace_option(argc, argv, i);
        used = 1;
        break;
    case o_print_maxsize:
    case o_print_version:
    case o_print_text_size:
    case o_print_text_only:
        return print_step(row, argc, argv, i, used, print);
    default:
        break;
    }
    return used;
}

}  // namespace

const tvl_option *find_option(const char *word, int kinds, bool exact) {
    if (!starts_option(word)) return nullptr;
    const char *name = word + 2;
    if (const tvl_option *row = find_exact(name, kinds)) return row;
    if (exact) return nullptr;
    if (strncmp(name, "no", 2) == 0) {
        // "--nofoo" and "--no-foo" both leave "foo" here. A row named "no-foo" is preferred, and
        // the plain "foo" is tried after it.
        const char *rest = name + 2;
        if (*rest == '-') ++rest;
        // A doubly negated word ("--no-no-shadow") names nothing.
        if (strncmp(rest, "no", 2) == 0) return nullptr;
        std::string negated = std::string("no-") + rest;
        if (const tvl_option *row = find_exact(negated.c_str(), kinds)) return row;
        return find_exact(rest, kinds);
    }
    // A plain word can also reach a row listed only in negated form, as "--foo" reaches "no-foo".
    std::string negated = std::string("no-") + name;
    return find_exact(negated.c_str(), kinds);
}

int option_code(const char *word, int kinds) {
    const tvl_option *row = find_option(word, kinds, false);
    return row ? row->code : 0;
}

void tvl_set_option_words(char **words) { option_words = words; }

bool is_option(const char *word) {
    // Every option word starts with a dash: the list's scan is for those.
    if (word == nullptr || word[0] != '-') return false;
    if (option_words != nullptr) {
        for (char **p = option_words; *p != nullptr; ++p)
            if (*p == word) return true;
        return false;
    }
    if (!starts_option(word)) return false;
    for (const char *p = word + 3; *p != '\0'; ++p)
        if (strchr("0123456789-abcdefghijklmnopqrstuvwxyz", *p) == nullptr) tvl_fatal("Invalid option \"%s\"", word);
    return true;
}

int process_common_options(int argc, char **argv, int start, bool print) {
    tvl_trace_msg("# process_common_options, offset %d:%d\n", start, argc);
    int i = start;
    while (i < argc && argv[i] != nullptr) {
        tvl_trace_msg("#\targv[%d] = %s\n", i, argv[i]);
        const tvl_option *row = find_option(argv[i], TVL_KIND_COMMON, false);
        if (row == nullptr) break;
        int used = store_value(*row, argc, argv, i);
        // Runs after the store because it may override what was stored, as with text_only, and its
        // count replaces the generic one.
        used = special_step(*row, argc, argv, i, used, print);
        i += 1 + used;
    }
    // Zero counts as unset, and the default is filled in even when the walk applied no option.
    if (tavlet_state.aspect == 0) tavlet_state.aspect = 9;
    return i;
}

void tvl_trace_option(int argc, char **argv, int index) {
    const char *path = string_parameter(argc, argv, index);
    if (tvl_trace_is_open())
        tvl_trace_msg("# ignore extra --trace option\n");
    else
        tvl_trace_open(path);
    tvl_trace_msg("# Parameters:\n");
    for (int i = 0; i < argc; ++i) tvl_trace_msg("#\targv[%d] = %s\n", i, argv[i]);
}

bool tvl_print_ended() { return print_ended; }

void init_result(char *buffer) {
    tvl_trace_msg("# init_result\n");
    // This also drops the previous input_result without freeing it, so a caller that still needs a
    // heap answer must hold the pointer itself.
    memset(&tavlet_vars, 0, sizeof tavlet_vars);
    tavlet_vars.input_result = buffer;
    if (buffer != nullptr) buffer[0] = '\0';
    // Zero is already the code of "ok" and "yes", so no choice needs a value of its own.
    tavlet_vars.default_button = -1;
    if (!env_options_read) {
        env_options_read = true;
        if (const char *value = tvl_env_text("TAVLETOPTS")) {
            env_words = tvl_string_to_argv(tvl_strclone(value));
            env_count = tvl_count_argv(env_words);
        }
    }
    // Repeated on each call because the memset has just cleared what these words had set. It comes
    // after the defaults so that the words can override them.
    if (env_words != nullptr) process_common_options(env_count, env_words, 0, false);
}

char **tvl_env_option_words(int *count) {
    *count = env_count;
    return env_words;
}
