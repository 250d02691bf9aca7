#include "front/driver.h"

#include "screen/exit.h"

int tavlet_main(int argc, char **argv) {
    (void)argc;
    (void)argv;
    tvl_exit(0);
}
