#include "boxes/progressbox.h"

#include "screen/exit.h"

int tvl_progressbox(const char *, const char *, int, int, int pause, FILE *) {
    tvl_fatal("%s is not available in this build", pause ? "--programbox" : "--progressbox");
}

int tavlet_prgbox(const char *, const char *, const char *, int, int, int) {
    tvl_fatal("--prgbox is not available in this build");
}
