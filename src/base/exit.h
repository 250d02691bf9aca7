// SPDX-License-Identifier: GPL-2.0-only
// Exit codes, the process exit with its environment overrides, and fatal
// errors.
#pragma once

enum tvl_exit_code {
    TVL_ERROR = -1,
    TVL_OK = 0,
    TVL_CANCEL = 1,
    TVL_HELP = 2,
    TVL_EXTRA = 3,
    TVL_ITEM_HELP = 4,
    TVL_TIMEOUT = 5,
    TVL_ESC = 255,
    TVL_UNKNOWN = -2,
};

// Name of an exit code for traces ("OK", "CANCEL", ...), "?" when unknown.
const char *tvl_exitcode_name(int code);

// The TAVLET_* variable that overrides an exit status, null when none.
const char *tvl_exit_variable(int code);

// Exit status after the TAVLET_* overrides; ITEM_HELP falls back to HELP.
int tvl_mapped_status(int status);

// Ends the process with the status mapped through the overrides. The answer
// stream is flushed (and closed, unless it is standard error) first: when
// anything written to it did not arrive, the status becomes ERROR, with a
// message on standard error.
[[noreturn]] void tvl_exit(int status);
[[noreturn]] void tvl_fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Hooks of the fatal path into the layers above, set at start-up by
// tvl_install_hooks (front/hooks.h); a null hook is skipped.
using tvl_fatal_hook = void (*)();
// Before the message is written: gives the terminal back to the shell, or
// to the background boxes that go on after the error.
extern tvl_fatal_hook tvl_fatal_restore_terminal_hook;
// After the message: hands the background boxes to a detached worker, and
// ends the session a worker still has.
extern tvl_fatal_hook tvl_fatal_end_background_hook;
// A write to the answer stream has just failed (errno tells why): fatal,
// the reason reported once.
[[noreturn]] void tvl_output_failed();

// Installs the handler that turns allocation failure in standard containers
// into the fatal "cannot allocate memory in <where>" message.
void tvl_install_new_handler(const char *where);

// Names the routine in the allocation-failure message while it is alive.
class tvl_alloc_scope {
public:
    explicit tvl_alloc_scope(const char *where);
    ~tvl_alloc_scope();
    tvl_alloc_scope(const tvl_alloc_scope &) = delete;
    tvl_alloc_scope &operator=(const tvl_alloc_scope &) = delete;

private:
    const char *previous_;
};
