// SPDX-License-Identifier: GPL-2.0-only
#include "front/driver.h"

int main(int argc, char **argv) { return tavlet_main(argc, argv); }
