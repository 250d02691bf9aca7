// Exit codes, the process exit with its environment overrides, fatal errors
// and the small helpers every part shares.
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
// A write to the answer stream has just failed (errno tells why): fatal,
// the reason reported once.
[[noreturn]] void tvl_output_failed();

// The variable's value from its first non-blank character; null when unset,
// empty or only white space.
const char *tvl_env_text(const char *name);
// True with the value when the variable holds a whole integer (sign, then
// decimal, 0x hexadecimal or leading-0 octal).
bool tvl_env_number(const char *name, int *value);
// The number itself, 0 when unset or not a whole integer.
int tvl_env_number(const char *name);

// Heap copy of text (null for null); allocation failure is fatal.
char *tvl_strclone(const char *text);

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

// Whole-word integer conversion with base prefixes, as used by options and
// the environment. Returns false when the text is empty, partly converted or
// out of int range.
bool tvl_parse_int(const char *text, int base, int *value);
