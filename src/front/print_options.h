// SPDX-License-Identifier: GPL-2.0-only
// The print options: --print-maxsize and --print-text-size/--print-text-only.
#pragma once

// Writes "MaxSize: rows, columns" (less the shadow) to the output stream.
void tvl_print_maxsize();

// Handles --print-text-size / --print-text-only at argv[index]; returns the
// words consumed after the option. Sets *ended when the option and its
// parameters are the last words of the vector.
int tvl_print_text(int argc, char **argv, int index, bool print, bool text_only, bool *ended);
