// SPDX-License-Identifier: GPL-2.0-only
// Fixture bases that give each test default settings and put the
// process-wide records back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "base/settings.h"

// Keeps the process-wide settings records of the test's start and puts them
// back when it ends, whatever the test set in them.
class records_kept : public ::testing::Test {
protected:
    void SetUp() override {
        saved_vars = tavlet_vars;
        saved_state = tavlet_state;
    }
    void TearDown() override {
        tavlet_vars = saved_vars;
        tavlet_state = saved_state;
    }

private:
    tavlet_vars_t saved_vars{};
    tavlet_state_t saved_state{};
};

class settings_reset : public records_kept {
protected:
    void SetUp() override {
        records_kept::SetUp();
        tavlet_vars = {};
        tavlet_vars.default_button = -1;
        tavlet_state.aspect = 9;
        tavlet_state.tab_len = 8;
        tavlet_state.output = stderr;
        tavlet_state.input = stdin;
    }
};
