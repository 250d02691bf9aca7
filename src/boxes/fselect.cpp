#include "boxes/fselect.h"

#include "screen/exit.h"

int tavlet_fselect(const char *, const char *, int, int) { tvl_fatal("--fselect is not available in this build"); }

int tavlet_dselect(const char *, const char *, int, int) { tvl_fatal("--dselect is not available in this build"); }
