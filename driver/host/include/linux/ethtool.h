// SPDX-License-Identifier: GPL-2.0-only
#ifndef HOST_LINUX_ETHTOOL_H
#define HOST_LINUX_ETHTOOL_H

#include <host/kernel_types.h>

// Single-bit flags, meant to be ORed together in so_timestamping.
#define SOF_TIMESTAMPING_TX_SOFTWARE (1 << 1)
#define SOF_TIMESTAMPING_RX_SOFTWARE (1 << 3)
#define SOF_TIMESTAMPING_SOFTWARE (1 << 4)

// Pointers need no full definition, so this header does not include netdevice.h.
struct net_device;

struct kernel_ethtool_ts_info {
	u32 cmd;
	u32 so_timestamping;
	// Index of the PTP hardware clock, -1 for none.
	int phc_index;
};

struct ethtool_ops {
	int (*get_ts_info)(struct net_device *dev,
			   struct kernel_ethtool_ts_info *info);
};

HOST_C_BEGIN
int ethtool_op_get_ts_info(struct net_device *dev,
			   struct kernel_ethtool_ts_info *info);
HOST_C_END

#endif
