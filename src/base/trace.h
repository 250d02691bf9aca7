// SPDX-License-Identifier: GPL-2.0-only
// The trace file written with --trace: what the program parsed, set, drew
// and read. Every call does nothing while no trace file is open. The layers
// above add their own entries: windows (screen/trace_window.h) and keys
// (input/trace_keys.h).
#pragma once

#include <cstdarg>

// With a path: open it for appending and write the header (once). With null:
// write the footer and close.
void tvl_trace_open(const char *path);
bool tvl_trace_is_open();

void tvl_trace_msg(const char *format, ...) __attribute__((format(printf, 1, 2)));
void tvl_trace_vmsg(const char *format, va_list args) __attribute__((format(printf, 1, 0)));

// "#%14s = text", continuation lines "#+" and 13 blanks; null shows "<NULL>".
void tvl_trace_2s(const char *name, const char *text);
void tvl_trace_2n(const char *name, int number);
