// SPDX-License-Identifier: GPL-2.0-only
// Process-wide state of the kernel stand-in, shared by its source files.
#pragma once

#include <host/control.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HostCounters {
    std::atomic<long long> live_netdevs{0};
    std::atomic<long long> live_percpu{0};
    std::atomic<long long> live_skbs{0};
    std::atomic<long long> skbs_consumed{0};
    std::atomic<long long> skbs_dropped{0};
    std::atomic<long long> xmit_not_ok{0};
    std::atomic<long long> tx_sw_timestamps{0};
    std::atomic<long long> tx_hw_timestamps{0};
    std::atomic<long long> yields{0};
    std::atomic<long long> misuses{0};
};

struct HostInjections {
    int alloc_netdev_nth = 0;
    int register_nth = 0;
    int register_err = 0;
    int link_register_err = 0;
};

struct HostRtnl {
    std::mutex mutex;
    std::atomic<std::thread::id> owner{};
};

HostCounters &host_counter_state();
HostInjections &host_injections();
HostRtnl &host_rtnl();

// Devices registered, in order; guarded by the routing-netlink lock.
std::vector<net_device *> &host_devices();
// Registered link kinds; guarded by the routing-netlink lock.
std::vector<rtnl_link_ops *> &host_link_kinds();

bool host_rtnl_held();
// Records a call that a real kernel would warn about.
void host_misuse(const std::string &what);

// Counts down an injection; true when this call is the one to fail.
bool host_injection_fires(int &nth);

// Unregisters dev (rtnl held); frees it when the device asks for that.
void host_unregister_netdevice(net_device *dev);
// Drops every device and kind left behind, after a failed test.
void host_clear_devices();
void host_clear_module();
