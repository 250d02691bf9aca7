// SPDX-License-Identifier: GPL-2.0-only
#ifndef HOST_LINUX_SCHED_H
#define HOST_LINUX_SCHED_H

#include <host/kernel_types.h>
#include <linux/kernel.h>

// Forwards to __cond_resched, which counts the yield and returns 0.
static inline int cond_resched(void)
{
	return __cond_resched();
}

#endif
