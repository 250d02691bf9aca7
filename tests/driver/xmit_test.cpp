// SPDX-License-Identifier: GPL-2.0-only
// Transmit: every packet counted and consumed, time stamps for the software
// flags only, and exact 64-bit counts with several CPUs sending at once.
#include "host_fixture.h"

#include <linux/skbuff.h>

#include <array>
#include <atomic>
#include <thread>

namespace {

using DummyXmit = DummyHostTest;

TEST_F(DummyXmit, EveryPacketIsCountedAndConsumed)
{
    net_device *dev = load_and_open_dummy0();
    ASSERT_NE(dev, nullptr);
    const unsigned int lengths[] = {60, 1514, 0, 65535, 9000};
    u64 total = 0;
    for (unsigned int len : lengths) {
        EXPECT_EQ(host_dev_xmit(dev, host_skb_alloc(len, 0)), NETDEV_TX_OK);
        total += len;
    }

    rtnl_link_stats64 stats{};
    host_dev_get_stats(dev, &stats);
    EXPECT_EQ(stats.tx_packets, 5u);
    EXPECT_EQ(stats.tx_bytes, total);
    EXPECT_EQ(stats.rx_packets, 0u);
    EXPECT_EQ(stats.rx_bytes, 0u);
    EXPECT_EQ(stats.tx_dropped, 0u);
    host_counters after = counters();
    EXPECT_EQ(after.skbs_consumed, 5);
    EXPECT_EQ(after.skbs_dropped, 0);
    EXPECT_EQ(after.xmit_not_ok, 0);
}

struct TimestampCase {
    u8 tx_flags;
    bool software_stamp;
};

TEST_F(DummyXmit, SoftwareTimestampOnlyForItsFlags)
{
    static_assert((SKBTX_SW_TSTAMP | SKBTX_BPF) == 0x82);
    const TimestampCase cases[] = {
        {0x00, false}, {0x01, false}, {0x02, true}, {0x04, false}, {0x08, false},
        {0x20, false}, {0x40, false}, {0x80, true}, {0x82, true}, {0x7d, false},
        {0xff, true},
    };
    net_device *dev = load_and_open_dummy0();
    ASSERT_NE(dev, nullptr);
    for (const TimestampCase &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tx_flags));
        long long before = counters().tx_sw_timestamps;
        EXPECT_EQ(host_dev_xmit(dev, host_skb_alloc(100, c.tx_flags)), NETDEV_TX_OK);
        EXPECT_EQ(counters().tx_sw_timestamps - before, c.software_stamp ? 1 : 0);
    }
    EXPECT_EQ(counters().tx_hw_timestamps, 0);
    EXPECT_EQ(counters().skbs_dropped, 0);
}

// Each writer stands for one CPU.  Every packet has the same length, so a
// consistent snapshot always has bytes == packets * length; a torn read of a
// counter or a snapshot between the two updates breaks that or goes back.
// Each writer also publishes how many packets it has started and finished
// handing over, so a snapshot must lie between the packets finished before
// it was taken and those started after: no count lost, none made up.
TEST_F(DummyXmit, ConcurrentTransmitLosesNoCountAndReadsStayConsistent)
{
    constexpr int cpus = 4;
    constexpr long long packets_per_cpu = 1 << 18;  // a million in all
    constexpr unsigned int length = 60000;          // bytes pass 2^32 per CPU
    net_device *dev = load_and_open_dummy0();
    ASSERT_NE(dev, nullptr);

    // One cache line per writer, so the bookkeeping adds no sharing.
    struct alignas(64) Progress {
        std::atomic<long long> started{0};
        std::atomic<long long> finished{0};
    };
    std::array<Progress, cpus> progress;
    auto total = [&](std::atomic<long long> Progress::*which) {
        long long sum = 0;
        for (Progress &p : progress)
            sum += (p.*which).load(std::memory_order_acquire);
        return sum;
    };

    std::atomic<int> writers_left{cpus};
    std::atomic<long long> not_ok{0};
    std::vector<std::thread> writers;
    for (int cpu = 0; cpu < cpus; cpu++)
        writers.emplace_back([&, cpu] {
            host_set_this_cpu(cpu);
            Progress &mine = progress[cpu];
            for (long long i = 0; i < packets_per_cpu; i++) {
                sk_buff *skb = host_skb_alloc(length, 0);
                mine.started.store(i + 1, std::memory_order_release);
                if (host_dev_xmit(dev, skb) != NETDEV_TX_OK)
                    not_ok++;
                mine.finished.store(i + 1, std::memory_order_release);
            }
            writers_left--;
        });

    long long snapshots = 0, inconsistent = 0, backwards = 0, lost = 0, made_up = 0;
    u64 last_packets = 0;
    bool last_read = false;
    while (!last_read) {
        last_read = writers_left.load() == 0;  // one more read after the end
        long long finished_before = total(&Progress::finished);
        rtnl_link_stats64 stats{};
        host_dev_get_stats(dev, &stats);
        long long started_after = total(&Progress::started);
        snapshots++;
        if (stats.tx_bytes != stats.tx_packets * length)
            inconsistent++;
        if (stats.tx_packets < last_packets)
            backwards++;
        if (stats.tx_packets < static_cast<u64>(finished_before))
            lost++;
        if (stats.tx_packets > static_cast<u64>(started_after))
            made_up++;
        last_packets = stats.tx_packets;
    }
    for (std::thread &writer : writers)
        writer.join();

    EXPECT_EQ(not_ok.load(), 0);
    EXPECT_EQ(inconsistent, 0) << "of " << snapshots << " snapshots";
    EXPECT_EQ(backwards, 0);
    EXPECT_EQ(lost, 0) << "of " << snapshots << " snapshots";
    EXPECT_EQ(made_up, 0) << "of " << snapshots << " snapshots";
    rtnl_link_stats64 stats{};
    host_dev_get_stats(dev, &stats);
    EXPECT_EQ(stats.tx_packets, static_cast<u64>(cpus * packets_per_cpu));
    EXPECT_EQ(stats.tx_bytes, static_cast<u64>(cpus * packets_per_cpu) * length);
    EXPECT_EQ(stats.rx_packets, 0u);
    EXPECT_EQ(counters().skbs_consumed, cpus * packets_per_cpu);
    EXPECT_EQ(counters().skbs_dropped, 0);
}

}  // namespace
