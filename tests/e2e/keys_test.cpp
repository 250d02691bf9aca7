// SPDX-License-Identifier: GPL-2.0-only
// The key reader as a user meets it in any box: mouse clicks on buttons and
// beside them, and the global keys ^L, ^V and ^T.
#include "harness.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tavlet::e2e {
namespace {

TEST(Mouse, ClickOnAButtonChoosesItAndAClickBesideOnlyBeeps) {
    Process run = start({"--yesno", "Pick one", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("< No  >"));
    const Position no = *run.find_text("< No  >");
    const int bells = run.bell_count();
    ASSERT_TRUE(run.click(0, 0));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.bell_count() == bells + 1; },
                               "a bell for the click outside every region"));
    EXPECT_TRUE(run.running());
    ASSERT_TRUE(run.click(no.row, no.col + 2));  // on the N
    EXPECT_EQ(finish(run).status, 1);
}

TEST(GlobalKeys, CtrlLRedrawsQuietlyButAfterCtrlVTheBoxGetsIt) {
    Process run = start({"--msgbox", "redraw me", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("redraw me"));
    const int bells = run.bell_count();
    // The box has no use for the character 12: only the literal one rings.
    run.send_keys({key::ctrl('l'), key::ctrl('v'), key::ctrl('l')});
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.bell_count() > bells; },
                               "a bell for the literal ^L"));
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
    EXPECT_EQ(run.bell_count(), bells + 1);
}

TEST(GlobalKeys, CtrlTDumpsTheWindowToTheTrace) {
    Files files;
    const std::string trace = files.path("trace");
    Process run = start({"--trace", trace, "--msgbox", "dump me", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("dump me"));
    run.send_keys({key::ctrl('t'), key::enter});
    EXPECT_EQ(finish(run).status, 0);

    const std::string lines = Files::read(trace);
    const auto key_line = lines.find("chr ^T (ch=0x14, fkey=0)\nwindow ");
    ASSERT_NE(key_line, std::string::npos) << lines;
    EXPECT_NE(lines.find("| dump me", key_line), std::string::npos) << lines;
}

}  // namespace
}  // namespace tavlet::e2e
