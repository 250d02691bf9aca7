#include "boxes/rangebox.h"

#include "screen/exit.h"

int tavlet_rangebox(const char *, const char *, int, int, int, int, int) { tvl_fatal("%s is not available in this build", "--rangebox"); }
