// SPDX-License-Identifier: GPL-2.0-only
/* Ethernet device helpers. */
#ifndef HOST_LINUX_ETHERDEVICE_H
#define HOST_LINUX_ETHERDEVICE_H

#include <host/kernel_types.h>
#include <linux/netdevice.h>
#include <linux/random.h>

#define ETH_ALEN 6
// Two 6-byte addresses and a 2-byte type field: 14 bytes.
#define ETH_HLEN 14
#define ETH_DATA_LEN 1500
#define ETH_MIN_MTU 68
#define ARPHRD_ETHER 1

HOST_C_BEGIN
int eth_mac_addr(struct net_device *dev, void *p);
int eth_validate_addr(struct net_device *dev);
HOST_C_END

static inline bool is_zero_ether_addr(const u8 *addr)
{
	return !(addr[0] | addr[1] | addr[2] | addr[3] | addr[4] | addr[5]);
}

static inline bool is_multicast_ether_addr(const u8 *addr)
{
	// The lowest bit of the first byte marks a group address, so broadcast, all ff, counts as
	// multicast too.
	return addr[0] & 0x01;
}

static inline bool is_valid_ether_addr(const u8 *addr)
{
	return !is_multicast_ether_addr(addr) && !is_zero_ether_addr(addr);
}

/* Unicast (bit 0 clear), locally administered (bit 1 set). */
static inline void eth_random_addr(u8 *addr)
{
	get_random_bytes(addr, ETH_ALEN);
	// Bytes of all 00 give a first byte of 02 and bytes of all ff give fe, so the result always
	// passes is_valid_ether_addr().
	addr[0] &= 0xfe;
	addr[0] |= 0x02;
}

static inline void eth_hw_addr_random(struct net_device *dev)
{
	u8 addr[ETH_ALEN];

	eth_random_addr(addr);
	__dev_addr_set(dev, addr, ETH_ALEN);
	dev->addr_assign_type = NET_ADDR_RANDOM;
}

#endif
