#ifndef HOST_LINUX_KERNEL_H
#define HOST_LINUX_KERNEL_H

#include <host/kernel_types.h>

#endif
