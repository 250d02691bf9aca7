#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "curses_screen.h"
#include "front/settings.h"
#include "screen/session.h"

#include <term.h>

namespace {

std::string contents(FILE *stream) {
    fflush(stream);
    std::string text;
    char buffer[256];
    ssize_t got;
    lseek(fileno(stream), 0, SEEK_SET);
    while ((got = read(fileno(stream), buffer, sizeof buffer)) > 0) text.append(buffer, got);
    return text;
}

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
        tavlet_vars.keep_tite = c.keep_tite;
        if (c.without_mouse_key) key_mouse = nullptr;
        const std::string enter = enter_ca_mode != nullptr ? enter_ca_mode : "";
        const std::string expected =
            c.switches_back ? std::string(exit_ca_mode) + clear_screen : std::string();
        FILE *stream = tmpfile();
        tvl_alternate_screen_rule(stream);
        EXPECT_EQ(contents(stream), expected) << c.term;
        fclose(stream);
        const std::string enter_after = enter_ca_mode != nullptr ? enter_ca_mode : "";
        EXPECT_EQ(enter_after, c.switches_back ? "" : enter) << c.term;
        if (c.switches_back) {
            EXPECT_STREQ(exit_ca_mode, "") << c.term;
        }
    }
}

}  // namespace
