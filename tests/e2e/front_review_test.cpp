// The driver's chain of boxes and its trace, as a script meets them.
#include "harness.h"

#include <string>

namespace tavlet::e2e {
namespace {

// With the answer stream on the terminal the boxes are drawn on the normal
// screen, so what the run left there is still visible after it ended.
TEST(Clear, TheScreenIsClearedAfterTheBoxWhateverKeyEndedIt) {
    struct Case {
        const char* name;
        Key key;
        int status;
    };
    const Case cases[] = {{"Enter", key::enter, 0}, {"Esc", key::escape, 255}};
    for (const Case& c : cases) {
        Process run = start({"--clear", "--keep-window", "--msgbox", "kept", "0", "0"},
                            Options().with_stdout_on_terminal().with_stderr_on_terminal());
        ASSERT_TRUE(run.wait_for_text("kept")) << c.name;
        ASSERT_TRUE(run.wait_for_text("OK")) << c.name;
        run.send_key(c.key);
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result;
        EXPECT_EQ(run.terminal_restored(), "") << c.name;
        EXPECT_FALSE(run.find_text("kept").has_value()) << c.name << "\n" << run.screen_dump();
    }
}

}  // namespace
}  // namespace tavlet::e2e
