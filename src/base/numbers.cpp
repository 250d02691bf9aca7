// SPDX-License-Identifier: GPL-2.0-only
#include "base/numbers.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

const char *tvl_env_text(const char *name) {
    const char *value = getenv(name);
    if (value == nullptr) return nullptr;
    while (*value != '\0' && isspace(static_cast<unsigned char>(*value))) ++value;
    return *value == '\0' ? nullptr : value;
}

bool tvl_parse_int(const char *text, int base, int *value) {
    // The whole word must be the number: no leading blanks either.
    if (text == nullptr || *text == '\0' || isspace(static_cast<unsigned char>(*text))) return false;
    char *end = nullptr;
    errno = 0;
    long long number = strtoll(text, &end, base);
    if (end == text || *end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    *value = static_cast<int>(number);
    return true;
}

bool tvl_env_number(const char *name, int *value) {
    const char *text = getenv(name);
    int number;
    if (!tvl_parse_int(text, 0, &number)) return false;
    *value = number;
    return true;
}

int tvl_env_number(const char *name) {
    int value = 0;
    return tvl_env_number(name, &value) ? value : 0;
}
