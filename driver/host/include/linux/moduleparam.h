// SPDX-License-Identifier: GPL-2.0-only
/*
 * Module parameters.  Each module_param() registers a descriptor when the
 * process starts; the loader in host/control.h restores the defaults and
 * applies "name=value" arguments before every load, as a fresh module image
 * would.
 */
#ifndef HOST_LINUX_MODULEPARAM_H
#define HOST_LINUX_MODULEPARAM_H

#include <host/kernel_types.h>

struct kernel_param;

struct kernel_param_ops {
	int (*set)(const char *val, const struct kernel_param *kp);
	const char *type_name;
};

struct kernel_param {
	const char *name;
	const struct kernel_param_ops *ops;
	void *arg;
	size_t size;
	unsigned short perm;
};

HOST_C_BEGIN
extern const struct kernel_param_ops param_ops_int;
void host_register_param(const struct kernel_param *kp);
void host_register_modinfo(const char *tag_and_value);
HOST_C_END

#define __HOST_CAT2(a, b) a##b
#define __HOST_CAT(a, b) __HOST_CAT2(a, b)

/* Runs at process start; the trailing struct declaration takes the ';'. */
#define __HOST_AT_START(fn, body) \
	__attribute__((constructor)) static void fn(void) { body; } \
	struct host_swallow_semicolon

#define __HOST_MODINFO(tag, info) \
	__HOST_AT_START(__HOST_CAT(__host_modinfo_, __COUNTER__), \
			host_register_modinfo(#tag "=" info))

#define param_check_int(name, p) \
	static inline __attribute__((unused)) int *__param_check_##name(void) \
	{ return (p); }

#define module_param_named(name, value, type, perm)			\
	param_check_##type(name, &(value))				\
	static const struct kernel_param __param_##name = {		\
		#name, &param_ops_##type, &(value), sizeof(value), (perm) }; \
	__HOST_AT_START(__param_register_##name,			\
			host_register_param(&__param_##name))

#define module_param(name, type, perm) \
	module_param_named(name, name, type, perm)

#define MODULE_PARM_DESC(name, desc) __HOST_MODINFO(parm, #name ":" desc)

#endif
