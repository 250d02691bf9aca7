// SPDX-License-Identifier: GPL-2.0-only
// Device allocation and registration, naming, carrier and statistics.
#include "state.h"

#include <linux/rtnetlink.h>
#include <linux/sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Implements the life of a device: allocation, naming, registration, unregistration and freeing,
// along with its carrier state, address storage and per-CPU counters. Two collections track
// devices: one holds each allocated device until it is freed, the other, shared through
// host_devices(), holds the registered ones. Registration expects the routing-netlink lock and
// unwinds its own steps on failure, but leaves the device for the caller to free. Calls that break
// the rules are reported through host_misuse. This index is handed out only to devices whose
// registration succeeds, so failures leave no gaps.
int next_ifindex = 1;

// Every device allocated and not yet freed, registered or not.
std::set<net_device *> &allocated()
{
    static std::set<net_device *> devices;
    return devices;
}

// Looks at registered devices only; one that is merely allocated does not reserve its name.
bool name_taken(const char *name)
{
    for (net_device *dev : host_devices())
        if (std::strcmp(dev->name, name) == 0)
            return true;
    return false;
}

// A name with "%d" gets the lowest number no registered device uses.
int assign_name(net_device *dev)
{
    std::string pattern = dev->name;
    size_t number_at = pattern.find("%d");
    if (number_at == std::string::npos)
        return name_taken(dev->name) ? -EEXIST : 0;
    // With "net0" and "net2" registered, "net%d" becomes "net1". Only the first "%d" is replaced.
    for (int i = 0; i < 32768; i++) {
        std::string candidate = pattern.substr(0, number_at) + std::to_string(i) +
                                pattern.substr(number_at + 2);
        // A name may have at most 15 characters, as the last byte holds the terminator.
        if (candidate.size() >= IFNAMSIZ)
            return -EINVAL;
        if (!name_taken(candidate.c_str())) {
            std::memcpy(dev->name, candidate.c_str(), candidate.size() + 1);
            return 0;
        }
    }
    return -ENFILE;
}

// Leaves lstats untouched for a device that asks for no counters.
int alloc_pcpu_stats(net_device *dev)
{
    if (dev->pcpu_stat_type == NETDEV_PCPU_STAT_NONE)
        return 0;
    if (dev->pcpu_stat_type != NETDEV_PCPU_STAT_LSTATS) {
        host_misuse("register: per-CPU statistics type not supported here");
        return -EINVAL;
    }
    dev->lstats = alloc_percpu(struct pcpu_lstats);
    return dev->lstats ? 0 : -ENOMEM;
}

void free_pcpu_stats(net_device *dev)
{
    if (dev->lstats)
        free_percpu(dev->lstats);
    // Makes a second call harmless: a failed registration frees the counters here, and free_netdev
    // comes through again.
    dev->lstats = nullptr;
}

}  // namespace

void host_unregister_netdevice(net_device *dev)
{
    if (!host_rtnl_held())
        host_misuse("unregister without the routing-netlink lock");
    auto &devices = host_devices();
    // Taken off the list first, so lookups by name or index no longer find the device while
    // ndo_uninit runs.
    devices.erase(std::remove(devices.begin(), devices.end(), dev), devices.end());
    dev->flags &= ~IFF_UP;
    if (dev->netdev_ops && dev->netdev_ops->ndo_uninit)
        dev->netdev_ops->ndo_uninit(dev);
    // Must precede the free below, because free_netdev refuses a device still marked as
    // registered.
    dev->reg_state = NETREG_UNREGISTERED;
    if (dev->needs_free_netdev)
        free_netdev(dev);
}

void host_clear_devices()
{
    rtnl_lock();
    // Each pass removes the last entry, so the loop ends when the list is empty.
    while (!host_devices().empty())
        host_unregister_netdevice(host_devices().back());
    host_link_kinds().clear();
    rtnl_unlock();
    // Devices a faulty module left unregistered but allocated.
    while (!allocated().empty()) {
        net_device *dev = *allocated().begin();
        // Keeps free_netdev from refusing the device, which would leave it in the set and the loop
        // without an end.
        dev->reg_state = NETREG_UNINITIALIZED;
        free_netdev(dev);
    }
}

