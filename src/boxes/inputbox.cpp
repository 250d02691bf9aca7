#include "boxes/inputbox.h"

#include "screen/exit.h"

int tvl_inputbox(const char *, const char *, int, int, const char *, int password) {
    tvl_fatal("%s is not available in this build", password ? "--passwordbox" : "--inputbox");
}
