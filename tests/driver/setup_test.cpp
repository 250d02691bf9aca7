// SPDX-License-Identifier: GPL-2.0-only
// What setup and init give every device: flags, features, address, MTU
// limits, statistics type and lock class; carrier and address changes.
#include "host_fixture.h"

#include <linux/etherdevice.h>
#include <linux/netdev_features.h>

#include <set>

namespace {

using DummySetup = DummyHostTest;

// Inspects the fields and operation tables of dummy devices at three stages: after setup alone,
// after registration, and after carrier or address changes on an open device. The first test
// allocates a device by hand with the registered kind's setup function, while the others take
// devices that the module or a link request made. This constant is the full feature mask that the
// first test expects in several fields.
constexpr u64 features_6_18 = 0x0000000e4fdd0069ULL;

TEST_F(DummySetup, SetupGivesFlagsFeaturesAndLimits)
{
    ASSERT_EQ(host_module_load("numdummies=0"), 0);
    const rtnl_link_ops *kind = host_link_kind("dummy");
    ASSERT_NE(kind, nullptr);
    // This device is never registered, so what is checked below comes from allocation and setup
    // alone, without the init operation.
    net_device *dev = alloc_netdev(0, "probe%d", NET_NAME_ENUM, kind->setup);
    ASSERT_NE(dev, nullptr);

    // An exact comparison, so it also rules out IFF_MULTICAST.
    EXPECT_EQ(dev->flags, static_cast<unsigned>(IFF_BROADCAST | IFF_NOARP));
    // The Ethernet defaults and exactly 0x88000 on top of them.
    static_assert((IFF_LIVE_ADDR_CHANGE | IFF_NO_QUEUE) == 0x88000);
    EXPECT_EQ(dev->priv_flags, IFF_TX_SKB_SHARING | 0x88000u);
    EXPECT_TRUE(dev->lltx);
    EXPECT_TRUE(dev->needs_free_netdev);
    // With the operations lock, the plain receive-mode operation makes
    // newer kernels warn at registration (and later ones refuse the device).
    EXPECT_FALSE(dev->request_ops_lock);

    // The mask is checked in halves, low word 0x4fdd0069 and high word 0xe, so a failure shows
    // which half is off.
    EXPECT_EQ(static_cast<u32>(dev->features), 0x4fdd0069u);
    EXPECT_EQ(static_cast<u32>(dev->features >> 32), 0xeu);
    EXPECT_EQ(dev->hw_features, features_6_18);
    EXPECT_EQ(dev->hw_enc_features, features_6_18);
    // The names the module uses amount to these numbers on 6.18.
    EXPECT_EQ(NETIF_F_SG | NETIF_F_FRAGLIST | NETIF_F_HW_CSUM | NETIF_F_HIGHDMA |
                  NETIF_F_GSO_SOFTWARE | NETIF_F_GSO_ENCAP_ALL,
              features_6_18);

    EXPECT_EQ(dev->min_mtu, 0u);
    // A maximum of zero means that the kernel core applies no upper limit.
    EXPECT_EQ(dev->max_mtu, 0u);
    EXPECT_EQ(dev->mtu, 1500u);
    EXPECT_EQ(dev->type, ARPHRD_ETHER);
    EXPECT_EQ(dev->addr_len, ETH_ALEN);
    EXPECT_EQ(dev->addr_assign_type, NET_ADDR_RANDOM);

    kernel_ethtool_ts_info info{};
    EXPECT_EQ(host_dev_get_ts_info(dev, &info), 0);
    EXPECT_TRUE(info.so_timestamping & SOF_TIMESTAMPING_TX_SOFTWARE);
    // An index of -1 says that the device has no hardware clock.
    EXPECT_EQ(info.phc_index, -1);
    // The test made this device itself, so unloading would not release it and the fixture would
    // count it as live.
    free_netdev(dev);
}

TEST_F(DummySetup, InitGivesLightweightStatisticsAndOneLockClass)
{
    ASSERT_EQ(host_module_load("numdummies=3"), 0);
    // Holds the distinct lock class pointers; three devices that share one class leave a single
    // element.
    std::set<lock_class_key *> classes;
    for (int i = 0; i < host_device_count(); i++) {
        net_device *dev = host_device_at(i);
        EXPECT_EQ(dev->pcpu_stat_type, NETDEV_PCPU_STAT_LSTATS);
        EXPECT_NE(dev->lstats, nullptr);
        EXPECT_TRUE(netif_carrier_ok(dev)) << "carrier on as the core sets it";
        EXPECT_FALSE(netif_running(dev));
        classes.insert(dev->qdisc_tx_busylock);
    }
    EXPECT_EQ(classes.size(), 1u);
    // Three null pointers would also make a set of size one, so null is ruled out separately.
    EXPECT_EQ(classes.count(nullptr), 0u);
    // One per-CPU statistics block for each of the three devices.
    EXPECT_EQ(counters().live_percpu, 3);
}

TEST_F(DummySetup, OperationRecordsUseTheKernelHelpers)
{
    ASSERT_EQ(host_module_load(nullptr), 0);
    const rtnl_link_ops *kind = host_link_kind("dummy");
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->kind, "dummy");
    EXPECT_EQ(kind->priv_size, 0u);
    EXPECT_EQ(kind->maxtype, 0u);
    EXPECT_NE(kind->setup, nullptr);
    EXPECT_NE(kind->validate, nullptr);

