#include "harness.h"

using namespace tavlet::e2e;

TEST(Harness, Smoke) {
    Process run = start_program("/bin/sh", {"-c", "printf 'hello\\033[31mred\\033[0m'; echo err >&2; exit 7"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("hellored"));
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 7);
    EXPECT_EQ(run.stderr_text(), "err\n");
    EXPECT_EQ(run.cell(0, 5).fg, color::red);
    EXPECT_EQ(run.terminal_restored(), "");
    std::cout << run.screen_dump();
}
