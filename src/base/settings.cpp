// SPDX-License-Identifier: GPL-2.0-only
#include "base/settings.h"

tavlet_vars_t tavlet_vars;
tavlet_state_t tavlet_state;

tvl_vars_scope::~tvl_vars_scope() {
    char *result = tavlet_vars.input_result;
    unsigned length = tavlet_vars.input_length;
    size_t used = tavlet_vars.input_used;
    tavlet_vars = saved_;
    tavlet_vars.input_result = result;
    tavlet_vars.input_length = length;
    tavlet_vars.input_used = used;
}
