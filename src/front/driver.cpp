// SPDX-License-Identifier: GPL-2.0-only
#include "front/driver.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "base/argv_split.h"
#include "base/exit.h"
#include "base/memory.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/trace.h"
#include "base/version.h"
#include "config/rc.h"
#include "front/box_arguments.h"
#include "front/box_table.h"
#include "front/help.h"
#include "front/hooks.h"
#include "front/options.h"
#include "front/print_options.h"
#include "input/callbacks.h"
#include "screen/session.h"
#include "screen/signals.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// --clear and --print-maxsize alone: curses started and ended on the
// terminal, as a session would draw on it.
void start_plain_curses() {
    tvl_require_terminal();
    FILE *screen = stdout;
    if (!isatty(fileno(stdout))) {
        char *path = nullptr;
        int fd = tvl_tty_open(&path, O_WRONLY);
        free(path);
        if (fd >= 0 && (screen = fdopen(fd, "w")) == nullptr) screen = stdout;
    }
    tavlet_state.screen_output = screen;
    tvl_start_curses(screen, stdin);
}

void end_plain_curses() {
    // Curses has to leave the screen before plain text is printed, such as the size that
    // print_maxsize_alone writes next.
    endwin();
    fflush(stdout);
}

[[noreturn]] void clear_alone() {
    start_plain_curses();
    refresh();
    // The rule's strings go to the terminal curses drew on, so the normal
    // screen is the one cleared even when the answer stream is redirected.
    tvl_alternate_screen_rule(tavlet_state.screen_output);
    end_plain_curses();
    tvl_exit(TVL_OK);
}

[[noreturn]] void print_maxsize_alone() {
    start_plain_curses();
    end_plain_curses();
    tvl_print_maxsize();
    tvl_exit(TVL_OK);
}

void clear_screen() {
    tvl_fill_screen();
    refresh();
}

// Room for 2048 characters of answer text and the terminator.
char result_buffer[2049];

// The argument vector, rewritten as --file, -- and --args are handled, and
// the option words: the only words that count as options when a box's
// tokens are counted.
struct arguments {
    std::vector<char *> words;       // null-terminated
    std::vector<char *> option_words;  // null-terminated once built
    // The null terminator is the last element and is not counted, so this plays the part of argc.
    int count() const { return static_cast<int>(words.size()) - 1; }
    // An insert may move the storage, so a pointer taken from here must be fetched again after
    // one.
    char **argv() { return words.data(); }
};

const char *program_path = "tavlet";

// start + count may reach count() but not pass it, or the null terminator would be erased too.
void eat_argv(arguments &args, int start, int count) {
    args.words.erase(args.words.begin() + start, args.words.begin() + start + count);
}

// The contents of --file files: the words read from them point into these
// buffers, which live for the run (never destroyed, so they stay reachable
// until the very end).
std::vector<char *> &word_files = *new std::vector<char *>;

// Far more than any command line holds.
constexpr size_t word_file_limit = size_t{64} << 20;

// Reads a --file file (or "&N" descriptor) whole.
char *read_word_file(const char *name) {
    FILE *file = nullptr;
    if (name[0] == '&') {
        int fd;
        if (tvl_parse_int(name + 1, 10, &fd) && fd >= 0) file = fdopen(fd, "r");
    } else {
        file = fopen(name, "r");
    }
    if (file == nullptr) tvl_fatal("Cannot open --file %s", name);
    tvl_trace_msg("# opened --file %s ..\n", name);
    size_t used = 0;
    size_t room = 0;
    // Listed from the start, so that the buffer stays reachable whatever
    // happens while it fills.
    word_files.push_back(nullptr);
    char *&text = word_files.back();
    for (;;) {
        // Room for the next chunk and the terminator, growing by doubling
        // so that a large file is not copied over and over.
        if (room < used + 8193) {
            room = std::max(2 * room, used + 8193);
            text = tvl_realloc(text, room, "unescape_argv");
        }
        size_t got = fread(text + used, 1, 8192, file);
        if (ferror(file)) tvl_fatal("error on filehandle in unescape_argv");
        // The words end at a NUL byte, so a device such as /dev/zero ends
        // the reading there; a source that never ends is cut off.
        const bool nul = memchr(text + used, '\0', got) != nullptr;
        used += got;
        // fread reads on after a short read (a slow pipe or FIFO) until the
        // chunk is full, so fewer bytes mean the end of the file.
        if (got < 8192 || nul) break;
        if (used >= word_file_limit) tvl_fatal("--file %s is larger than %zu bytes", name, word_file_limit);
    }
    fclose(file);
    text[used] = '\0';
    return text;
}

