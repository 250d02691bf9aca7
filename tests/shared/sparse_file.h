// SPDX-License-Identifier: GPL-2.0-only
// Sparse files for the tests of files larger than the disk may hold: the
// unit and the end-to-end tests make them alike.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>

// Makes the open file `fd` a sparse one of `size` bytes with text at its
// start and its end, and closes it; false where the disk has no room.
inline bool fill_sparse(int fd, off_t size, const std::string& head, const std::string& tail) {
    const bool made = ftruncate(fd, size) == 0 &&
                      pwrite(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size()) &&
                      pwrite(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())) ==
                          static_cast<ssize_t>(tail.size());
    close(fd);
    return made;
}
