// SPDX-License-Identifier: GPL-2.0-only
// Outside the loop: it only includes a module of it.
#pragma once

#include "demo/first.h"