// The first byte first: most words of a long command line are no option.
bool is_word(const char *word, const char *name) { return word[0] == name[0] && strcmp(word, name) == 0; }

// Registers the TAVLETOPTS option words and expands the command line:
// "--" protects the next word, "--args" shows the words, "--file" inserts
// a file's words.
void unescape_argv(arguments &args, char **env_words) {
    tvl_trace_msg("# unescape_argv\n");
    tvl_alloc_scope scope("unescape_argv");
    for (char **p = env_words; p != nullptr && *p != nullptr && strcmp(*p, "--") != 0; ++p)
        if (is_option(*p)) args.option_words.push_back(*p);

    const int limit = args.count() + 20;
    int files = 0;
    int i = 1;
    while (i < args.count()) {
        char *word = args.words[i];
        if (is_word(word, "--")) {
            eat_argv(args, i, 1);
            ++i;  // the protected word is never examined
        } else if (is_word(word, "--args")) {
            fprintf(stderr, "Showing arguments at arg%d\n", i);
            for (int k = 0; k < args.count(); ++k) fprintf(stderr, " arg%d:%s\n", k, args.words[k]);
            eat_argv(args, i, 1);
        } else if (is_word(word, "--file")) {
            if (++files > limit) tvl_fatal("Too many --file options");
            if (i + 1 >= args.count()) tvl_fatal("No value given for --file");
            char *text = read_word_file(args.words[i + 1]);
            char **inserted = tvl_string_to_argv(text);
            int n = tvl_count_argv(inserted);
            eat_argv(args, i, 2);
            args.words.insert(args.words.begin() + i, inserted, inserted + n);
            free(inserted);
            tvl_trace_msg("# finished --file\n");
        } else {
            if (word[0] == '-' && word[1] == '-' && isalpha(static_cast<unsigned char>(word[2]))) {
                args.option_words.push_back(word);
                tvl_trace_msg("#\toption argv[%d]=%s\n", i, word);
            }
            ++i;
        }
    }
    int registered = static_cast<int>(args.option_words.size());
    args.option_words.push_back(nullptr);
    tvl_set_option_words(args.option_words.data());
    tvl_trace_msg("#\t%d options vs %d arguments\n", registered, args.count());
}

FILE *open_fd_option(arguments &args, int i, const char *mode, const char *failure) {
    int fd;
    // The test for a following word comes first, so the terminator is never parsed. A negative
    // number parses but opens nothing, and ends in the caller's failure text.
    if (i + 1 >= args.count() || !tvl_parse_int(args.words[i + 1], 0, &fd))
        raise_usage_error("Expected a numeric-parameter for %.20s", args.words[i]);
    FILE *stream = fd >= 0 ? fdopen(fd, mode) : nullptr;
    if (stream == nullptr) tvl_fatal("%s", failure);
    return stream;
}

void discard(arguments &args, int i, int count) {
    tvl_trace_msg("# discarding %d parameters starting with argv[%d] (%s)\n", count, i, args.words[i]);
    eat_argv(args, i, count);
}

// Options that act on the whole run, wherever they stand.
bool prescan(arguments &args) {
    bool keep_tite = false;
    int i = 1;
    // i advances only past words that are kept; after a discard the next word has slid into the
    // same place.
    while (i < args.count()) {
        const tvl_option *row = find_option(args.words[i], TVL_KIND_ALL, false);
        switch (row ? row->code : o_none) {
        case o_help:
            tvl_help(program_path);
        case o_input_fd:
            tavlet_state.input = open_fd_option(args, i, "r", "Cannot open input-fd\n");
            discard(args, i, 2);
            break;
        case o_output_fd:
            tavlet_state.output = open_fd_option(args, i, "w", "Cannot open output-fd\n");
            discard(args, i, 2);
            break;
        case o_stderr:
            tavlet_state.output = stderr;
            discard(args, i, 1);
            break;
        case o_stdout:
            tavlet_state.output = stdout;
            discard(args, i, 1);
            break;
        case o_keep_tite:
            keep_tite = true;
            discard(args, i, 1);
            break;
        case o_version:
            tavlet_state.output = stdout;
            fprintf(stdout, "Version: %s\n", tvl_version());
            tvl_exit(TVL_OK);
        case o_trace:
            // The position counts after removals: in --stderr --trace f, --stderr is already gone
            // and --trace stands at 1. Further along, the word is left in the vector.
            if (i == 1) {
                tvl_trace_option(args.count(), args.argv(), i);
                discard(args, i, 2);
                break;
            }
            ++i;
            break;
        default:
            ++i;
            break;
        }
    }
    return keep_tite;
}

