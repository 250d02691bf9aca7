// SPDX-License-Identifier: GPL-2.0-only
// Commands run through tvl_popen: what they write arrives, and closing the
// stream collects the child, so no zombie is left behind.
#include "boxes/command_pipe.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {

std::string read_all(FILE *stream) {
    std::string text;
    for (int c; (c = fgetc(stream)) != EOF;) text += static_cast<char>(c);
    return text;
}

// True when this process has no child left, ended or running. It only
// looks: an ended child stays to be collected.
bool no_children_left() {
    siginfo_t info{};
    return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

TEST(CommandPipe, ReadsBothOutputsAndWaitsForTheExitStatus) {
    const struct {
        const char *command;
        std::string output;
        int status;
    } cases[] = {
        {"echo out; echo err >&2", "out\nerr\n", 0},
        {"printf 'it'\\''s'; exit 3", "it's", 3},
        {"", "", 0},
    };
    for (const auto &c : cases) {
        FILE *stream = tvl_popen(c.command, "r");
        ASSERT_NE(stream, nullptr) << c.command;
        EXPECT_EQ(read_all(stream), c.output) << c.command;
        const int status = tvl_pclose(stream, true);
        ASSERT_TRUE(WIFEXITED(status)) << c.command;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.command;
        EXPECT_TRUE(no_children_left()) << c.command;
    }
}

TEST(CommandPipe, AChildStillRunningAtCloseIsCollectedLater) {
    // Closing without waiting leaves the child to end on its own time.
    FILE *feeding = tvl_popen("cat >/dev/null", "w");
    ASSERT_NE(feeding, nullptr);
    fputs("data\n", feeding);
    tvl_pclose(feeding, false);
    // Later commands collect it once it has ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!no_children_left() && std::chrono::steady_clock::now() < deadline) {
        FILE *next = tvl_popen("true", "r");
        ASSERT_NE(next, nullptr);
        read_all(next);
        tvl_pclose(next, true);
    }
    EXPECT_TRUE(no_children_left());
}

TEST(CommandPipe, RefusesAnUnknownModeAndClosesAStreamItDidNotOpen) {
    EXPECT_EQ(tvl_popen("true", "x"), nullptr);
    FILE *other = tmpfile();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(tvl_pclose(other, true), -1);
}

}  // namespace
