// SPDX-License-Identifier: GPL-2.0-only
// Loading and unloading the module: devices made, information, and
// unwinding of every failure during load.
#include "host_fixture.h"

namespace {

using DummyLoad = DummyHostTest;

// Loads the module with different parameters and with failures armed in the host, then compares
// devices, link kind and counters with what each case expects. The success and failure tests both
// run tables of cases in one fixture, so each round has to leave the module unloaded for the next.
struct LoadCase {
    const char *args;
    std::vector<std::string> devices;
};

TEST_F(DummyLoad, LoadMakesNumdummiesDevicesAndUnloadRemovesThem)
{
    const LoadCase cases[] = {
        {"numdummies=0", {}},
        {nullptr, {"dummy0"}},
        {"numdummies=1", {"dummy0"}},
        {"numdummies=3", {"dummy0", "dummy1", "dummy2"}},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.args ? c.args : "(default)");
        // The counter runs on from case to case here, so only the difference belongs to this load.
        long long yields_before = counters().yields;
        ASSERT_EQ(host_module_load(c.args), 0);
        // The processor is given up once after every device made.
        EXPECT_EQ(counters().yields - yields_before, static_cast<long long>(c.devices.size()));
        const rtnl_link_ops *kind = host_link_kind("dummy");
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(device_names(), c.devices);
        for (int i = 0; i < host_device_count(); i++) {
            // Compares pointers: each device must refer to the very record registered for the
            // kind.
            EXPECT_EQ(host_device_at(i)->rtnl_link_ops, kind);
            EXPECT_EQ(host_device_at(i)->name_assign_type, NET_NAME_ENUM);
        }

        host_module_unload();
        EXPECT_EQ(host_device_count(), 0);
        // The kind has to go as well as the devices, also with numdummies=0, where there are none
        // to remove.
        EXPECT_EQ(host_link_kind("dummy"), nullptr);
        EXPECT_EQ(counters().live_netdevs, 0);
        EXPECT_EQ(counters().live_percpu, 0);
    }
}

TEST_F(DummyLoad, ModuleInformation)
{
    EXPECT_STREQ(host_modinfo("alias", 0), "rtnl-link-dummy");
    EXPECT_STREQ(host_modinfo("description", 0),
                 "Dummy netdevice driver which discards all packets sent to it");
    EXPECT_STREQ(host_modinfo("license", 0), "GPL");
    EXPECT_STREQ(host_modinfo("parm", 0), "numdummies:Number of dummy pseudo devices");
    EXPECT_STREQ(host_modinfo("parmtype", 0), "numdummies:int");
    // Index 1 being null shows that there is just one parameter description.
    EXPECT_EQ(host_modinfo("parm", 1), nullptr);

    const kernel_param *param = host_module_param("numdummies");
    ASSERT_NE(param, nullptr);
    // No file under the module's parameter directory: load time only.
    EXPECT_EQ(param->perm, 0);
    EXPECT_EQ(param->ops, &param_ops_int);
}

// One row arms at most one failure. The nth fields count from 1, and zero leaves that failure out.
// The attempt that fails still yields: "second allocation" makes one device, fails on the next and
// expects 2 yields, while a refused link kind expects 0 because no device is tried.
struct FailureCase {
    const char *name;
    int numdummies;
    int link_register_err;
    int alloc_nth;
    int register_nth;
    int register_err;
    int expected_err;
    long long expected_yields;  // one per device attempted
};

TEST_F(DummyLoad, EveryLoadFailureUnwindsCompletely)
{
    const FailureCase cases[] = {
        {"link kind taken", 3, -EEXIST, 0, 0, 0, -EEXIST, 0},
        {"only allocation", 1, 0, 1, 0, 0, -ENOMEM, 1},
        {"second allocation", 3, 0, 2, 0, 0, -ENOMEM, 2},
        {"last allocation", 3, 0, 3, 0, 0, -ENOMEM, 3},
        {"first registration", 3, 0, 0, 1, -EBUSY, -EBUSY, 1},
        {"last registration", 3, 0, 0, 3, -ENOSPC, -ENOSPC, 3},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the failures are armed; the yield count below is also compared as an
        // absolute number, not a difference.
        host_reset();
        host_fail_link_register(c.link_register_err);
        host_fail_alloc_netdev(c.alloc_nth);
        host_fail_register_netdevice(c.register_nth, c.register_err);

        std::string args = "numdummies=" + std::to_string(c.numdummies);
        EXPECT_EQ(host_module_load(args.c_str()), c.expected_err);
        EXPECT_FALSE(host_module_loaded());
        EXPECT_EQ(host_device_count(), 0);
        EXPECT_EQ(host_link_kind("dummy"), nullptr);
        host_counters after = counters();
        EXPECT_EQ(after.live_netdevs, 0);
        EXPECT_EQ(after.live_percpu, 0);
        EXPECT_EQ(after.yields, c.expected_yields);
        EXPECT_EQ(after.misuses, 0) << host_last_misuse();

        // Nothing is left over that would stand in the way of a clean load.
        ASSERT_EQ(host_module_load(nullptr), 0);
        // The name dummy0 shows that the failed load left no number taken.
        EXPECT_EQ(device_names(), std::vector<std::string>{"dummy0"});
        host_module_unload();
    }
}

}  // namespace
