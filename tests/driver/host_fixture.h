// SPDX-License-Identifier: GPL-2.0-only
// Test fixture for the dummy module on the host layer: every test starts on
// a clean machine and must leave no device, counter record or packet behind.
#pragma once

#include <host/control.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using MacAddress = std::array<unsigned char, 6>;

// Gives each driver test a freshly reset host and, once the test is over, checks that nothing
// stayed allocated. The static helpers load the module, request links and copy device state into
// plain values that tests can compare.
class DummyHostTest : public ::testing::Test {
protected:
    void SetUp() override { host_reset(); }

    void TearDown() override
    {
        // The module's own devices would count as leaks, so it has to go before the counters are
        // read.
        if (host_module_loaded())
            host_module_unload();
        host_counters counters{};
        host_read_counters(&counters);
        EXPECT_EQ(host_device_count(), 0);
        EXPECT_EQ(counters.live_netdevs, 0);
        EXPECT_EQ(counters.live_percpu, 0);
        EXPECT_EQ(counters.live_skbs, 0);
        EXPECT_EQ(counters.misuses, 0) << host_last_misuse();
        host_reset();
    }

    static host_counters counters()
    {
        host_counters out{};
        host_read_counters(&out);
        return out;
    }

    static std::vector<std::string> device_names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < host_device_count(); i++)
            names.push_back(host_device_at(i)->name);
        return names;
    }

    static MacAddress address_of(const net_device *dev)
    {
        MacAddress mac{};
        for (size_t i = 0; i < mac.size(); i++)
            mac[i] = dev->dev_addr[i];
        return mac;
    }

    // Pointer and length travel separately, so a test can send an address of the wrong size; by
    // default none is sent.
    static int add_link(const char *ifname, const unsigned char *address = nullptr,
                        int address_len = 0)
    {
        host_link_request request{"dummy", ifname, address, address_len};
        return host_rtnl_newlink(&request);
    }

    static net_device *load_and_open_dummy0()
    {
        // The fatal ASSERT macros need a void function, so failures here do not stop the test and
        // callers must check the result for null.
        EXPECT_EQ(host_module_load(nullptr), 0);
        net_device *dev = host_device_by_name("dummy0");
        EXPECT_NE(dev, nullptr);
        if (dev) {
            EXPECT_EQ(host_dev_open(dev), 0);
        }
        return dev;
    }
};