    // The load took dummy0, so the unnamed request gets dummy1.
    ASSERT_EQ(add_link(nullptr), 0);
    net_device *loaded = host_device_by_name("dummy0");
    net_device *requested = host_device_by_name("dummy1");
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(requested, nullptr);
    for (const net_device *dev : {loaded, requested}) {
        SCOPED_TRACE(dev->name);
        const net_device_ops *ops = dev->netdev_ops;
        ASSERT_NE(ops, nullptr);
        EXPECT_NE(ops->ndo_init, nullptr);
        EXPECT_NE(ops->ndo_start_xmit, nullptr);
        EXPECT_NE(ops->ndo_set_rx_mode, nullptr);
        EXPECT_NE(ops->ndo_get_stats64, nullptr);
        EXPECT_NE(ops->ndo_change_carrier, nullptr);
        // The function addresses are compared, so a private wrapper around the helper would fail.
        EXPECT_EQ(ops->ndo_set_mac_address, &eth_mac_addr);
        EXPECT_EQ(ops->ndo_validate_addr, &eth_validate_addr);
        // The core's defaults for the rest.
        EXPECT_EQ(ops->ndo_uninit, nullptr);
        EXPECT_EQ(ops->ndo_open, nullptr);
        EXPECT_EQ(ops->ndo_stop, nullptr);
        ASSERT_NE(dev->ethtool_ops, nullptr);
        EXPECT_EQ(dev->ethtool_ops->get_ts_info, &ethtool_op_get_ts_info);
    }
    // Devices made at load time and by a request get the same setup.
    EXPECT_EQ(requested->netdev_ops, loaded->netdev_ops);
    EXPECT_EQ(requested->ethtool_ops, loaded->ethtool_ops);
    EXPECT_EQ(requested->flags, loaded->flags);
    EXPECT_EQ(requested->priv_flags, loaded->priv_flags);
    EXPECT_EQ(requested->features, loaded->features);
    EXPECT_EQ(requested->hw_features, loaded->hw_features);
    EXPECT_EQ(requested->hw_enc_features, loaded->hw_enc_features);
    EXPECT_EQ(requested->qdisc_tx_busylock, loaded->qdisc_tx_busylock);
    EXPECT_EQ(requested->pcpu_stat_type, NETDEV_PCPU_STAT_LSTATS);

    // Nothing is received, so there is no filter to program: the receive
    // mode operation leaves the device as it is.
    unsigned int flags_before = loaded->flags;
    // Called directly through the table, without the core in between.
    loaded->netdev_ops->ndo_set_rx_mode(loaded);
    EXPECT_EQ(loaded->flags, flags_before);
}

// Pairs the byte that the host's random source repeats with the address it must lead to.
struct AddressCase {
    int fill;
    MacAddress expected;
};

TEST_F(DummySetup, AddressIsRandomUnicastLocallyAdministered)
{
    // Only the first byte differs from the fill: bit 0 is cleared and bit 1 set. 0xa5 becomes
    // 0xa4, then 0xa6; 0xff becomes 0xfe, where bit 1 was already set.
    const AddressCase cases[] = {
        {0x00, {0x02, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {0xff, {0xfe, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {0x01, {0x02, 0x01, 0x01, 0x01, 0x01, 0x01}},
        {0xa5, {0xa6, 0xa5, 0xa5, 0xa5, 0xa5, 0xa5}},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.fill);
        // Must precede the load, because the address is drawn while the device is being made.
        host_set_random_fill(c.fill);
        ASSERT_EQ(host_module_load(nullptr), 0);
        net_device *dev = host_device_by_name("dummy0");
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(address_of(dev), c.expected);
        EXPECT_EQ(dev->addr_assign_type, NET_ADDR_RANDOM);
        host_module_unload();
    }

    // Sixteen different addresses cannot come from one repeated byte, so the fixed fill is given
    // up before this load.
    host_set_random_fill(-1);
    ASSERT_EQ(host_module_load("numdummies=16"), 0);
    std::set<MacAddress> seen;
    for (int i = 0; i < host_device_count(); i++) {
        MacAddress mac = address_of(host_device_at(i));
        // The mask keeps the two low bits: 0x02 means unicast and locally administered.
        EXPECT_EQ(mac[0] & 0x03, 0x02);
        seen.insert(mac);
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(DummySetup, CarrierGoesOffAndOn)
{
    net_device *dev = load_and_open_dummy0();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(host_dev_change_carrier(dev, false), 0);
    EXPECT_FALSE(netif_carrier_ok(dev));
    // Switching off twice succeeds, but the down count below stays at 1 because only real changes
    // are counted.
    EXPECT_EQ(host_dev_change_carrier(dev, false), 0);
    EXPECT_EQ(host_dev_change_carrier(dev, true), 0);
    EXPECT_TRUE(netif_carrier_ok(dev));
    EXPECT_EQ(dev->carrier_down_count, 1u);
    EXPECT_EQ(dev->carrier_up_count, 1u);
}

TEST_F(DummySetup, AddressChangesWhileUp)
{
    net_device *dev = load_and_open_dummy0();
    ASSERT_NE(dev, nullptr);
    const u8 local[ETH_ALEN] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x02};
    // The kernel's Ethernet helper refuses a change on a running device unless
    // IFF_LIVE_ADDR_CHANGE is set, so this depends on the flag given in setup.
    EXPECT_EQ(host_dev_set_mac_address(dev, local, ETH_ALEN), 0);
    EXPECT_EQ(address_of(dev), (MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x02}));
    EXPECT_EQ(dev->addr_assign_type, NET_ADDR_SET);

    const u8 multicast[ETH_ALEN] = {0x01, 0x00, 0x5e, 0x00, 0x00, 0x01};
    EXPECT_EQ(host_dev_set_mac_address(dev, multicast, ETH_ALEN), -EADDRNOTAVAIL);
    // The refused address must leave the earlier one in place.
    EXPECT_EQ(address_of(dev), (MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x02}));
}

}  // namespace
