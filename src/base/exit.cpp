// SPDX-License-Identifier: GPL-2.0-only
#include "base/exit.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unistd.h>

#include "base/numbers.h"
#include "base/settings.h"
#include "base/trace.h"

namespace {

struct exit_name {
    int code;
    const char *name;
};

constexpr exit_name exit_names[] = {
    {TVL_ESC, "ESC"},     {TVL_UNKNOWN, "UNKNOWN"}, {TVL_ERROR, "ERROR"},
    {TVL_OK, "OK"},       {TVL_CANCEL, "CANCEL"},   {TVL_HELP, "HELP"},
    {TVL_EXTRA, "EXTRA"}, {TVL_ITEM_HELP, "ITEM_HELP"},
};

struct exit_override {
    int code;
    const char *variable;
};

constexpr exit_override exit_overrides[] = {
    {TVL_CANCEL, "TAVLET_CANCEL"}, {TVL_ERROR, "TAVLET_ERROR"},
    {TVL_ESC, "TAVLET_ESC"},       {TVL_EXTRA, "TAVLET_EXTRA"},
    {TVL_HELP, "TAVLET_HELP"},     {TVL_OK, "TAVLET_OK"},
    {TVL_ITEM_HELP, "TAVLET_ITEM_HELP"}, {TVL_TIMEOUT, "TAVLET_TIMEOUT"},
};

// Looks the status up in the override table; true when its variable held a
// whole number, which then replaces the status.
bool apply_override(int *status) {
    for (const auto &row : exit_overrides) {
        if (row.code == *status) {
            int value;
            if (tvl_env_number(row.variable, &value)) {
                *status = value;
                return true;
            }
            return false;
        }
    }
    return false;
}

const char *new_handler_where = "tavlet";

// Set once a failed write has been reported, so that the exit does not
// report it again.
bool output_failure_reported = false;

// The message of the last fatal error this process reported. A detached
// worker inherits it and stays silent when it fails the same way, as the
// background box that made the first error fails again there.
char reported[2048];

const char *output_failure(int error) {
    static char text[160];
    snprintf(text, sizeof text, "cannot write the output: %s", strerror(error != 0 ? error : EIO));
    return text;
}

// Flushes the answer stream and, unless it is standard error (still needed
// for messages), closes it. False when anything written to it was lost;
// *error then holds the reason, 0 when only an earlier write knew it.
bool answer_stream_delivered(int *error) {
    FILE *out = tavlet_state.output;
    *error = 0;
    if (out == nullptr) return true;
    tavlet_state.output = nullptr;
    const bool written = !ferror(out);
    errno = 0;
    const bool flushed = out == stderr ? fflush(out) == 0 : fclose(out) == 0;
    if (!flushed) *error = errno;
    return written && flushed;
}

void report(const char *message) {
    if (strcmp(message, reported) == 0) return;
    snprintf(reported, sizeof reported, "%s", message);
    fprintf(stderr, "\n%s\n", message);
}

void on_allocation_failure() { tvl_fatal("cannot allocate memory in %s", new_handler_where); }

}  // namespace

tvl_fatal_hook tvl_fatal_restore_terminal_hook = nullptr;
tvl_fatal_hook tvl_fatal_end_background_hook = nullptr;

const char *tvl_exitcode_name(int code) {
    for (const auto &row : exit_names)
        if (row.code == code) return row.name;
    return "?";
}

const char *tvl_exit_variable(int code) {
    for (const auto &row : exit_overrides)
        if (row.code == code) return row.variable;
    return nullptr;
}

int tvl_mapped_status(int status) {
    if (!apply_override(&status) && status == TVL_ITEM_HELP) {
        status = TVL_HELP;
        apply_override(&status);
    }
    return status;
}

void tvl_exit(int status) {
    int error = 0;
    if (!answer_stream_delivered(&error)) {
        if (!output_failure_reported) {
            output_failure_reported = true;
            fprintf(stderr, "\n%s\n", output_failure(error));
        }
        status = TVL_ERROR;
    }
    status = tvl_mapped_status(status);
    tvl_trace_open(nullptr);
    if (tavlet_state.input == nullptr || tavlet_state.input == stdin) exit(status);
    fclose(tavlet_state.input);
    if (tavlet_state.pipe_input != nullptr && tavlet_state.pipe_input != stdin)
        fclose(tavlet_state.pipe_input);
    _exit(status);
}

void tvl_fatal(const char *format, ...) {
    char message[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);

    // The terminal is restored before the message. Background boxes that
    // go on after the error keep the screen; the terminal goes back to the
    // shell's modes for them, as at the end of a run.
    if (tvl_fatal_restore_terminal_hook != nullptr) tvl_fatal_restore_terminal_hook();
    report(message);
    // One trace line per error, also for messages without their own newline.
    size_t length = strlen(message);
    tvl_trace_msg("## Error: %s%s", message, length > 0 && message[length - 1] == '\n' ? "" : "\n");
    // A detached worker, whose fatal error ends it, or whose background
    // boxes have ended after this one's error, still has the session.
    if (tvl_fatal_end_background_hook != nullptr) tvl_fatal_end_background_hook();
    fflush(stderr);
    fflush(stdout);
    tvl_exit(strcmp(format, "timeout") == 0 ? TVL_TIMEOUT : TVL_ERROR);
}

void tvl_output_failed() {
    const int error = errno;
    output_failure_reported = true;
    tvl_fatal("%s", output_failure(error));
}

void tvl_install_new_handler(const char *where) {
    new_handler_where = where;
    std::set_new_handler(on_allocation_failure);
}

tvl_alloc_scope::tvl_alloc_scope(const char *where) : previous_(new_handler_where) { tvl_install_new_handler(where); }

tvl_alloc_scope::~tvl_alloc_scope() { tvl_install_new_handler(previous_); }
