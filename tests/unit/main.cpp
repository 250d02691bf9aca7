// SPDX-License-Identifier: GPL-2.0-only
// The unit tests' entry: the program's hooks between its layers are set as
// the program sets them at start-up, then every test runs.
#include <gtest/gtest.h>

#include "front/hooks.h"

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    tvl_install_hooks();
    return RUN_ALL_TESTS();
}
