// SPDX-License-Identifier: GPL-2.0-only
/* Link kinds: the operations the netlink new-link path uses for a kind. */
#ifndef HOST_NET_RTNETLINK_H
#define HOST_NET_RTNETLINK_H

#include <host/kernel_types.h>
#include <linux/module.h>
#include <linux/rtnetlink.h>
#include <net/netlink.h>

struct net_device;

struct rtnl_link_ops {
	const char *kind;
	size_t priv_size;
	/* Fills in a newly allocated device before it is registered. */
	void (*setup)(struct net_device *dev);
	unsigned int maxtype;
	/* Checks a request's attributes. tb is indexed by the IFLA_ values, with null for an absent
	   attribute; a negative error refuses the request. */
	int (*validate)(struct nlattr *tb[], struct nlattr *data[],
			struct netlink_ext_ack *extack);
};

HOST_C_BEGIN
int rtnl_link_register(struct rtnl_link_ops *ops);
void rtnl_link_unregister(struct rtnl_link_ops *ops);
HOST_C_END

#define MODULE_ALIAS_RTNL_LINK(kind) MODULE_ALIAS("rtnl-link-" kind)

#endif
