/*
 * Defines both settings records; static storage makes them start zeroed.
 */
#include "front/settings.h"

tavlet_vars_t tavlet_vars;
tavlet_state_t tavlet_state;