extern "C" {

// Returns null for a bad argument, an injected failure or lack of memory. The name may still
// contain "%d"; registration resolves it.
struct net_device *alloc_netdev_mqs(int sizeof_priv, const char *name,
                                    unsigned char name_assign_type,
                                    void (*setup)(struct net_device *),
                                    unsigned int txqs, unsigned int rxqs)
{
    if (txqs < 1 || rxqs < 1 || sizeof_priv < 0 || std::strlen(name) >= IFNAMSIZ)
        return nullptr;
    if (host_injection_fires(host_injections().alloc_netdev_nth))
        return nullptr;
    // The driver's private area lies directly behind the record in the same block. Zeroing makes
    // the state NETREG_UNINITIALIZED and leaves the callbacks null.
    auto *dev = static_cast<net_device *>(std::calloc(1, sizeof(net_device) + sizeof_priv));
    if (!dev)
        return nullptr;
    allocated().insert(dev);
    host_counter_state().live_netdevs++;
    std::snprintf(dev->name, sizeof dev->name, "%s", name);
    dev->name_assign_type = name_assign_type;
    dev->num_tx_queues = txqs;
    dev->num_rx_queues = rxqs;
    dev->dev_addr = dev->host_addr;
    dev->host_carrier = true;
    // Runs last so that the driver can override the defaults set above.
    setup(dev);
    return dev;
}

void free_netdev(struct net_device *dev)
{
    if (dev->reg_state == NETREG_REGISTERED) {
        host_misuse(std::string("free_netdev of registered device ") + dev->name);
        return;
    }
    if (!allocated().erase(dev)) {
        host_misuse("free_netdev of a device not allocated");
        return;
    }
    // Done while the record still exists, since it holds the pointer to the counters.
    free_pcpu_stats(dev);
    host_counter_state().live_netdevs--;
    std::free(dev);
}

int register_netdevice(struct net_device *dev)
{
    if (!host_rtnl_held())
        host_misuse("register_netdevice without the routing-netlink lock");
    if (dev->reg_state != NETREG_UNINITIALIZED) {
        host_misuse("register_netdevice of a device registered before");
        return -EINVAL;
    }
    // Newer kernels warn about this device, and later ones refuse it.
    if (dev->request_ops_lock && dev->netdev_ops && dev->netdev_ops->ndo_set_rx_mode)
        host_misuse("register_netdevice: ops-locked drivers should use ndo_set_rx_mode_async");
    int err = assign_name(dev);
    if (err)
        return err;
    if (dev->netdev_ops && dev->netdev_ops->ndo_init) {
        err = dev->netdev_ops->ndo_init(dev);
        // A positive result is not a valid error code and becomes -EIO. ndo_uninit is not called,
        // so ndo_init must clean up after its own failure.
        if (err)
            return err > 0 ? -EIO : err;
    }
    // Comes after ndo_init, which may still choose the statistics type.
    err = alloc_pcpu_stats(dev);
    // An injected failure stands for a late one, after init succeeded.
    if (!err && host_injection_fires(host_injections().register_nth))
        err = host_injections().register_err;
    if (err) {
        // Undoes the steps in reverse order: counters first, then ndo_uninit. A number already
        // chosen for the name stays in dev->name.
        free_pcpu_stats(dev);
        if (dev->netdev_ops && dev->netdev_ops->ndo_uninit)
            dev->netdev_ops->ndo_uninit(dev);
        return err;
    }
    dev->features |= NETIF_F_SOFT_FEATURES;
    dev->hw_features |= NETIF_F_SOFT_FEATURES;
    dev->ifindex = next_ifindex++;
    dev->reg_state = NETREG_REGISTERED;
    // Added last, so lookups find only fully registered devices.
    host_devices().push_back(dev);
    return 0;
}

// Counts a change only if the carrier was off. A new device starts with the carrier on, so a first
// call here counts nothing.
void netif_carrier_on(struct net_device *dev)
{
    if (!dev->host_carrier)
        dev->carrier_up_count++;
    dev->host_carrier = true;
}

void netif_carrier_off(struct net_device *dev)
{
    if (dev->host_carrier)
        dev->carrier_down_count++;
    dev->host_carrier = false;
}

void dev_addr_mod(struct net_device *dev, unsigned int offset, const void *addr, size_t len)
{
    // Offset 30 with 6 bytes would end at 36, past the 32 bytes of storage, and is refused without
    // copying anything.
    if (offset + len > MAX_ADDR_LEN) {
        host_misuse("dev_addr_mod beyond the address storage");
        return;
    }
    std::memcpy(dev->host_addr + offset, addr, len);
}

void dev_lstats_read(struct net_device *dev, u64 *packets, u64 *bytes)
{
    *packets = 0;
    *bytes = 0;
    int cpu;
    for_each_possible_cpu(cpu) {
        const pcpu_lstats *lstats = per_cpu_ptr(dev->lstats, cpu);
        u64 cpu_packets, cpu_bytes;
        unsigned int start;
        // Reads into locals and repeats if a writer was active, so the totals only ever receive a
        // matching pair from each CPU. The device must have its counters allocated.
        do {
            start = u64_stats_fetch_begin(&lstats->syncp);
            cpu_packets = u64_stats_read(&lstats->packets);
            cpu_bytes = u64_stats_read(&lstats->bytes);
        } while (u64_stats_fetch_retry(&lstats->syncp, start));
        *packets += cpu_packets;
        *bytes += cpu_bytes;
    }
}

int __cond_resched(void)
{
    // Only counts the call; the thread is not actually rescheduled.
    host_counter_state().yields++;
    return 0;
}

void *host_alloc_percpu(size_t size)
{
    // per_cpu_ptr steps by a fixed 128 bytes, so a larger record would run into the next CPU's
    // slot.
    if (size > HOST_PERCPU_SLOT) {
        host_misuse("per-CPU record larger than a slot");
        return nullptr;
    }
    void *area = std::aligned_alloc(HOST_PERCPU_SLOT, HOST_NR_CPUS * HOST_PERCPU_SLOT);
    if (area) {
        // Zero is a valid start for counters and for the sequence number, whose even value means
        // no writer is active.
        std::memset(area, 0, HOST_NR_CPUS * HOST_PERCPU_SLOT);
        host_counter_state().live_percpu++;
    }
    return area;
}

void host_free_percpu(void *ptr)
{
    // Drops the count whatever the pointer, so callers must pass only areas that were really
    // allocated, as free_pcpu_stats does with its null test.
    host_counter_state().live_percpu--;
    std::free(ptr);
}

int host_device_count(void)
{
    return static_cast<int>(host_devices().size());
}

struct net_device *host_device_at(int index)
{
    auto &devices = host_devices();
    // Indexes follow registration order and shift down when an earlier device is removed; an index
    // out of range gives null.
    return index >= 0 && index < static_cast<int>(devices.size()) ? devices[index] : nullptr;
}

struct net_device *host_device_by_name(const char *name)
{
    for (net_device *dev : host_devices())
        if (std::strcmp(dev->name, name) == 0)
            return dev;
    return nullptr;
}

}  // extern "C"
