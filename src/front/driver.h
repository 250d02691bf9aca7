// SPDX-License-Identifier: GPL-2.0-only
// The program's entry: argument preparation, whole-run options, the box
// table and the chain of boxes.
#pragma once

#include <vector>

int tavlet_main(int argc, char **argv);

// The command line as the driver expands it (--file contents inserted, "--"
// and "--args" handled), null-terminated, for tests and fuzzing. The words
// of --file files stay valid until tvl_forget_word_files.
std::vector<char *> tvl_expand_arguments(int argc, char **argv);
void tvl_forget_word_files();
