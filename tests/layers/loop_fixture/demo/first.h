// SPDX-License-Identifier: GPL-2.0-only
// A loop for the include-loop check to find: first -> second -> first.
#pragma once

#include "demo/second.h"
