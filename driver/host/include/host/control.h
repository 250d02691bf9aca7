// SPDX-License-Identifier: GPL-2.0-only
/*
 * Controls of the kernel stand-in: load and unload the module, make and
 * delete links as a netlink request would, drive devices as user space
 * would, read what a real kernel would let one observe, and inject
 * failures.  All state is process-wide; host_reset() returns to a clean
 * machine with no module loaded.
 */
#ifndef HOST_CONTROL_H
#define HOST_CONTROL_H

#include <host/kernel_types.h>
#include <linux/ethtool.h>
#include <linux/moduleparam.h>
#include <linux/netdevice.h>
#include <net/rtnetlink.h>

HOST_C_BEGIN

void host_reset(void);

/* Module.  args is "name=value ..." or NULL; returns what init returned. */
int host_module_load(const char *args);
void host_module_unload(void);
bool host_module_loaded(void);
/* The value of the nth (from 0) "tag=value" module information string. */
const char *host_modinfo(const char *tag, int nth);
const struct kernel_param *host_module_param(const char *name);

/* Link kinds and the netlink new-link and delete-link requests. */
struct host_link_request {
	const char *kind;
	const char *ifname;		/* NULL: the core names it kind%d */
	const unsigned char *address;	/* NULL: no address attribute */
	int address_len;
};
int host_rtnl_newlink(const struct host_link_request *req);
int host_rtnl_dellink(const char *ifname);
const struct rtnl_link_ops *host_link_kind(const char *kind);

/* Registered devices, in order of registration. */
int host_device_count(void);
struct net_device *host_device_at(int index);
struct net_device *host_device_by_name(const char *name);

/* What user space does to a device. */
int host_dev_open(struct net_device *dev);
int host_dev_change_carrier(struct net_device *dev, bool on);
int host_dev_set_mac_address(struct net_device *dev, const u8 *addr, int len);
void host_dev_get_stats(struct net_device *dev, struct rtnl_link_stats64 *stats);
int host_dev_get_ts_info(struct net_device *dev,
			 struct kernel_ethtool_ts_info *info);

/* Transmit: the calling thread stands for CPU cpu (0 .. HOST_NR_CPUS-1). */
void host_set_this_cpu(int cpu);
struct sk_buff *host_skb_alloc(unsigned int len, u8 tx_flags);
/* Hands the packet to the device as the core's transmit path would. */
int host_dev_xmit(struct net_device *dev, struct sk_buff *skb);

struct host_counters {
	long long live_netdevs;		/* allocated and not yet freed */
	long long live_percpu;
	long long live_skbs;
	long long skbs_consumed;
	long long skbs_dropped;
	long long xmit_not_ok;		/* transmit returned other than OK */
	long long tx_sw_timestamps;
	long long tx_hw_timestamps;
	long long yields;
	long long misuses;		/* calls a real kernel would warn about */
};
void host_read_counters(struct host_counters *out);
/* A line per misuse, for test failure messages. */
const char *host_last_misuse(void);

/*
 * Failure injection, counted from the call: the nth (1 = next) device
 * allocation fails, the nth registration fails with err, the next link-kind
 * registration fails with err.  0 turns the injection off.
 */
void host_fail_alloc_netdev(int nth);
void host_fail_register_netdevice(int nth, int err);
void host_fail_link_register(int err);

/* Every random byte is fill (0..255); -1 returns to pseudo-random bytes. */
void host_set_random_fill(int fill);

HOST_C_END

#endif
