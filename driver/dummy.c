// SPDX-License-Identifier: GPL-2.0-only
/*
 * dummy: Ethernet-like network pseudo-devices that count every packet
 * handed to them for transmission and throw it away.  They give a host an
 * address and a routing target without a real interface.  "numdummies"
 * devices are made at load time; more are made and deleted at run time by
 * netlink requests for the link kind "dummy".
 */

#include <linux/module.h>
#include <linux/moduleparam.h>
#include <linux/init.h>
#include <linux/kernel.h>
#include <linux/sched.h>
#include <linux/netdevice.h>
#include <linux/etherdevice.h>
#include <linux/ethtool.h>
#include <linux/skbuff.h>
#include <linux/u64_stats_sync.h>
#include <linux/rtnetlink.h>
#include <net/rtnetlink.h>
/* Kernels with the per-device instance lock keep the lock-class helper here. */
#if __has_include(<net/netdev_lock.h>)
#include <net/netdev_lock.h>
#endif

#define DRV_NAME	"dummy"

static int numdummies = 1;

/* Nothing is ever received, so there is no receive filter to program. */
static void set_multicast_list(struct net_device *dev)
{
}

static void dummy_get_stats64(struct net_device *dev,
			      struct rtnl_link_stats64 *stats)
{
	dev_lstats_read(dev, &stats->tx_packets, &stats->tx_bytes);
}

/*
 * Transmit may run on several CPUs at once (lockless transmit): each CPU
 * only touches its own counter record, whose sequence counter keeps the
 * 64-bit values readable on 32-bit CPUs.
 */
static netdev_tx_t dummy_xmit(struct sk_buff *skb, struct net_device *dev)
{
	dev_lstats_add(dev, skb->len);

	skb_tx_timestamp(skb);
	consume_skb(skb);
	return NETDEV_TX_OK;
}

static int dummy_dev_init(struct net_device *dev)
{
	/* The core allocates and frees the per-CPU counters of this type. */
	dev->pcpu_stat_type = NETDEV_PCPU_STAT_LSTATS;

	netdev_lockdep_set_classes(dev);
	return 0;
}

/* Lets user space make the link look down or up. */
static int dummy_change_carrier(struct net_device *dev, bool new_carrier)
{
	if (new_carrier)
		netif_carrier_on(dev);
	else
		netif_carrier_off(dev);
	return 0;
}

static const struct net_device_ops dummy_netdev_ops = {
	.ndo_init		= dummy_dev_init,
	.ndo_start_xmit		= dummy_xmit,
	.ndo_set_rx_mode	= set_multicast_list,
	.ndo_set_mac_address	= eth_mac_addr,
	.ndo_validate_addr	= eth_validate_addr,
	.ndo_get_stats64	= dummy_get_stats64,
	.ndo_change_carrier	= dummy_change_carrier,
};

static const struct ethtool_ops dummy_ethtool_ops = {
	.get_ts_info		= ethtool_op_get_ts_info,
};

static void dummy_setup(struct net_device *dev)
{
	ether_setup(dev);

	dev->netdev_ops = &dummy_netdev_ops;
	dev->ethtool_ops = &dummy_ethtool_ops;
	/* Registered devices are freed by the core when unregistered. */
	dev->needs_free_netdev = true;

	dev->flags |= IFF_NOARP;
	dev->flags &= ~IFF_MULTICAST;
	dev->priv_flags |= IFF_LIVE_ADDR_CHANGE | IFF_NO_QUEUE;
	dev->lltx = true;

	dev->features |= NETIF_F_SG | NETIF_F_FRAGLIST;
	dev->features |= NETIF_F_GSO_SOFTWARE;
	dev->features |= NETIF_F_HW_CSUM | NETIF_F_HIGHDMA;
	dev->features |= NETIF_F_GSO_ENCAP_ALL;
	/* Every feature may be switched off and on again by the user. */
	dev->hw_features |= dev->features;
	dev->hw_enc_features |= dev->features;

	/* Unicast, locally administered; assignment type random. */
	eth_hw_addr_random(dev);

	/* No MTU limits. */
	dev->min_mtu = 0;
	dev->max_mtu = 0;

	/*
	 * The core's per-device operations lock is not requested: the
	 * operations need no lock of their own, and newer kernels warn about
	 * (and later refuse) a device with that lock whose receive-mode
	 * operation is the plain one this module provides.
	 */
}

static int dummy_validate(struct nlattr *tb[], struct nlattr *data[],
			  struct netlink_ext_ack *extack)
{
	if (tb[IFLA_ADDRESS]) {
		if (nla_len(tb[IFLA_ADDRESS]) != ETH_ALEN)
			return -EINVAL;
		if (!is_valid_ether_addr(nla_data(tb[IFLA_ADDRESS])))
			return -EADDRNOTAVAIL;
	}
	return 0;
}

static struct rtnl_link_ops dummy_link_ops __read_mostly = {
	.kind		= DRV_NAME,
	.setup		= dummy_setup,
	.validate	= dummy_validate,
};

/* Number of devices made at load time. */
module_param(numdummies, int, 0);
MODULE_PARM_DESC(numdummies, "Number of dummy pseudo devices");

/* Called with the routing-netlink lock held. */
static int __init dummy_init_one(void)
{
	struct net_device *dev;
	int err;

	dev = alloc_netdev(0, "dummy%d", NET_NAME_ENUM, dummy_setup);
	if (!dev)
		return -ENOMEM;

	/* Counts as a device of this kind, so unregistering the kind removes it. */
	dev->rtnl_link_ops = &dummy_link_ops;
	err = register_netdevice(dev);
	if (err < 0)
		free_netdev(dev);
	return err;
}

static int __init dummy_init_module(void)
{
	int i, err;

	err = rtnl_link_register(&dummy_link_ops);
	if (err < 0)
		return err;

	rtnl_lock();
	for (i = 0; i < numdummies && !err; i++) {
		err = dummy_init_one();
		cond_resched();
	}
	rtnl_unlock();

	/* Unregistering the kind also deletes the devices already made. */
	if (err < 0)
		rtnl_link_unregister(&dummy_link_ops);

	return err;
}

static void __exit dummy_cleanup_module(void)
{
	rtnl_link_unregister(&dummy_link_ops);
}

module_init(dummy_init_module);
module_exit(dummy_cleanup_module);
MODULE_LICENSE("GPL");
MODULE_DESCRIPTION("Dummy netdevice driver which discards all packets sent to it");
MODULE_ALIAS_RTNL_LINK(DRV_NAME);
