// SPDX-License-Identifier: GPL-2.0-only
/*
 * The per-device instance lock's helpers.  Newer kernels keep the
 * lock-class helper here and <linux/netdevice.h> no longer includes this
 * header, so a module that uses it must include it itself.
 */
#ifndef HOST_NET_NETDEV_LOCK_H
#define HOST_NET_NETDEV_LOCK_H

#include <linux/lockdep_types.h>
#include <linux/netdevice.h>

/* One transmit-busy lock class per place that sets it, shared by its devices. */
#define netdev_lockdep_set_classes(dev)					\
	do {								\
		static struct lock_class_key qdisc_tx_busylock_key;	\
		(dev)->qdisc_tx_busylock = &qdisc_tx_busylock_key;	\
	} while (0)

#endif
