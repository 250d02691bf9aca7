// SPDX-License-Identifier: GPL-2.0-only
/*
 * The network device record with the members the module and the core
 * stand-in use, and the core's device services this header declares in
 * the newest kernels (the lock-class helper is in <net/netdev_lock.h>).
 */
#ifndef HOST_LINUX_NETDEVICE_H
#define HOST_LINUX_NETDEVICE_H

#include <host/kernel_types.h>
#include <linux/netdev_features.h>
#include <linux/percpu.h>
#include <linux/skbuff.h>
#include <linux/u64_stats_sync.h>

// Defines the device record that a driver's setup callback fills in and the core manages, and the
// callbacks that link the two. A device is allocated by alloc_netdev_mqs, then registered, which
// gives it a name and, if it asks for them, per-CPU counters. From then on dev_lstats_add updates
// the current CPU's counters and dev_lstats_read sums them over the CPUs. Registering and
// unregistering expect the routing-netlink lock to be held.
#define IFNAMSIZ 16
#define MAX_ADDR_LEN 32

/* Interface flags (user-visible). */
#define IFF_UP 0x1
#define IFF_BROADCAST 0x2
#define IFF_NOARP 0x80
#define IFF_MULTICAST 0x1000

/* Private flags (kernel-internal). */
#define IFF_TX_SKB_SHARING (1ULL << 11)
// Lets eth_mac_addr change the address while the device is up; without this bit it returns -EBUSY.
#define IFF_LIVE_ADDR_CHANGE (1ULL << 15)
#define IFF_NO_QUEUE (1ULL << 19)

/* How the name was chosen. */
#define NET_NAME_UNKNOWN 0
#define NET_NAME_ENUM 1
#define NET_NAME_USER 3

/* How the hardware address was chosen. */
#define NET_ADDR_PERM 0
#define NET_ADDR_RANDOM 1
#define NET_ADDR_SET 3

// Registration accepts NONE, which allocates nothing, and LSTATS; the other two make it fail with
// -EINVAL.
enum netdev_stat_type {
	NETDEV_PCPU_STAT_NONE,
	NETDEV_PCPU_STAT_LSTATS,
	NETDEV_PCPU_STAT_TSTATS,
	NETDEV_PCPU_STAT_DSTATS,
};

// The zero value is what a freshly zeroed device holds. The state only moves forward through
// registration, so an unregistered device cannot be registered again.
enum netdev_reg_state {
	NETREG_UNINITIALIZED = 0,
	NETREG_REGISTERED,
	NETREG_UNREGISTERED,
};

enum netdev_tx {
	NETDEV_TX_OK = 0x00,
	NETDEV_TX_BUSY = 0x10,
};
typedef enum netdev_tx netdev_tx_t;

struct rtnl_link_stats64 {
	u64 rx_packets;
	u64 tx_packets;
	u64 rx_bytes;
	u64 tx_bytes;
	u64 rx_errors;
	u64 tx_errors;
	u64 rx_dropped;
	u64 tx_dropped;
	u64 multicast;
	u64 collisions;
};

/* Light-weight per-CPU transmit counters. */
struct pcpu_lstats {
	u64_stats_t packets;
	u64_stats_t bytes;
	// Covers both counters, so a reader gets a packet count and a byte count from the same moment.
	struct u64_stats_sync syncp;
} __aligned(2 * sizeof(u64));

struct lock_class_key;
struct net_device;
struct netdev_hw_addr_list;
struct ethtool_ops;
struct rtnl_link_ops;

struct net_device_ops {
	// Runs before the per-CPU counters are allocated, so lstats is still null here unless the
	// driver set it.
	int (*ndo_init)(struct net_device *dev);
	// Undoes ndo_init on unregister and when registration fails after ndo_init succeeded, but not
	// when ndo_init itself failed.
	void (*ndo_uninit)(struct net_device *dev);
	int (*ndo_open)(struct net_device *dev);
	int (*ndo_stop)(struct net_device *dev);
	netdev_tx_t (*ndo_start_xmit)(struct sk_buff *skb, struct net_device *dev);
	void (*ndo_set_rx_mode)(struct net_device *dev);
	/* The form that devices with the operations lock must use. */
	int (*ndo_set_rx_mode_async)(struct net_device *dev,
				     struct netdev_hw_addr_list *uc,
				     struct netdev_hw_addr_list *mc);
	int (*ndo_set_mac_address)(struct net_device *dev, void *addr);
	int (*ndo_validate_addr)(struct net_device *dev);
	void (*ndo_get_stats64)(struct net_device *dev,
				struct rtnl_link_stats64 *storage);
	int (*ndo_change_carrier)(struct net_device *dev, bool new_carrier);
};

