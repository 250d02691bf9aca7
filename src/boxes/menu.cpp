#include "boxes/menu.h"

#include "front/settings.h"
#include "screen/exit.h"

int tavlet_menu(const char *, const char *, int, int, int, int, char **) {
    tvl_fatal("%s is not available in this build", tavlet_vars.input_menu ? "--inputmenu" : "--menu");
}
