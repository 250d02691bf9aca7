#include "boxes/gauge.h"

#include "screen/exit.h"

int tavlet_gauge(const char *, const char *, int, int, int) { tvl_fatal("%s is not available in this build", "--gauge"); }
