// SPDX-License-Identifier: GPL-2.0-only
// The calls a lower layer makes into the layers above it. Each layer
// declares its hooks beside the code that calls them (the fatal path, the
// window registry, the session start, the key reader) and leaves them null;
// the program sets them all here at start-up, before anything can call them.
#pragma once

void tvl_install_hooks();
