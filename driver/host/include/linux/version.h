/* The kernel series the host layer stands in for. */
#ifndef HOST_LINUX_VERSION_H
#define HOST_LINUX_VERSION_H

#define KERNEL_VERSION(a, b, c) (((a) << 16) + ((b) << 8) + ((c) > 255 ? 255 : (c)))
#define LINUX_VERSION_CODE KERNEL_VERSION(6, 18, 0)

#endif