struct net_device {
	// May hold a "%d" pattern until registration replaces it with a number.
	char name[IFNAMSIZ];
	int ifindex;
	unsigned int flags;
	unsigned long long priv_flags;
	const struct net_device_ops *netdev_ops;
	const struct ethtool_ops *ethtool_ops;
	const struct rtnl_link_ops *rtnl_link_ops;

	unsigned long lltx:1;
	// When set, unregistering also frees the device, so the pointer must not be used afterwards.
	bool needs_free_netdev;
	bool request_ops_lock;
	enum netdev_stat_type pcpu_stat_type:8;
	// Allocated during registration for the LSTATS type and released by free_netdev.
	struct pcpu_lstats __percpu *lstats;
	struct lock_class_key *qdisc_tx_busylock;

	netdev_features_t features;
	netdev_features_t hw_features;
	netdev_features_t hw_enc_features;

	unsigned short type;
	unsigned short hard_header_len;
	unsigned int mtu;
	unsigned int min_mtu;
	unsigned int max_mtu;
	unsigned int tx_queue_len;
	unsigned char addr_len;
	unsigned char addr_assign_type;
	unsigned char name_assign_type;
	// Points at host_addr and is const, so that changes go through dev_addr_mod and its bounds
	// check.
	const unsigned char *dev_addr;
	unsigned char broadcast[MAX_ADDR_LEN];

	unsigned int num_tx_queues;
	unsigned int num_rx_queues;
	enum netdev_reg_state reg_state;
	// The two counts rise only when the carrier really changes, not on repeated calls with the
	// same state.
	unsigned int carrier_up_count;
	unsigned int carrier_down_count;

	/* Core stand-in state, not kernel members. */
	bool host_carrier;
	int host_tx_lock;
	unsigned char host_addr[MAX_ADDR_LEN];
};

HOST_C_BEGIN
struct net_device *alloc_netdev_mqs(int sizeof_priv, const char *name,
				    unsigned char name_assign_type,
				    void (*setup)(struct net_device *),
				    unsigned int txqs, unsigned int rxqs);
void free_netdev(struct net_device *dev);
int register_netdevice(struct net_device *dev);
void ether_setup(struct net_device *dev);
void netif_carrier_on(struct net_device *dev);
void netif_carrier_off(struct net_device *dev);
void dev_addr_mod(struct net_device *dev, unsigned int offset,
		  const void *addr, size_t len);
void dev_lstats_read(struct net_device *dev, u64 *packets, u64 *bytes);
HOST_C_END

#define alloc_netdev(sizeof_priv, name, name_assign_type, setup) \
	alloc_netdev_mqs(sizeof_priv, name, name_assign_type, setup, 1, 1)

static inline bool netif_carrier_ok(const struct net_device *dev)
{
	return dev->host_carrier;
}

static inline bool netif_running(const struct net_device *dev)
{
	return dev->flags & IFF_UP;
}

static inline void __dev_addr_set(struct net_device *dev, const void *addr,
				  size_t len)
{
	dev_addr_mod(dev, 0, addr, len);
}

// Takes the length from addr_len, which must be set first; ether_setup makes it ETH_ALEN.
static inline void dev_addr_set(struct net_device *dev, const u8 *addr)
{
	__dev_addr_set(dev, addr, dev->addr_len);
}

static inline void dev_lstats_add(struct net_device *dev, unsigned int len)
{
	struct pcpu_lstats *lstats = this_cpu_ptr(dev->lstats);

	// Both additions sit in one section: the sequence goes from, say, 4 to 5 and then 6, and a
	// reader that meets the odd 5 waits or retries.
	u64_stats_update_begin(&lstats->syncp);
	u64_stats_add(&lstats->bytes, len);
	u64_stats_inc(&lstats->packets);
	u64_stats_update_end(&lstats->syncp);
}

#endif
