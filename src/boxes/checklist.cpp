#include "boxes/checklist.h"

#include "screen/exit.h"

int tavlet_checklist(const char *, const char *, int, int, int, int, char **, int check) {
    tvl_fatal("%s is not available in this build", check ? "--checklist" : "--radiolist");
}
