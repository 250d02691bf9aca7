// SPDX-License-Identifier: GPL-2.0-only
// A fixture base for binding and configuration-file tests: empty binding
// list, zeroed settings and the compiled-in colours for each test, and the
// process-wide records put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/settings.h"
#include "input/bindings.h"
#include "screen/colors.h"
#include "settings_reset.h"

class bindings_reset : public records_kept {
protected:
    void SetUp() override {
        records_kept::SetUp();
        for (int i = 0; i < TVL_COLOR_COUNT; ++i) saved_colors_[i] = tvl_color_table[i];
        tavlet_vars = {};
        tavlet_state = {};
        tvl_bindings_reset();
    }
    void TearDown() override {
        tvl_bindings_reset();
        for (int i = 0; i < TVL_COLOR_COUNT; ++i) tvl_color_table[i] = saved_colors_[i];
        records_kept::TearDown();
    }

    // The binding list only compares window handles, so tests use stand-ins.
    WINDOW *window(int which) { return reinterpret_cast<WINDOW *>(&window_tags_[which]); }

    // bindkey parameters from a literal (the parser writes into its input).
    static bool bindkey(const char *parameters) {
        char copy[256];
        snprintf(copy, sizeof copy, "%s", parameters);
        return tvl_bindkey_parse(copy);
    }

    // What tvl_bindings_write writes for a window (null: the user's).
    static std::string dump(WINDOW *which) {
        char *text = nullptr;
        size_t size = 0;
        FILE *stream = open_memstream(&text, &size);
        tvl_bindings_write(stream, which);
        fclose(stream);
        std::string result(text, size);
        free(text);
        return result;
    }

private:
    tvl_color_entry saved_colors_[TVL_COLOR_COUNT];
    long window_tags_[4] = {};
};
