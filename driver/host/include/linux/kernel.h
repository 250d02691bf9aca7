// SPDX-License-Identifier: GPL-2.0-only
#ifndef HOST_LINUX_KERNEL_H
#define HOST_LINUX_KERNEL_H

#include <host/kernel_types.h>

HOST_C_BEGIN
/* Yields the processor; cond_resched() in <linux/sched.h> calls it. */
int __cond_resched(void);
HOST_C_END

#endif
