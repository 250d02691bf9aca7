/*
 * Forwards cond_resched() to a function the host layer supplies.
 */
#ifndef HOST_LINUX_SCHED_H
#define HOST_LINUX_SCHED_H

#include <host/kernel_types.h>

HOST_C_BEGIN
int __cond_resched(void);
HOST_C_END

static inline int cond_resched(void)
{
	return __cond_resched();
}

#endif
