// SPDX-License-Identifier: GPL-2.0-only
// String helpers every layer shares.
#pragma once

// Heap copy of text (null for null); allocation failure is fatal.
char *tvl_strclone(const char *text);