// The one-word command lines.
[[noreturn]] void run_single_option(const char *word) {
    // The one word is what prescan left over, so --stdout --print-version ends here too. A word
    // that fits no case, known option or not, gets the help text.
    const tvl_option *row = find_option(word, TVL_KIND_ALL, false);
    switch (row ? row->code : o_none) {
    case o_clear:
        clear_alone();
    case o_ignore:
        tvl_exit(TVL_OK);
    case o_print_maxsize:
        print_maxsize_alone();
    case o_print_version:
        // Goes to the answer stream that prescan settled, stderr by default, whereas --version
        // forces stdout.
        fprintf(tavlet_state.output, "Version: %s\n", tvl_version());
        tvl_exit(TVL_OK);
    default:
        tvl_help(program_path);
    }
}

[[noreturn]] void create_rc(arguments &args) {
    if (args.count() != 3) raise_usage_error("Expected a filename for %.50s", args.words[1]);
    tavlet_state.use_colors = true;
    tavlet_state.use_shadow = true;
    if (!tvl_parse_rc()) tvl_fatal("tavlet: tvl_parse_rc");
    tvl_create_rc(args.words[2]);
    tvl_exit(TVL_OK);
}

bool is_prompt_token(const char *before) {
    if (!is_option(before)) return false;
    int code = option_code(before, TVL_KIND_ALL);
    return code != o_title && code != o_backtitle && code != o_hline && code != o_hfile;
}

// Each box's prompt gets the whitespace clean-up its options ask for.
void clean_tokens(char **tokens, int count) {
    for (int k = 1; k < count; ++k) {
        if (!is_prompt_token(tokens[k - 1])) continue;
        // tvl_text_clean edits in place, so it is given a copy rather than a word from argv or a
        // --file buffer. In --msgbox hi 5 20 only hi follows an option word, so only hi is
        // replaced.
        char *copy = strdup(tokens[k]);
        if (copy == nullptr) copy = strdup("?");
        else tvl_text_clean(copy);
        tokens[k] = copy;
    }
}

// A script reads the answer: one that does not arrive whole ends the run
// as an error instead of passing for an answer.
void put_answer_text(const char *text, FILE *out) {
    if (fputs(text, out) == EOF) tvl_output_failed();
}

void write_answer() {
    FILE *out = tavlet_state.output;
    const char *text = tavlet_vars.input_result;
    bool has_text = text != nullptr && *text != '\0';
    const bool separated = tavlet_state.output_count > 1 && !tavlet_vars.separate_output;
    if (!separated && !has_text) return;
    if (separated) put_answer_text(tavlet_state.separate_widget ? tavlet_state.separate_widget : "\t", out);
    if (has_text) {
        tvl_trace_msg("# input_result:\n%s\n", text);
        put_answer_text(text, out);
    }
    if (fflush(out) != 0 || ferror(out)) tvl_output_failed();
}

// The box the tokens name, checked against the chain's options and its
// token counts, its prompts cleaned; *count: its tokens. A usage error
// ends the run.
const tvl_box_entry *checked_box(char **tokens, int *count) {
    const tvl_box_entry *box = tvl_find_box(static_cast<tvl_option_code>(option_code(tokens[0], TVL_KIND_BOX)));
    if (tavlet_vars.separate_output && (box == nullptr || !box->separate_output))
        raise_usage_error("Unexpected widget with --separate-output %.20s", tokens[0]);
    tvl_show_backtitle();

    if (box == nullptr) {
        if (option_code(tokens[0], TVL_KIND_ALL) != 0) raise_usage_error("Unexpected option %.20s", tokens[0]);
        raise_usage_error("Unknown option %.20s", tokens[0]);
    }
    int n = count_tokens(tokens);
    if (n < box->min_tokens)
        raise_usage_error("Expected at least %d tokens for %.20s, have %d", box->min_tokens - 1, tokens[0], n - 1);
    if (box->max_tokens != 0 && n > box->max_tokens)
        raise_usage_error("Expected no more than %d tokens for %.20s, have %d", box->max_tokens - 1, tokens[0], n - 1);
    clean_tokens(tokens, n);
    *count = n;
    return box;
}

