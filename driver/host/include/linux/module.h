// SPDX-License-Identifier: GPL-2.0-only
/*
 * Module entry points and information.  module_init() and module_exit()
 * define the two functions the loader in host/control.h calls.
 */
#ifndef HOST_LINUX_MODULE_H
#define HOST_LINUX_MODULE_H

#include <host/kernel_types.h>
#include <linux/moduleparam.h>

HOST_C_BEGIN
int host_module_init(void);
void host_module_exit(void);
HOST_C_END

#define module_init(fn) \
	int host_module_init(void) { return fn(); } \
	struct host_swallow_semicolon
#define module_exit(fn) \
	void host_module_exit(void) { fn(); } \
	struct host_swallow_semicolon

#define MODULE_LICENSE(text) __HOST_MODINFO(license, text)
#define MODULE_DESCRIPTION(text) __HOST_MODINFO(description, text)
#define MODULE_ALIAS(text) __HOST_MODINFO(alias, text)

#endif
