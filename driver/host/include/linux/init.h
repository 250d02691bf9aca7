// SPDX-License-Identifier: GPL-2.0-only
#ifndef HOST_LINUX_INIT_H
#define HOST_LINUX_INIT_H

#include <host/kernel_types.h>

/* Section markers mean nothing here; C++ library code uses these names. */
#ifndef __cplusplus
#define __init
#define __exit
#endif

#endif
