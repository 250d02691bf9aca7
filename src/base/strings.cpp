// SPDX-License-Identifier: GPL-2.0-only
#include "base/strings.h"

#include <cstring>

#include "base/exit.h"

char *tvl_strclone(const char *text) {
    if (text == nullptr) return nullptr;
    char *copy = strdup(text);
    if (copy == nullptr) tvl_fatal("cannot allocate memory in tvl_strclone");
    return copy;
}
