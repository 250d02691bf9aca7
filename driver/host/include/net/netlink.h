// SPDX-License-Identifier: GPL-2.0-only
/* Netlink attributes: a 4-byte header (length, type) and the payload. */
#ifndef HOST_NET_NETLINK_H
#define HOST_NET_NETLINK_H

#include <host/kernel_types.h>

#define NLA_HDRLEN 4

struct nlattr {
	u16 nla_len;
	u16 nla_type;
};

struct netlink_ext_ack {
	const char *_msg;
};

static inline int nla_len(const struct nlattr *nla)
{
	return nla->nla_len - NLA_HDRLEN;
}

static inline void *nla_data(const struct nlattr *nla)
{
	return (char *)nla + NLA_HDRLEN;
}

#endif
