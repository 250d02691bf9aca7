// SPDX-License-Identifier: GPL-2.0-only
/* Basic kernel types and annotations for building kernel code in a process. */
#ifndef HOST_KERNEL_TYPES_H
#define HOST_KERNEL_TYPES_H

#include <errno.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define HOST_C_BEGIN extern "C" {
#define HOST_C_END }
#else
#define HOST_C_BEGIN
#define HOST_C_END
#endif

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef unsigned long long u64;
typedef int32_t s32;
typedef long long s64;
typedef unsigned int gfp_t;

#define __percpu
#define __read_mostly
#define __aligned(x) __attribute__((aligned(x)))
#define __always_unused __attribute__((unused))

#define GFP_KERNEL 0u

HOST_C_BEGIN
/* The CPU the calling thread stands for; see host/control.h. */
int host_this_cpu(void);
HOST_C_END

#endif
