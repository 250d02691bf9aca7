#include "input/callbacks.h"

void tvl_detach_background(int status) { (void)status; }
