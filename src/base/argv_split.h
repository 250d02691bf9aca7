// SPDX-License-Identifier: GPL-2.0-only
// Splitting one string (a --file file, TAVLETOPTS) into command-line words.
#pragma once

// Splits text in place; returns a new null-terminated array of pointers into
// text, or null when it holds no word. The caller frees only the array.
char **tvl_string_to_argv(char *text);
int tvl_count_argv(char **words);
