// SPDX-License-Identifier: GPL-2.0-only
// The error for words on the command line that make no sense.
#pragma once

// "message.\nUse --help to list options.\n\n" through the fatal-error path.
[[noreturn]] void raise_usage_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
