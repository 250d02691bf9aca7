// SPDX-License-Identifier: GPL-2.0-only
#include "state.h"

#include <cstdio>

namespace {
std::mutex misuse_mutex;
std::string last_misuse;
}  // namespace

HostCounters &host_counter_state()
{
    static HostCounters counters;
    return counters;
}

HostInjections &host_injections()
{
    static HostInjections injections;
    return injections;
}

HostRtnl &host_rtnl()
{
    static HostRtnl rtnl;
    return rtnl;
}

std::vector<net_device *> &host_devices()
{
    static std::vector<net_device *> devices;
    return devices;
}

std::vector<rtnl_link_ops *> &host_link_kinds()
{
    static std::vector<rtnl_link_ops *> kinds;
    return kinds;
}

bool host_rtnl_held()
{
    // Readable without the mutex: only this thread stores its own id, so a match cannot come from
    // another thread.
    return host_rtnl().owner.load() == std::this_thread::get_id();
}

void host_misuse(const std::string &what)
{
    std::lock_guard<std::mutex> lock(misuse_mutex);
    host_counter_state().misuses++;
    last_misuse = what;
    std::fprintf(stderr, "host kernel: %s\n", what.c_str());
}

bool host_injection_fires(int &nth)
{
    if (nth <= 0)
        return false;
    // With nth 2 the first call leaves 1 and returns false, the second reaches 0 and returns true,
    // and later calls find it off.
    return --nth == 0;
}

extern "C" {

void rtnl_lock(void)
{
    // std::mutex must not be locked twice by one thread. The nested call changes nothing, so the
    // first rtnl_unlock after it already releases the lock.
    if (host_rtnl_held()) {
        host_misuse("rtnl_lock: already held by this thread");
        return;
    }
    host_rtnl().mutex.lock();
    host_rtnl().owner = std::this_thread::get_id();
}

void rtnl_unlock(void)
{
    if (!host_rtnl_held()) {
        host_misuse("rtnl_unlock: not held by this thread");
        return;
    }
    // Cleared before unlocking; afterwards it could wipe out the id of the next holder.
    host_rtnl().owner = std::thread::id();
    host_rtnl().mutex.unlock();
}

void host_read_counters(struct host_counters *out)
{
    // Copied one by one, so while other threads run the values may belong to slightly different
    // moments.
    HostCounters &c = host_counter_state();
    out->live_netdevs = c.live_netdevs;
    out->live_percpu = c.live_percpu;
    out->live_skbs = c.live_skbs;
    out->skbs_consumed = c.skbs_consumed;
    out->skbs_dropped = c.skbs_dropped;
    out->xmit_not_ok = c.xmit_not_ok;
    out->tx_sw_timestamps = c.tx_sw_timestamps;
    out->tx_hw_timestamps = c.tx_hw_timestamps;
    out->yields = c.yields;
    out->misuses = c.misuses;
}

const char *host_last_misuse(void)
{
    std::lock_guard<std::mutex> lock(misuse_mutex);
    // Points into the shared string, so a later misuse or host_reset may change or invalidate the
    // text.
    return last_misuse.c_str();
}

void host_fail_alloc_netdev(int nth)
{
    host_injections().alloc_netdev_nth = nth;
}

void host_fail_register_netdevice(int nth, int err)
{
    host_injections().register_nth = nth;
    host_injections().register_err = err;
}

void host_fail_link_register(int err)
{
    host_injections().link_register_err = err;
}

void host_reset(void)
{
    // Comes first so that the module's exit runs while its devices and kinds still exist.
    if (host_module_loaded())
        host_module_unload();
    host_clear_devices();
    host_clear_module();
    host_injections() = HostInjections{};
    host_set_random_fill(-1);
    // Zeroed after the cleanup, so misuses reported during it are wiped too. live_netdevs is left
    // out because freeing the devices has already lowered it.
    HostCounters &c = host_counter_state();
    c.live_skbs = 0;  // a leaked packet cannot be found again; only counted
    c.skbs_consumed = 0;
    c.skbs_dropped = 0;
    c.xmit_not_ok = 0;
    c.tx_sw_timestamps = 0;
    c.tx_hw_timestamps = 0;
    c.yields = 0;
    c.misuses = 0;
    // Taken only now: host_misuse locks the same mutex, so a report from the steps above would
    // otherwise deadlock.
    std::lock_guard<std::mutex> lock(misuse_mutex);
    last_misuse.clear();
}

}  // extern "C"
