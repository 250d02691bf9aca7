#include "config/rc.h"

// No configuration file support yet: the lookup finds no file, which is not
// an error.
bool tvl_parse_rc() { return true; }
