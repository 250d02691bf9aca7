// SPDX-License-Identifier: GPL-2.0-only
#pragma once

// Prints the help text, generated from the option and box tables, on
// standard output and exits 0.
[[noreturn]] void tvl_help(const char *program_path);
