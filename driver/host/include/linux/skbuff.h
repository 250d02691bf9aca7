// SPDX-License-Identifier: GPL-2.0-only
/* Socket buffers: just the length and the shared-info transmit flags. */
#ifndef HOST_LINUX_SKBUFF_H
#define HOST_LINUX_SKBUFF_H

#include <host/kernel_types.h>

/* Transmit flags, 6.18 numbering. */
enum {
	SKBTX_HW_TSTAMP_NOBPF = 1 << 0,
	SKBTX_SW_TSTAMP = 1 << 1,
	SKBTX_IN_PROGRESS = 1 << 2,
	SKBTX_COMPLETION_TSTAMP = 1 << 3,
	SKBTX_HW_TSTAMP_NETDEV = 1 << 5,
	SKBTX_SCHED_TSTAMP = 1 << 6,
	SKBTX_BPF = 1 << 7,
};

struct net_device;

struct skb_shared_info {
	u8 tx_flags;
};

struct sk_buff {
	struct net_device *dev;
	unsigned int len;
	struct skb_shared_info host_shinfo;
	u32 host_magic;
};

struct skb_shared_hwtstamps {
	s64 hwtstamp;
};

HOST_C_BEGIN
void consume_skb(struct sk_buff *skb);
void kfree_skb(struct sk_buff *skb);
void skb_tstamp_tx(struct sk_buff *orig_skb,
		   struct skb_shared_hwtstamps *hwtstamps);
HOST_C_END

static inline struct skb_shared_info *skb_shinfo(struct sk_buff *skb)
{
	return &skb->host_shinfo;
}

/* Time stamping in the PHY is not built in. */
static inline void skb_clone_tx_timestamp(struct sk_buff *skb)
{
	(void)skb;
}

/* Called by drivers just before they hand the packet on or free it. */
static inline void skb_tx_timestamp(struct sk_buff *skb)
{
	skb_clone_tx_timestamp(skb);
	if (skb_shinfo(skb)->tx_flags & (SKBTX_SW_TSTAMP | SKBTX_BPF))
		skb_tstamp_tx(skb, NULL);
}

#endif
