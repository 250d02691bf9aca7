// SPDX-License-Identifier: GPL-2.0-only
// Column alignment of list item texts split at --column-separator.
#pragma once

#include <cstddef>

// texts points at the first text pointer; the next one is `stride` bytes on
// (list boxes pass the text field of their item records). Each pointer is
// replaced by an aligned heap copy. Nothing happens without a separator.
void tvl_align_columns(const char **texts, size_t stride, int count);
// Frees the copies made by tvl_align_columns.
void tvl_free_aligned(const char **texts, size_t stride, int count);
