#include "boxes/pause.h"

#include "screen/exit.h"

int tvl_pause(const char *, const char *, int, int, int) { tvl_fatal("%s is not available in this build", "--pause"); }
