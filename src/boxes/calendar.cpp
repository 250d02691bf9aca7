#include "boxes/calendar.h"

#include "screen/exit.h"

int tvl_calendar(const char *, const char *, int, int, int, int, int) { tvl_fatal("%s is not available in this build", "--calendar"); }
