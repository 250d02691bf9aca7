/*
 * Passes the process arguments unchanged to tavlet_main and returns its result as the exit status.
 */
#include "front/driver.h"

int main(int argc, char **argv) { return tavlet_main(argc, argv); }
