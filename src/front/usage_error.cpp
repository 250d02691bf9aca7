// SPDX-License-Identifier: GPL-2.0-only
#include "front/usage_error.h"

#include <cstdarg>
#include <cstdio>

#include "base/exit.h"

void raise_usage_error(const char *format, ...) {
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    tvl_fatal("%s.\nUse --help to list options.\n\n", message);
}
