// SPDX-License-Identifier: GPL-2.0-only
// The terminal session as a script meets it: the alternate-screen rule and
// --keep-tite, a terminal type curses does not know, and the terminal left
// as it was found.
#include "harness.h"

#include <string>

namespace tavlet::e2e {
namespace {

// The harness's xterm switches screens with these two strings, and clears
// with the third.
const std::string enter_alternate = "\033[?1049h";
const std::string exit_alternate = "\033[?1049l";
const std::string clear_screen = "\033[H\033[2J";

// Whether the run went back to the normal screen right after curses
// started, cleared it, and never switched again.
bool switched_back_at_once(const std::string& sent) {
    const size_t back = sent.find(exit_alternate);
    return back != std::string::npos && sent.find(clear_screen, back) != std::string::npos &&
           sent.find(enter_alternate, back) == std::string::npos &&
           sent.find(exit_alternate, back + 1) == std::string::npos;
}

TEST(AlternateScreen, SwitchedBackAtOnceUnlessKeepTite) {
    // --clear applies the rule to the answer stream, standard error here.
    Process run = start({"--clear"}, Options().with_stderr_on_terminal());
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(run.terminal_restored(), "");
    EXPECT_TRUE(switched_back_at_once(run.terminal_output())) << run.terminal_output();

    Process kept = start({"--keep-tite", "--clear"}, Options().with_stderr_on_terminal());
    result = kept.wait_exit();
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(kept.terminal_restored(), "");
    EXPECT_FALSE(switched_back_at_once(kept.terminal_output())) << kept.terminal_output();
}

// With the answer stream redirected the strings cannot reach the terminal:
// curses keeps its own switching, and the terminal is left as it was.
TEST(AlternateScreen, RedirectedAnswerStreamLeavesTheTerminalRestored) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--clear"}, {"--stdout", "--clear"}}) {
        Process run = start(args);
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 0) << args[0] << ": " << result;
        EXPECT_EQ(run.terminal_restored(), "") << args[0];
        EXPECT_EQ(result.stderr_text, "") << args[0];
        EXPECT_EQ(result.stdout_text, "") << args[0];
    }
}

// The message names the terminal type the database lacks; nothing is
// drawn.
TEST(Session, UnknownTerminalTypeIsFatal) {
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--print-maxsize"}, {"--msgbox", "hi", "0", "0"}, {"--stdout", "--msgbox", "hi", "0", "0"}}) {
        Process run = start(args, Options().with_env("TERM", "no-such-terminal"));
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 255) << args[0] << ": " << result;
        EXPECT_EQ(result.stderr_text,
                  "\ncannot initialize curses: no terminal description for TERM=no-such-terminal\n")
            << args[0];
        EXPECT_EQ(result.stdout_text, "") << args[0];
        EXPECT_EQ(run.terminal_output(), "") << args[0];
        EXPECT_EQ(run.terminal_restored(), "") << args[0];
    }
    Process unset = start({"--msgbox", "hi", "0", "0"}, Options().without_env("TERM"));
    ExitResult result = unset.wait_exit();
    EXPECT_EQ(result.status, 255) << result;
    EXPECT_EQ(result.stderr_text, "\ncannot initialize curses: TERM is not set\n");
    Process overridden = start({"--msgbox", "hi", "0", "0"},
                               Options().with_env("TERM", "no-such-terminal").with_env("TAVLET_ERROR", "9"));
    EXPECT_EQ(overridden.wait_exit().status, 9);
}

}  // namespace
}  // namespace tavlet::e2e
