// SPDX-License-Identifier: GPL-2.0-only
/* Lock classes: only a key's address matters, it names the class. */
#ifndef HOST_LINUX_LOCKDEP_TYPES_H
#define HOST_LINUX_LOCKDEP_TYPES_H

struct lock_class_key {
	char unused;
};

#endif
