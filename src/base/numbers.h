// SPDX-License-Identifier: GPL-2.0-only
// Whole numbers from words and from environment variables, and the texts of
// environment variables.
#pragma once

// Whole-word integer conversion with base prefixes, as used by options and
// the environment. Returns false when the text is empty, partly converted or
// out of int range.
bool tvl_parse_int(const char *text, int base, int *value);

// The variable's value from its first non-blank character; null when unset,
// empty or only white space.
const char *tvl_env_text(const char *name);
// True with the value when the variable holds a whole integer (sign, then
// decimal, 0x hexadecimal or leading-0 octal).
bool tvl_env_number(const char *name, int *value);
// The number itself, 0 when unset or not a whole integer.
int tvl_env_number(const char *name);
