// SPDX-License-Identifier: GPL-2.0-only
#include "demo/second.h"

#include "demo/first.h"
