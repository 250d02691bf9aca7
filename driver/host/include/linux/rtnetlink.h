// SPDX-License-Identifier: GPL-2.0-only
/* The routing-netlink lock and the link attributes the module reads. */
#ifndef HOST_LINUX_RTNETLINK_H
#define HOST_LINUX_RTNETLINK_H

#include <host/kernel_types.h>
#include <net/netlink.h>

enum {
	IFLA_UNSPEC,
	IFLA_ADDRESS,
	IFLA_BROADCAST,
	IFLA_IFNAME,
	IFLA_MTU,
	IFLA_HOST_LAST,
};
#define IFLA_MAX (IFLA_HOST_LAST - 1)

HOST_C_BEGIN
void rtnl_lock(void);
void rtnl_unlock(void);
HOST_C_END

#endif
