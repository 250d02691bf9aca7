// SPDX-License-Identifier: GPL-2.0-only
// The C allocators as the program uses them: memory that is not there ends
// the run with the fatal "cannot allocate memory in <where>", so no caller
// checks for null. Counts are of elements of T; a count whose size in bytes
// does not fit a size_t fails the same way.
#pragma once

#include <cstddef>

// Allocates (old null) or resizes `old` to count * size bytes; zeroed when
// asked (a fresh block only).
void *tvl_allocate(void *old, std::size_t count, std::size_t size, bool zeroed, const char *where);

// count uninitialised elements.
template <typename T = char>
T *tvl_malloc(std::size_t count, const char *where) {
    return static_cast<T *>(tvl_allocate(nullptr, count, sizeof(T), false, where));
}

// count zeroed elements.
template <typename T = char>
T *tvl_calloc(std::size_t count, const char *where) {
    return static_cast<T *>(tvl_allocate(nullptr, count, sizeof(T), true, where));
}

// `block` (null: none yet) resized to count elements.
template <typename T>
T *tvl_realloc(T *block, std::size_t count, const char *where) {
    return static_cast<T *>(tvl_allocate(block, count, sizeof(T), false, where));
}
