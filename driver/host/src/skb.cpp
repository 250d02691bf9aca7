// SPDX-License-Identifier: GPL-2.0-only
// Packets, the transmit path, CPUs and random bytes.
#include "state.h"

#include <linux/random.h>

#include <cstdlib>
#include <random>

namespace {

// Marks a packet between host_skb_alloc and its release; the other packet functions check it.
constexpr u32 live_skb_magic = 0x5bcafe01;

// Each thread has its own CPU number, 0 until it sets another.
thread_local int this_cpu = 0;

std::mutex random_mutex;
int random_fill = -1;
std::minstd_rand random_engine(12345);

// The caller passes the counter to raise, which is the only difference between consume_skb and
// kfree_skb.
void free_skb(sk_buff *skb, std::atomic<long long> &how)
{
    if (skb->host_magic != live_skb_magic) {
        host_misuse("free of a packet that is not live");
        return;
    }
    skb->host_magic = 0;
    how++;
    host_counter_state().live_skbs--;
    std::free(skb);
}

void lock_tx(net_device *dev)
{
    // The exchange returns the old value: 0 means this thread now has the lock, 1 that another
    // holds it. Acquire here pairs with the release in unlock_tx, so one sender sees what the
    // previous one wrote.
    while (__atomic_exchange_n(&dev->host_tx_lock, 1, __ATOMIC_ACQUIRE))
        std::this_thread::yield();
}

void unlock_tx(net_device *dev)
{
    __atomic_store_n(&dev->host_tx_lock, 0, __ATOMIC_RELEASE);
}

}  // namespace

extern "C" {

int host_this_cpu(void)
{
    return this_cpu;
}

void host_set_this_cpu(int cpu)
{
    if (cpu < 0 || cpu >= HOST_NR_CPUS) {
        host_misuse("host_set_this_cpu: no such CPU");
        // Falls back to CPU 0 so that the number stays a valid per-CPU index.
        cpu = 0;
    }
    this_cpu = cpu;
}

// Allocates no packet data; len is only recorded.
struct sk_buff *host_skb_alloc(unsigned int len, u8 tx_flags)
{
    auto *skb = static_cast<sk_buff *>(std::calloc(1, sizeof(sk_buff)));
    if (!skb)
        return nullptr;
    skb->len = len;
    skb->host_shinfo.tx_flags = tx_flags;
    skb->host_magic = live_skb_magic;
    host_counter_state().live_skbs++;
    return skb;
}

void consume_skb(struct sk_buff *skb)
{
    free_skb(skb, host_counter_state().skbs_consumed);
}

void kfree_skb(struct sk_buff *skb)
{
    free_skb(skb, host_counter_state().skbs_dropped);
}

void skb_tstamp_tx(struct sk_buff *orig_skb, struct skb_shared_hwtstamps *hwtstamps)
{
    if (orig_skb->host_magic != live_skb_magic)
        host_misuse("time stamp of a packet that is not live");
    if (hwtstamps)
        host_counter_state().tx_hw_timestamps++;
    else
        host_counter_state().tx_sw_timestamps++;
}

// Devices without lockless transmit are serialised by the core.
int host_dev_xmit(struct net_device *dev, struct sk_buff *skb)
{
    // The packet is used up on this path too, so the caller must not free it after -ENETDOWN.
    if (!netif_running(dev)) {
        kfree_skb(skb);
        return -ENETDOWN;
    }
    skb->dev = dev;
    // Read once, so that locking and unlocking follow the same decision.
    bool serialise = !dev->lltx;
    if (serialise)
        lock_tx(dev);
    // The driver may free the packet in this call, so skb is not touched afterwards.
    netdev_tx_t ret = dev->netdev_ops->ndo_start_xmit(skb, dev);
    if (serialise)
        unlock_tx(dev);
    if (ret != NETDEV_TX_OK)
        host_counter_state().xmit_not_ok++;
    return ret;
}

// With a fill of 0 or more every byte is that value. Otherwise the bytes come from a generator
// with a fixed seed, so the same calls in the same order give the same bytes in each run.
void get_random_bytes(void *buf, size_t len)
{
    std::lock_guard<std::mutex> lock(random_mutex);
    auto *bytes = static_cast<unsigned char *>(buf);
    for (size_t i = 0; i < len; i++)
        bytes[i] = random_fill >= 0 ? static_cast<unsigned char>(random_fill)
                                    : static_cast<unsigned char>(random_engine() >> 8);
}

void host_set_random_fill(int fill)
{
    std::lock_guard<std::mutex> lock(random_mutex);
    // A negative value goes back to the generator, which continues where it stopped. Only the low
    // 8 bits are used: 256 fills with 0.
    random_fill = fill;
}

}  // extern "C"
