// SPDX-License-Identifier: GPL-2.0-only
// Devices made and deleted through the netlink new-link path, and the
// validation of the requested address.
#include "host_fixture.h"

namespace {

using DummyLink = DummyHostTest;

// Drives the host's new-link and delete-link calls and compares error codes, device names and the
// live device counter. One test runs a table of addresses through a single device name, another
// follows naming and deletion across a load and an unload, and the last starts with no module
// loaded.
struct AddressCase {
    const char *name;
    std::vector<unsigned char> address;  // empty: no address attribute
    int expected_err;
};

TEST_F(DummyLink, NewLinkValidatesTheAddress)
{
    // The low bit of the first byte marks a group address: 0x01 and 0xff have it set and are
    // refused, 0x02 and 0x00 do not.
    const AddressCase cases[] = {
        {"no address", {}, 0},
        {"five bytes", {0x02, 0x00, 0x00, 0x00, 0x01}, -22},
        {"seven bytes", {0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}, -22},
        {"multicast", {0x01, 0x00, 0x5e, 0x00, 0x00, 0x01}, -99},
        {"broadcast", {0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, -99},
        {"all zero", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, -99},
        {"local unicast", {0x02, 0x00, 0x00, 0x00, 0x00, 0x01}, 0},
        {"global unicast", {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}, 0},
    };
    // Ties the bare -22 and -99 in the table to their error names.
    static_assert(EINVAL == 22 && EADDRNOTAVAIL == 99);
    // With no devices made at load, probe0 is the only one in play.
    ASSERT_EQ(host_module_load("numdummies=0"), 0);
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.name);
        long long allocated_before = counters().live_netdevs;
        // An empty vector becomes a null pointer with length 0, which is the request without an
        // address.
        const unsigned char *address = c.address.empty() ? nullptr : c.address.data();
        EXPECT_EQ(add_link("probe0", address, static_cast<int>(c.address.size())),
                  c.expected_err);

        net_device *dev = host_device_by_name("probe0");
        if (c.expected_err) {
            // Refused before any device is made.
            EXPECT_EQ(dev, nullptr);
            EXPECT_EQ(counters().live_netdevs, allocated_before);
            continue;
        }
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(dev->name_assign_type, NET_NAME_USER);
        if (address) {
            // Only six-byte addresses are expected to get this far, so the fixed indexes stay in
            // range.
            EXPECT_EQ(address_of(dev), (MacAddress{c.address[0], c.address[1], c.address[2],
                                                   c.address[3], c.address[4], c.address[5]}));
            EXPECT_EQ(dev->addr_assign_type, NET_ADDR_SET);
        } else {
            EXPECT_EQ(dev->addr_assign_type, NET_ADDR_RANDOM);
        }
        // Frees the name, since the next case asks for probe0 again.
        EXPECT_EQ(host_rtnl_dellink("probe0"), 0);
    }
}

TEST_F(DummyLink, LinksAreNamedAddedAndDeleted)
{
    ASSERT_EQ(host_module_load(nullptr), 0);
    EXPECT_EQ(add_link(nullptr), 0);
    EXPECT_EQ(add_link("lab0"), 0);
    EXPECT_EQ(add_link(nullptr), 0);
    // The list is in order of creation, not of name, so lab0 stands before dummy2.
    EXPECT_EQ(device_names(), (std::vector<std::string>{"dummy0", "dummy1", "lab0", "dummy2"}));

    EXPECT_EQ(add_link("lab0"), -EEXIST);
    EXPECT_EQ(host_rtnl_dellink("nosuch"), -ENODEV);

    // A device made at load time is one of the kind too.
    EXPECT_EQ(host_rtnl_dellink("dummy0"), 0);
    EXPECT_EQ(host_rtnl_dellink("dummy0"), -ENODEV);
    EXPECT_EQ(add_link(nullptr), 0);  // takes the lowest free number again
    EXPECT_EQ(device_names(), (std::vector<std::string>{"dummy1", "lab0", "dummy2", "dummy0"}));
    EXPECT_EQ(counters().live_netdevs, 4);

    // Unloading deletes the devices added after load as well.
    host_module_unload();
    EXPECT_EQ(host_device_count(), 0);
    EXPECT_EQ(counters().live_netdevs, 0);
    EXPECT_EQ(add_link(nullptr), 0) << "request for the kind loads the module again";
}

TEST_F(DummyLink, RequestForTheKindLoadsTheModuleByItsAlias)
{
    ASSERT_FALSE(host_module_loaded());
    EXPECT_EQ(add_link("lab0"), 0);
    EXPECT_TRUE(host_module_loaded());
    // dummy0 comes first because the load makes it before the requested link is added.
    EXPECT_EQ(device_names(), (std::vector<std::string>{"dummy0", "lab0"}));
}

}  // namespace
