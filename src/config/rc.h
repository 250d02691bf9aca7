// SPDX-License-Identifier: GPL-2.0-only
// The run-time configuration file: appearance switches, colours and key
// bindings, read once at session start and written out by --create-rc.
#pragma once

// Reads the first file found of $TAVLETRC, $HOME/.tavletrc and
// /etc/tavletrc; no file is fine. On a bad line it writes "path:line:
// message" to standard error and the trace and returns false.
bool tvl_parse_rc();

// Writes the current switches, colours and user key bindings as a
// configuration file; fatal when the file cannot be opened.
void tvl_create_rc(const char *path);

// One line of the file without its newline (modified in place): null when it
// was applied or is a comment, else the error message.
const char *tvl_rc_statement(char *line);

// Colour numbers by name, case ignored: DEFAULT (-1), BLACK (0) .. WHITE
// (7); -2 for an empty or unknown name.
int tvl_color_value(const char *name);
// The name of a colour number, "?" when it has none.
const char *tvl_color_name(int value);

// The switches the file sets, in the order --create-rc writes them.
enum tvl_rc_kind { TVL_RC_NUMBER, TVL_RC_STRING, TVL_RC_BOOLEAN };
struct tvl_rc_variable {
    const char *name;
    tvl_rc_kind kind;
    int *number;        // TVL_RC_NUMBER
    const char **text;  // TVL_RC_STRING
    bool *flag;         // TVL_RC_BOOLEAN
    const char *description;
};
inline constexpr int TVL_RC_VARIABLE_COUNT = 7;
extern const tvl_rc_variable tvl_rc_variables[TVL_RC_VARIABLE_COUNT];
