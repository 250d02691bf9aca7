// SPDX-License-Identifier: GPL-2.0-only
// What user space does to a device: bring it up, set carrier and address,
// read statistics and time-stamping capabilities.
#include "state.h"

#include <linux/etherdevice.h>

#include <cstring>
#include <sys/socket.h>

extern "C" {

// Drives a device through its callbacks the way user-space requests would, and supplies the
// Ethernet helpers that drivers plug into those callbacks. Requests that change a device hold the
// routing-netlink lock around the callback, while the two queries run without it. A missing
// optional callback is either skipped or reported as -EOPNOTSUPP. Opening a device that is already
// up does nothing and returns 0; otherwise IFF_UP is set only once validation and ndo_open have
// succeeded.
int host_dev_open(struct net_device *dev)
{
    rtnl_lock();
    int err = 0;
    if (!netif_running(dev)) {
        const net_device_ops *ops = dev->netdev_ops;
        if (ops->ndo_validate_addr)
            err = ops->ndo_validate_addr(dev);
        if (!err && ops->ndo_open)
            err = ops->ndo_open(dev);
        if (!err) {
            dev->flags |= IFF_UP;
            if (ops->ndo_set_rx_mode)
                ops->ndo_set_rx_mode(dev);
        }
    }
    rtnl_unlock();
    return err;
}

int host_dev_change_carrier(struct net_device *dev, bool on)
{
    rtnl_lock();
    int err = -EOPNOTSUPP;
    if (dev->netdev_ops->ndo_change_carrier)
        err = dev->netdev_ops->ndo_change_carrier(dev, on);
    rtnl_unlock();
    return err;
}

int host_dev_set_mac_address(struct net_device *dev, const u8 *addr, int len)
{
    sockaddr sa{};
    // The address has to fit the data area of a plain sockaddr; a longer one is refused before the
    // copy and before the lock is taken.
    if (len < 0 || len > static_cast<int>(sizeof sa.sa_data))
        return -EINVAL;
    sa.sa_family = dev->type;
    std::memcpy(sa.sa_data, addr, len);
    rtnl_lock();
    int err = -EOPNOTSUPP;
    if (dev->netdev_ops->ndo_set_mac_address) {
        err = dev->netdev_ops->ndo_set_mac_address(dev, &sa);
        // Recorded only on success, so a refused address leaves the earlier origin in place.
        if (!err)
            dev->addr_assign_type = NET_ADDR_SET;
    }
    rtnl_unlock();
    return err;
}

void host_dev_get_stats(struct net_device *dev, struct rtnl_link_stats64 *stats)
{
    // Cleared first, so counters the callback does not fill in, or a device without the callback,
    // read as zero.
    std::memset(stats, 0, sizeof *stats);
    if (dev->netdev_ops->ndo_get_stats64)
        dev->netdev_ops->ndo_get_stats64(dev, stats);
}

int host_dev_get_ts_info(struct net_device *dev, struct kernel_ethtool_ts_info *info)
{
    std::memset(info, 0, sizeof *info);
    if (!dev->ethtool_ops || !dev->ethtool_ops->get_ts_info)
        return -EOPNOTSUPP;
    return dev->ethtool_ops->get_ts_info(dev, info);
}

// Ethernet defaults, as the core's helper sets them.
void ether_setup(struct net_device *dev)
{
    dev->type = ARPHRD_ETHER;
    dev->hard_header_len = ETH_HLEN;
    dev->mtu = ETH_DATA_LEN;
    dev->min_mtu = ETH_MIN_MTU;
    dev->max_mtu = ETH_DATA_LEN;
    dev->addr_len = ETH_ALEN;
    dev->tx_queue_len = 1000;
    // Assigned rather than added, so flags set earlier are lost, whereas priv_flags below keeps
    // its other bits. A setup callback should adjust flags after this call.
    dev->flags = IFF_BROADCAST | IFF_MULTICAST;
    dev->priv_flags |= IFF_TX_SKB_SHARING;
    std::memset(dev->broadcast, 0xff, ETH_ALEN);
}

int eth_mac_addr(struct net_device *dev, void *p)
{
    const auto *sa = static_cast<const sockaddr *>(p);
    const auto *addr = reinterpret_cast<const u8 *>(sa->sa_data);
    // A running device refuses the change unless it has declared that it copes with one.
    if (!(dev->priv_flags & IFF_LIVE_ADDR_CHANGE) && netif_running(dev))
        return -EBUSY;
    if (!is_valid_ether_addr(addr))
        return -EADDRNOTAVAIL;
    dev_addr_set(dev, addr);
    return 0;
}

int eth_validate_addr(struct net_device *dev)
{
    return is_valid_ether_addr(dev->dev_addr) ? 0 : -EADDRNOTAVAIL;
}

int ethtool_op_get_ts_info(struct net_device *, struct kernel_ethtool_ts_info *info)
{
    info->so_timestamping = SOF_TIMESTAMPING_TX_SOFTWARE |
                            SOF_TIMESTAMPING_RX_SOFTWARE | SOF_TIMESTAMPING_SOFTWARE;
    // An index of -1 tells user space that the device has no PTP hardware clock.
    info->phc_index = -1;
    return 0;
}

}  // extern "C"
