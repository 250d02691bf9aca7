// SPDX-License-Identifier: GPL-2.0-only
/*
 * 64-bit statistics counters kept as two 32-bit words, as on a 32-bit CPU,
 * on every build: a writer section is bracketed by a sequence counter, and a
 * reader retries until it saw no writer, so it never sees a torn value or a
 * packet count that does not match its byte count.  The words are accessed
 * atomically but relaxed, which is what a plain 32-bit load or store is on
 * the CPU; the fences give the sequence counter its ordering.
 */
#ifndef HOST_LINUX_U64_STATS_SYNC_H
#define HOST_LINUX_U64_STATS_SYNC_H

#include <host/kernel_types.h>

typedef struct {
	u32 low;
	u32 high;
} u64_stats_t;

struct u64_stats_sync {
	unsigned int seq;
};

static inline void u64_stats_init(struct u64_stats_sync *syncp)
{
	__atomic_store_n(&syncp->seq, 0, __ATOMIC_RELAXED);
}

static inline u64 u64_stats_read(const u64_stats_t *p)
{
	u64 high = __atomic_load_n(&p->high, __ATOMIC_RELAXED);

	return (high << 32) | __atomic_load_n(&p->low, __ATOMIC_RELAXED);
}

/* Only the CPU that owns the record writes it, so read-modify-write is safe. */
static inline void u64_stats_add(u64_stats_t *p, unsigned long val)
{
	u64 sum = u64_stats_read(p) + val;

	__atomic_store_n(&p->low, (u32)sum, __ATOMIC_RELAXED);
	__atomic_store_n(&p->high, (u32)(sum >> 32), __ATOMIC_RELAXED);
}

static inline void u64_stats_inc(u64_stats_t *p)
{
	u64_stats_add(p, 1);
}

static inline void u64_stats_update_begin(struct u64_stats_sync *syncp)
{
	unsigned int seq = __atomic_load_n(&syncp->seq, __ATOMIC_RELAXED);

	__atomic_store_n(&syncp->seq, seq + 1, __ATOMIC_RELAXED);
	__atomic_thread_fence(__ATOMIC_RELEASE);
}

static inline void u64_stats_update_end(struct u64_stats_sync *syncp)
{
	unsigned int seq = __atomic_load_n(&syncp->seq, __ATOMIC_RELAXED);

	__atomic_store_n(&syncp->seq, seq + 1, __ATOMIC_RELEASE);
}

static inline unsigned int u64_stats_fetch_begin(const struct u64_stats_sync *syncp)
{
	unsigned int seq;

	while ((seq = __atomic_load_n(&syncp->seq, __ATOMIC_ACQUIRE)) & 1)
		;
	return seq;
}

static inline bool u64_stats_fetch_retry(const struct u64_stats_sync *syncp,
					 unsigned int start)
{
	__atomic_thread_fence(__ATOMIC_ACQUIRE);
	return __atomic_load_n(&syncp->seq, __ATOMIC_RELAXED) != start;
}

#endif
