// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/fd_reader.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

bool tvl_fd_reader_fill(tvl_fd_reader *reader, int fd, int wait_ms) {
    if (reader->ended) return true;
    pollfd wanted{fd, POLLIN, 0};
    if (poll(&wanted, 1, wait_ms) <= 0) return false;
    const size_t held = tvl_fd_reader_held(*reader);
    memmove(reader->data, reader->data + reader->start, held);
    reader->start = 0;
    reader->end = held;
    if (held == sizeof reader->data) return true;
    const ssize_t count = read(fd, reader->data + held, sizeof reader->data - held);
    if (count > 0) {
        reader->end += static_cast<size_t>(count);
        return true;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    reader->ended = true;
    return true;
}
