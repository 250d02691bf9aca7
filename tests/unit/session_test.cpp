// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "base/settings.h"
#include "curses_screen.h"
#include "screen/session.h"

#include <term.h>

namespace {

// A pseudo-terminal whose terminal side stands in for the screen stream.
class pty_stream {
public:
    pty_stream() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            const int terminal = open(ptsname(master_), O_RDWR | O_NOCTTY);
            if (terminal >= 0) stream_ = fdopen(terminal, "w");
        }
    }
    ~pty_stream() {
        if (stream_ != nullptr) fclose(stream_);
        if (master_ >= 0) close(master_);
    }
    pty_stream(const pty_stream &) = delete;
    pty_stream &operator=(const pty_stream &) = delete;

    FILE *stream() const { return stream_; }

    // Everything written to the terminal side so far: a marker is written
    // after it and the other side read up to the marker.
    std::string sent() {
        const std::string marker = "<end>";
        fflush(stream_);
        if (write(fileno(stream_), marker.data(), marker.size()) < 0) return "?";
        std::string text;
        char buffer[256];
        while (text.size() < marker.size() ||
               text.compare(text.size() - marker.size(), marker.size(), marker) != 0) {
            const ssize_t got = read(master_, buffer, sizeof buffer);
            if (got <= 0) return text + "?";
            text.append(buffer, static_cast<size_t>(got));
        }
        return text.substr(0, text.size() - marker.size());
    }

private:
    int master_ = -1;
    FILE *stream_ = nullptr;
};

struct alternate_case {
    const char *term;
    bool keep_tite;
    bool without_mouse_key;  // the loaded description's kmous removed
    bool switches_back;
};

// Terminals that report mouse keys and switch screens with a private mode
// are switched back to the normal screen at once, and never again.
TEST(AlternateScreen, SwitchedBackUnlessKeptOrNotSwitching) {
    const alternate_case cases[] = {
        {"xterm", false, false, true},
        {"rxvt", false, false, true},
        {"xterm", true, false, false},   // --keep-tite
        {"xterm", false, true, false},   // alternate screen, but no mouse key
        {"vt100", false, false, false},  // neither
        {"ansi", false, false, false},
    };
    for (const auto &c : cases) {
        curses_screen screen(c.term);
        ASSERT_TRUE(screen.started()) << c.term;
        pty_stream terminal;
        ASSERT_NE(terminal.stream(), nullptr);
        tavlet_vars.keep_tite = c.keep_tite;
        if (c.without_mouse_key) key_mouse = nullptr;
        const std::string enter = enter_ca_mode != nullptr ? enter_ca_mode : "";
        const std::string expected =
            c.switches_back ? std::string(exit_ca_mode) + clear_screen : std::string();
        tvl_alternate_screen_rule(terminal.stream());
        EXPECT_EQ(terminal.sent(), expected) << c.term;
        const std::string enter_after = enter_ca_mode != nullptr ? enter_ca_mode : "";
        EXPECT_EQ(enter_after, c.switches_back ? "" : enter) << c.term;
        if (c.switches_back) {
            EXPECT_STREQ(exit_ca_mode, "") << c.term;
        }
    }
}

// Sent to a file or pipe the strings would be lost, and blanking them would
// leave the terminal on the alternate screen.
TEST(AlternateScreen, LeftAloneForAStreamThatIsNoTerminal) {
    curses_screen screen("xterm");
    ASSERT_TRUE(screen.started());
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    tvl_alternate_screen_rule(file);
    fflush(file);
    EXPECT_EQ(ftell(file), 0L);
    EXPECT_STRNE(exit_ca_mode, "");
    fclose(file);
}

}  // namespace
