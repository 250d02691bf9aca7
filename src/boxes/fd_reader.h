// SPDX-License-Identifier: GPL-2.0-only
// Input read from a descriptor into a buffer of the box's own, so that the
// box knows which bytes have already come: everything there is handled at
// once and drawn once, and waiting for more is a step of its own. (A stdio
// stream hides what it has buffered, so a box reading through one can only
// take one line per wait.)
#pragma once

#include <cstddef>

struct tvl_fd_reader {
    char data[64 * 1024];
    size_t start;  // first byte not yet taken
    size_t end;    // end of the bytes read
    bool ended;    // end of input, or a read error
};

// Moves the bytes not yet taken to the front and reads what the descriptor
// has, waiting at most wait_ms for it (-1: until something comes). True when
// bytes came or the input ended; false when nothing came in time or a signal
// cut the wait.
bool tvl_fd_reader_fill(tvl_fd_reader *reader, int fd, int wait_ms);
// Bytes read and not yet taken.
inline size_t tvl_fd_reader_held(const tvl_fd_reader &reader) { return reader.end - reader.start; }
