#include "boxes/form.h"

#include "front/settings.h"
#include "screen/exit.h"

int tavlet_form(const char *, const char *, int, int, int, int, char **) {
    tvl_fatal("%s is not available in this build", tavlet_vars.formitem_type == 1 ? "--passwordform" : "--form");
}

int tavlet_mixedform(const char *, const char *, int, int, int, int, char **) {
    tvl_fatal("--mixedform is not available in this build");
}
