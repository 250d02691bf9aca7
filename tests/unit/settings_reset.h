// SPDX-License-Identifier: GPL-2.0-only
// A fixture base that gives each test default settings and puts the
// process-wide records back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "base/settings.h"

class settings_reset : public ::testing::Test {
protected:
    void SetUp() override {
        saved_vars = tavlet_vars;
        saved_state = tavlet_state;
        tavlet_vars = {};
        tavlet_vars.default_button = -1;
        tavlet_state.aspect = 9;
        tavlet_state.tab_len = 8;
        tavlet_state.output = stderr;
        tavlet_state.input = stdin;
    }
    void TearDown() override {
        tavlet_vars = saved_vars;
        tavlet_state = saved_state;
    }

private:
    tavlet_vars_t saved_vars{};
    tavlet_state_t saved_state{};
};
