// SPDX-License-Identifier: GPL-2.0-only
#ifndef HOST_LINUX_RANDOM_H
#define HOST_LINUX_RANDOM_H

#include <host/kernel_types.h>

// Declares the routine that fills a caller's buffer with random bytes.
HOST_C_BEGIN
void get_random_bytes(void *buf, size_t len);
HOST_C_END

#endif
