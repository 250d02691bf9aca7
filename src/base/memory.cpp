// SPDX-License-Identifier: GPL-2.0-only
#include "base/memory.h"

#include <cstdint>
#include <cstdlib>

#include "base/exit.h"

void *tvl_allocate(void *old, std::size_t count, std::size_t size, bool zeroed, const char *where) {
    if (size != 0 && count > SIZE_MAX / size) tvl_fatal("cannot allocate memory in %s", where);
    // Never 0 bytes: realloc would free the block and give null.
    const std::size_t bytes = count * size == 0 ? 1 : count * size;
    void *block = old != nullptr ? realloc(old, bytes) : zeroed ? calloc(bytes, 1) : malloc(bytes);
    if (block == nullptr) tvl_fatal("cannot allocate memory in %s", where);
    return block;
}
