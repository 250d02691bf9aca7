// SPDX-License-Identifier: GPL-2.0-only
// The trace's entries for the keys the reader reads.
#pragma once

// A key the reader read, after the bindings mapped it; a run of empty reads
// is written once and then counted.
void tvl_trace_chr(int key, int fkey);
