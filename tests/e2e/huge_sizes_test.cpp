// SPDX-License-Identifier: GPL-2.0-only
// Sizes far beyond any screen, given on purpose or by mistake: every box
// still opens within the screen, answers keys and ends with OK. The
// sanitizer build checks that no size arithmetic overflows on the way.
#include "harness.h"

#include <string>
#include <vector>

namespace tavlet::e2e {
namespace {

struct huge_case {
    std::vector<std::string> args;
    const char* shown;  // a text of the box, once it is drawn
};

TEST(HugeSizes, BoxesOpenWithinTheScreenAndEndAsAsked) {
    Files files;
    const std::string small = files.write("small.txt", "hi\n");
    const std::string huge = "2147483647";
    const huge_case cases[] = {
        {{"--fselect", small, huge, "1000"}, "Directories"},
        {{"--dselect", files.dir(), huge, "1000"}, "Directories"},
        {{"--buildlist", "t", "-1", "-1", huge, "a", "A", "on"}, "A"},
        {{"--checklist", "t", "0", "0", huge, "a", "A", "on"}, "A"},
        {{"--radiolist", "t", "0", "0", huge, "a", "A", "on"}, "A"},
        {{"--menu", "t", "0", "0", huge, "a", "A"}, "A"},
        {{"--inputmenu", "t", huge, huge, huge, "a", "A"}, "A"},
        {{"--treeview", "t", huge, huge, huge, "a", "A", "on", huge}, "(*)"},
        {{"--timebox", "t", huge, huge, "1", "1", "1"}, "OK"},
        {{"--form", "t", "0", "0", "0", "l", huge, huge, "i", huge, huge, huge, huge}, "OK"},
    };
    for (const auto& c : cases) {
        Process run = start(c.args, on_terminal());
        ASSERT_TRUE(run.wait_for_text(c.shown)) << joined(c.args) << "\n" << run.screen_dump();
        run.send_keys({key::down, key::page_down, key::end, key::up, key::page_up, key::home});
        run.send_key(key::enter);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << joined(c.args) << ": " << result.stderr_text;
    }
}

}  // namespace
}  // namespace tavlet::e2e
