// SPDX-License-Identifier: GPL-2.0-only
// A curses session whose keyboard is a pipe the test types into, for tests
// of the key reader: a known terminal type, output thrown away, settings
// records reset around each test.
#pragma once

#include <cstdio>
#include <curses.h>
#include <string>
#include <unistd.h>

#include "base/settings.h"
#include "input/bindings.h"
#include "input/mouse.h"

class key_screen {
public:
    key_screen() {
        tavlet_vars = {};
        tavlet_state = {};
        if (pipe(keys_) != 0) return;
        in_ = fdopen(keys_[0], "r");
        out_ = fopen("/dev/null", "w");
        use_env(FALSE);
        screen_ = newterm("xterm", out_, in_);
        if (screen_ != nullptr) noecho();
    }
    ~key_screen() {
        tvl_mouse_clear();
        tvl_bindings_reset();
        if (screen_ != nullptr) {
            endwin();
            delscreen(screen_);
        }
        if (in_ != nullptr) fclose(in_);
        if (out_ != nullptr) fclose(out_);
        if (keys_[1] >= 0) close(keys_[1]);
        tavlet_vars = {};
        tavlet_state = {};
    }
    key_screen(const key_screen &) = delete;
    key_screen &operator=(const key_screen &) = delete;

    bool started() const { return screen_ != nullptr; }
    // The bytes a terminal would send for these keys.
    void type(const std::string &bytes) const {
        if (write(keys_[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            perror("key_screen::type");
    }
    // An xterm (SGR) report of a first-button press at the screen position.
    void click(int row, int column) const {
        type("\033[<0;" + std::to_string(column + 1) + ";" + std::to_string(row + 1) + "M");
    }

private:
    int keys_[2] = {-1, -1};
    FILE *in_ = nullptr;
    FILE *out_ = nullptr;
    SCREEN *screen_ = nullptr;
};