// Runs the box and writes its answer; its exit status. *consumed: its
// tokens on the way in, the tokens it used on the way out.
int run_box(const tvl_box_entry &box, char **tokens, int *consumed) {
    tvl_trace_msg("# execute %s\n", tokens[0]);
    const int status = box.entry(tavlet_vars.title, tokens, consumed);
    tvl_trace_msg("# widget returns %d\n", status);

    if (status == TVL_OK || status == TVL_HELP || status == TVL_EXTRA || status == TVL_ITEM_HELP) write_answer();
    if (tavlet_vars.input_result != result_buffer) {
        free(tavlet_vars.input_result);
        tavlet_vars.input_result = nullptr;
    }
    return status;
}

// After a box that did not end with ESC: --beep-after and --sleep, then
// what joins it to the next box. True when the chain ends here.
bool chain_ends_after(arguments &args, int *offset, int status) {
    if (tavlet_vars.beep_after) beep();
    // A negative --sleep would otherwise wait for decades.
    if (tavlet_vars.sleep > 0) sleep(static_cast<unsigned>(tavlet_vars.sleep));
    if (*offset >= args.count()) return false;
    char *next = args.words[*offset];
    if (!is_option(next)) raise_usage_error("Expected --and-widget, not %.20s", next);
    if (option_code(next, TVL_KIND_ALL) == o_and_widget) {
        ++*offset;
        return false;
    }
    if (status != TVL_OK) return true;
    tavlet_vars.clear = true;
    clear_screen();
    return false;
}

int run_boxes(arguments &args, int first) {
    int offset = 1;
    int status = TVL_OK;
    bool done = false;
    while (offset < args.count() && !done) {
        init_result(result_buffer);
        offset = process_common_options(args.count(), args.argv(), offset, offset > first);
        if (offset >= args.count()) {
            if (tvl_print_ended()) break;
            raise_usage_error("Expected a box option");
        }
        char **tokens = args.argv() + offset;
        int consumed = 0;
        const tvl_box_entry *box = checked_box(tokens, &consumed);
        status = run_box(*box, tokens, &consumed);
        offset += consumed;
        // After ESC no further box runs, but --clear still clears.
        done = status == TVL_ESC || chain_ends_after(args, &offset, status);
        if (tavlet_vars.clear) clear_screen();
    }
    return status;
}

}  // namespace

int tavlet_main(int argc, char **argv) {
    tvl_install_hooks();
    tvl_occupy_standard_fds();
    tvl_catch_ending_signals();
    tvl_install_new_handler("main");
    memset(&tavlet_state, 0, sizeof tavlet_state);
    memset(&tavlet_vars, 0, sizeof tavlet_vars);
    setlocale(LC_ALL, "");
    tvl_text_locale();

    init_result(result_buffer);
    arguments args;
    args.words.assign(argv, argv + argc);
    args.words.push_back(nullptr);
    int env_count = 0;
    unescape_argv(args, tvl_env_option_words(&env_count));
    program_path = args.words[0];
    tavlet_state.output = stderr;
    tavlet_state.input = stdin;

    bool keep_tite = prescan(args);
    init_result(result_buffer);
    tavlet_vars.keep_tite = keep_tite;

    if (args.count() < 2) tvl_help(program_path);
    if (args.count() == 2) run_single_option(args.words[1]);
    if (strcmp(args.words[1], "--create-rc") == 0) create_rc(args);

    int first = process_common_options(args.count(), args.argv(), 1, true);
    if (first >= args.count()) tvl_exit(TVL_OK);
    init_tavlet(tavlet_state.input, tavlet_state.output);
    int status = run_boxes(args, first);

    tvl_detach_background(status);
    if (tavlet_state.screen_initialized) {
        refresh();
        tvl_end_session();
    }
    tvl_exit(status);
}

std::vector<char *> tvl_expand_arguments(int argc, char **argv) {
    arguments args;
    args.words.assign(argv, argv + argc);
    args.words.push_back(nullptr);
    unescape_argv(args, nullptr);
    // The option-word list lived in args.
    tvl_set_option_words(nullptr);
    return args.words;
}

void tvl_forget_word_files() {
    for (char *text : word_files) free(text);
    word_files.clear();
}
