// SPDX-License-Identifier: GPL-2.0-only
/*
 * ktest: the small static helper the kernel test runs inside the VM.
 *
 *   ktest newlink NAME|- [ADDRESS]   ask for a link of kind dummy; prints
 *                                    the kernel's answer (0 or -errno)
 *   ktest dellink NAME               delete a link; prints the answer
 *   ktest setns NAME PID             move a link into the network namespace
 *                                    of process PID; prints the answer
 *   ktest send IFNAME COUNT LENGTH   send COUNT raw Ethernet frames of
 *                                    LENGTH bytes on an AF_PACKET socket;
 *                                    prints how many were sent whole (a
 *                                    send that fails ends the loop)
 *
 * ADDRESS is hex bytes separated by ':' and may have any number of bytes,
 * so wrong lengths can be asked for.  Every wait is bounded by an alarm.
 */
#include <arpa/inet.h>
#include <errno.h>
#include <linux/if_link.h>
#include <linux/if_packet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#define ALARM_SECONDS 20
/* Sending past 4 GiB takes a while on an emulated CPU. */
#define SEND_ALARM_SECONDS 150
/* A frame of the largest MTU, 65535, and its Ethernet header. */
#define FRAME_MAX (65535 + 14)
#define ETHERTYPE_LOCAL_EXPERIMENTAL 0x88b5

struct request {
	struct nlmsghdr header;
	struct ifinfomsg info;
	char attributes[512];
};

static struct rtattr *add_attribute(struct request *req, unsigned short type,
				    const void *data, size_t len)
{
	struct rtattr *attr = (struct rtattr *)((char *)req + NLMSG_ALIGN(req->header.nlmsg_len));

	attr->rta_type = type;
	attr->rta_len = RTA_LENGTH(len);
	if (len)
		memcpy(RTA_DATA(attr), data, len);
	req->header.nlmsg_len = NLMSG_ALIGN(req->header.nlmsg_len) + RTA_ALIGN(attr->rta_len);
	return attr;
}

static int parse_address(const char *text, unsigned char *out, int max)
{
	int len = 0;

	while (*text && len < max) {
		char *end;
		unsigned long byte = strtoul(text, &end, 16);

		if (end == text || byte > 0xff)
			return -1;
		out[len++] = (unsigned char)byte;
		text = *end == ':' ? end + 1 : end;
		if (*end && *end != ':')
			return -1;
	}
	return len;
}

/* Sends one link request and returns the kernel's answer. */
static int talk(struct request *req)
{
	char answer[4096];
	struct sockaddr_nl kernel = { .nl_family = AF_NETLINK };
	int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
	ssize_t got;
	int result = -EPROTO;

	if (fd < 0)
		return -errno;
	req->header.nlmsg_seq = 1;
	if (sendto(fd, req, req->header.nlmsg_len, 0,
		   (struct sockaddr *)&kernel, sizeof(kernel)) < 0) {
		result = -errno;
		goto out;
	}
	got = recv(fd, answer, sizeof(answer), 0);
	if (got < 0) {
		result = -errno;
		goto out;
	}
	for (struct nlmsghdr *h = (struct nlmsghdr *)answer; NLMSG_OK(h, (unsigned int)got);
	     h = NLMSG_NEXT(h, got)) {
		if (h->nlmsg_type == NLMSG_ERROR) {
			result = ((struct nlmsgerr *)NLMSG_DATA(h))->error;
			break;
		}
	}
out:
	close(fd);
	return result;
}

static void start_request(struct request *req, unsigned short type, unsigned short flags)
{
	memset(req, 0, sizeof(*req));
	req->header.nlmsg_len = NLMSG_LENGTH(sizeof(req->info));
	req->header.nlmsg_type = type;
	req->header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK | flags;
	req->info.ifi_family = AF_UNSPEC;
}

static int newlink(const char *name, const char *address)
{
	struct request req;
	struct rtattr *linkinfo;

	start_request(&req, RTM_NEWLINK, NLM_F_CREATE | NLM_F_EXCL);
	if (strcmp(name, "-") != 0)
		add_attribute(&req, IFLA_IFNAME, name, strlen(name) + 1);
	if (address) {
		unsigned char bytes[32];
		int len = parse_address(address, bytes, (int)sizeof(bytes));

		if (len < 0)
			return -EINVAL;
		add_attribute(&req, IFLA_ADDRESS, bytes, (size_t)len);
	}
	linkinfo = add_attribute(&req, IFLA_LINKINFO, NULL, 0);
	add_attribute(&req, IFLA_INFO_KIND, "dummy", strlen("dummy"));
	linkinfo->rta_len = (unsigned short)((char *)&req + req.header.nlmsg_len - (char *)linkinfo);
	return talk(&req);
}

static int dellink(const char *name)
{
	struct request req;

	start_request(&req, RTM_DELLINK, 0);
	add_attribute(&req, IFLA_IFNAME, name, strlen(name) + 1);
	return talk(&req);
}

static int setns_link(const char *name, const char *pid)
{
	struct request req;
	unsigned int target = (unsigned int)strtoul(pid, NULL, 10);

	start_request(&req, RTM_NEWLINK, 0);
	add_attribute(&req, IFLA_IFNAME, name, strlen(name) + 1);
	add_attribute(&req, IFLA_NET_NS_PID, &target, sizeof(target));
	return talk(&req);
}

static long send_frames(const char *ifname, long count, int length)
{
	static const unsigned char destination[6] = { 0x02, 0x00, 0x00, 0x00, 0x00, 0x99 };
	static unsigned char frame[FRAME_MAX];
	struct sockaddr_ll to = { .sll_family = AF_PACKET };
	long sent = 0;
	int fd;

	if (length < 14 || length > FRAME_MAX)
		return -EINVAL;
	/* Protocol 0: the socket sends but receives nothing. */
	fd = socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0);
	if (fd < 0)
		return -errno;
	to.sll_ifindex = (int)if_nametoindex(ifname);
	to.sll_protocol = htons(ETHERTYPE_LOCAL_EXPERIMENTAL);
	to.sll_halen = 6;
	memcpy(to.sll_addr, destination, 6);
	memcpy(frame, destination, 6);
	frame[12] = ETHERTYPE_LOCAL_EXPERIMENTAL >> 8;
	frame[13] = ETHERTYPE_LOCAL_EXPERIMENTAL & 0xff;
	for (long i = 0; i < count; i++) {
		if (sendto(fd, frame, (size_t)length, 0, (struct sockaddr *)&to, sizeof(to)) != length)
			break;
		sent++;
	}
	close(fd);
	return sent;
}

int main(int argc, char **argv)
{
	alarm(ALARM_SECONDS);
	if (argc >= 3 && strcmp(argv[1], "newlink") == 0)
		printf("%d\n", newlink(argv[2], argc >= 4 ? argv[3] : NULL));
	else if (argc == 3 && strcmp(argv[1], "dellink") == 0)
		printf("%d\n", dellink(argv[2]));
	else if (argc == 4 && strcmp(argv[1], "setns") == 0)
		printf("%d\n", setns_link(argv[2], argv[3]));
	else if (argc == 5 && strcmp(argv[1], "send") == 0) {
		alarm(SEND_ALARM_SECONDS);
		printf("%ld\n", send_frames(argv[2], atol(argv[3]), atoi(argv[4])));
	} else {
		fprintf(stderr, "usage: ktest newlink NAME|- [ADDRESS] | dellink NAME | setns NAME PID | send IFNAME COUNT LENGTH\n");
		return 2;
	}
	return 0;
}
