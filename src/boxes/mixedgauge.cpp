#include "boxes/mixedgauge.h"

#include "screen/exit.h"

int tavlet_mixedgauge(const char *, const char *, int, int, int, int, char **) { tvl_fatal("%s is not available in this build", "--mixedgauge"); }
