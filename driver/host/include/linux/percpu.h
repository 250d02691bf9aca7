// SPDX-License-Identifier: GPL-2.0-only
/*
 * Per-CPU data: HOST_NR_CPUS copies, one cache-line-padded slot each.  The
 * CPU a thread stands for is set with host_set_this_cpu().
 */
#ifndef HOST_LINUX_PERCPU_H
#define HOST_LINUX_PERCPU_H

#include <host/kernel_types.h>

#define HOST_NR_CPUS 8
#define HOST_PERCPU_SLOT 128

HOST_C_BEGIN
void *host_alloc_percpu(size_t size);
void host_free_percpu(void *ptr);
HOST_C_END

#define alloc_percpu(type) ((type *)host_alloc_percpu(sizeof(type)))
#define free_percpu(ptr) host_free_percpu(ptr)
#define per_cpu_ptr(ptr, cpu) \
	((__typeof__(ptr))((char *)(ptr) + (size_t)(cpu) * HOST_PERCPU_SLOT))
#define this_cpu_ptr(ptr) per_cpu_ptr(ptr, host_this_cpu())
#define for_each_possible_cpu(cpu) \
	for ((cpu) = 0; (cpu) < HOST_NR_CPUS; (cpu)++)

#endif
