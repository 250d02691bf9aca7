#include "boxes/textbox.h"

#include "screen/exit.h"

int tavlet_textbox(const char *, const char *, int, int) { tvl_fatal("--textbox is not available in this build"); }
