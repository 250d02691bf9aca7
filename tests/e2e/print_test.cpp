// SPDX-License-Identifier: GPL-2.0-only
// The print options and the screen size, and a run with no terminal at all.
#include "harness.h"

#include <cstdlib>

namespace tavlet::e2e {
namespace {

ExitResult run_to_end(std::vector<std::string> args, Options options = {}) {
    Process run = start(std::move(args), std::move(options));
    ExitResult result = run.wait_exit();
    EXPECT_EQ(run.terminal_restored(), "");
    return result;
}

TEST(PrintMaxsize, PlainSizeAloneAndLessTheShadowInASession) {
    EXPECT_EQ(run_to_end({"--print-maxsize"}).stderr_text, "MaxSize: 24, 80\n");
    EXPECT_EQ(run_to_end({"--print-maxsize"}, Options().with_size(30, 100)).stderr_text, "MaxSize: 30, 100\n");
    EXPECT_EQ(run_to_end({"--shadow", "--print-maxsize", "--title", "x"}).stderr_text, "MaxSize: 23, 78\n");
    EXPECT_EQ(run_to_end({"--stdout", "--no-shadow", "--print-maxsize", "--title", "x"}).stdout_text,
              "MaxSize: 24, 80\n");
}

TEST(PrintText, SizeAndLaidOutText) {
    // 100 columns of short words: measured at the square root of 9 x 100.
    std::string words;
    for (int i = 0; i < 20; ++i) words += i == 0 ? "word" : " word";
    words += "x";  // 100 characters
    ASSERT_EQ(words.size(), 100u);
    ExitResult size = run_to_end({"--print-text-size", words, "0", "0"});
    EXPECT_EQ(size.status, 0);
    // Four rows; the widest end column counts the left margin of 2.
    EXPECT_EQ(size.stderr_text, "4 27\n");

    ExitResult only = run_to_end({"--print-text-only", "one two\\nthree", "0", "0"});
    EXPECT_EQ(only.status, 0);
    EXPECT_EQ(only.stderr_text, "one two\nthree\n");

    // Printed once although the first box's options are read twice.
    Process run = start({"--print-text-size", "hi", "0", "0", "--msgbox", "m", "0", "0"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ExitResult chained = run.wait_exit();
    EXPECT_EQ(chained.status, 0);
    EXPECT_EQ(chained.stderr_text, "1 4\n");
}

TEST(PrintText, BadNumbersAndMissingParameters) {
    ExitResult bad = run_to_end({"--print-text-size", "t", "x", "0"});
    EXPECT_EQ(bad.status, 255);
    EXPECT_TRUE(bad.stderr_text.starts_with("\nExpected a number for token 3 of ")) << bad.stderr_text;
    ExitResult missing = run_to_end({"--print-text-size", "t", "0"});
    EXPECT_EQ(missing.status, 255);
    EXPECT_TRUE(missing.stderr_text.starts_with("\nExpected <text> <height> <width> for --print-text-size.\n"))
        << missing.stderr_text;
}

// No controlling terminal and no descriptor on one: drawing has nowhere to
// go, which is fatal with the message that no terminal was found.
TEST(NoTerminal, AnswerToAPipeWithoutATerminalIsFatal) {
    std::string command = "exec ";
    if (const char* launcher = std::getenv("TAVLET_TEST_LAUNCHER")) command += std::string(launcher) + " ";
    const char* binary = std::getenv("TAVLET_TEST_BINARY");
    command += std::string(binary ? binary : TAVLET_BINARY) + " --stdout --msgbox hi 0 0 </dev/null";
    Process run = start_program("setsid", {"-w", "sh", "-c", command});
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 255) << result;
    EXPECT_EQ(result.stderr_text,
              "\nno terminal found: standard input, output and error are not terminals and /dev/tty cannot be "
              "opened\n");
}

}  // namespace
}  // namespace tavlet::e2e
