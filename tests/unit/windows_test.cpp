// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "base/settings.h"
#include "base/trace.h"
#include "boxes/msgbox.h"
#include "curses_screen.h"
#include "temp_files.h"
#include "input/bindings.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Checks on a real curses screen how windows are registered, looked up, closed and destroyed, and
// what the trace records about them. Each test gets a fresh fixture, whose screen must start or
// the test body is not run. The tests open windows through the tvl_ calls, then compare the global
// lists in tavlet_state with what curses itself reports. A derived fixture adds a trace file,
// which its tests read back as text. Since the lists, settings and bindings are global, tests
// destroy the windows they open and put back the settings they change.
class registry : public ::testing::Test {
protected:
    curses_screen screen{"xterm"};
    void SetUp() override { ASSERT_TRUE(screen.started()); }
};

TEST_F(registry, WindowsAndSubwindowsAreFoundUntilDestroyed) {
    WINDOW *box = tvl_window_open(10, 30, 6, 24);
    WINDOW *list = tvl_subwindow_at(box, 4, 20, 8, 28);       // screen coordinates
    WINDOW *field = tvl_subwindow_in(box, 1, 10, 7, 2);       // relative to the box
    WINDOW *other = tvl_window_open(3, 10, 0, 0);

    for (WINDOW *w : {box, list, field, other}) {
        const tvl_registered_window *rec = tvl_window_lookup(w);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->window, w);
        // -1 is the curses delay for a blocking read, so a new window starts out waiting for a key
        // without limit.
        EXPECT_EQ(rec->read_timeout, -1);
    }
    // stdscr is a valid window, but it was not opened through these calls and so has no record.
    EXPECT_EQ(tvl_window_lookup(stdscr), nullptr);
    EXPECT_EQ(tvl_window_lookup(nullptr), nullptr);
    EXPECT_EQ(tvl_subwindow_parent(list), box);
    EXPECT_EQ(tvl_subwindow_parent(field), box);
    EXPECT_EQ(tvl_subwindow_parent(box), nullptr);
    // The relative origin is added to that of the box: 6 + 7 = 13 down and 24 + 2 = 26 across.
    EXPECT_EQ(getbegy(field), 13);
    EXPECT_EQ(getbegx(field), 26);
    EXPECT_EQ(tavlet_state.windows->window, other);  // newest first

    tvl_window_destroy(box);
    EXPECT_EQ(tvl_window_lookup(box), nullptr);
    EXPECT_EQ(tavlet_state.subwindows, nullptr);  // its sub-windows went with it
    EXPECT_EQ(tvl_window_lookup(other)->window, other);
    tvl_window_destroy(other);
    EXPECT_EQ(tavlet_state.windows, nullptr);
}

// What the binding list holds for a window, as bindkey lines. Only the
// pointer value is compared, so it may be called after the window is gone.
std::string bindings_of(WINDOW *window) {
    FILE *stream = tmpfile();
    tvl_bindings_write(stream, window);
    // After the write the stream position is the length of the output, so it has to be taken
    // before the rewind.
    std::string text(static_cast<size_t>(ftell(stream)), '\0');
    rewind(stream);
    // A short read gives "?" so that it can't pass for a window without bindings.
    if (!text.empty() && fread(text.data(), 1, text.size(), stream) != text.size()) text = "?";
    fclose(stream);
    return text;
}

TEST_F(registry, DestroyingAWindowDropsItsKeyBindings) {
    tvl_bindings_reset();
    WINDOW *box = tvl_window_open(5, 10, 0, 0);
    WINDOW *other = tvl_window_open(5, 10, 10, 10);
    tvl_register_window(box, "msgbox", tvl_msgbox_bindings);
    tvl_register_window(other, "msgbox", tvl_msgbox_bindings);
    ASSERT_NE(bindings_of(box), "");
    tvl_window_destroy(box);
    EXPECT_EQ(bindings_of(box), "");
    // The second window has the same bindings, which shows that removal goes by window and not by
    // binding name.
    EXPECT_NE(bindings_of(other), "");
    tvl_window_destroy(other);
    tvl_bindings_reset();
}

TEST_F(registry, RelativeSubwindowOutsideItsParentIsRefused) {
    WINDOW *box = tvl_window_open(5, 10, 0, 0);
    // The origin 4,9 is the last cell of the 5x10 box, so it is the 3x3 size that runs over the
    // edge. This form returns null, while tvl_subwindow_at ends the program.
    EXPECT_EQ(tvl_subwindow_in(box, 3, 3, 4, 9), nullptr);
    EXPECT_EQ(tavlet_state.subwindows, nullptr);
    tvl_window_destroy(box);
}

TEST_F(registry, KeepWindowLeavesTheBoxOnScreen) {
    WINDOW *box = tvl_window_open(5, 10, 0, 0);
    tavlet_vars.keep_window = true;
    tvl_window_close(box);
    EXPECT_NE(tvl_window_lookup(box), nullptr);
    // The setting is global and must be cleared here, or the next close would leave the window
    // registered too.
    tavlet_vars.keep_window = false;
    tvl_window_close(box);
    EXPECT_EQ(tvl_window_lookup(box), nullptr);
}

TEST_F(registry, WindowsCurseRefusesAreFatal) {
    // EXPECT_EXIT runs the call in a child process, so the exit doesn't end the test run. The
    // message is matched as a regular expression, hence the escaped brackets.
    EXPECT_EXIT(tvl_window_open(-5, 10, 1, 2), ::testing::ExitedWithCode(255),
                "Can't make new window at \\(1,2\\), size \\(-5,10\\)\\.");
    WINDOW *box = tvl_window_open(5, 10, 0, 0);
    EXPECT_EXIT(tvl_subwindow_at(box, 3, 3, 20, 70), ::testing::ExitedWithCode(255),
                "Can't make sub-window at \\(20,70\\), size \\(3,3\\)\\.");
    tvl_window_destroy(box);
}

TEST_F(registry, CursorToSubAddsTheSubwindowOffset) {
    WINDOW *box = tvl_window_open(10, 30, 6, 24);
    WINDOW *field = tvl_subwindow_in(box, 1, 10, 2, 3);
    wmove(field, 0, 4);
    tvl_cursor_to_sub(box, field);
    EXPECT_EQ(getcury(box), 2);
    // Column 3 of the sub-window plus column 4 of its cursor gives 7; the row is 2 + 0.
    EXPECT_EQ(getcurx(box), 7);
    tvl_window_destroy(box);
}

// Runs with a trace file and reads back what was written to it.
class traced : public registry {
protected:
    temp_files files_;
    std::string path_;
    void SetUp() override {
        registry::SetUp();
        path_ = files_.write("trace", "");
        tvl_trace_open(path_.c_str());
        ASSERT_TRUE(tvl_trace_is_open());
    }
    void TearDown() override {
        tvl_trace_open(nullptr);
    }
    // The trace after its three header lines.
    std::string body() {
        // The file is opened anew on each call, so the result holds everything traced so far, not
        // just what came since the last call.
        std::ifstream in(path_);
        std::string line, text;
        for (int i = 0; i < 3 && std::getline(in, line); ++i) {
        }
        while (std::getline(in, line)) text += line + "\n";
        return text;
    }
};

TEST_F(traced, WindowDumpShowsFrameAsAsciiAndTheText) {
    WINDOW *box = tvl_window_open(4, 9, 2, 3);
    tvl_frame(box, 0, 0, 4, 9, A_REVERSE, A_BOLD);
    mvwaddstr(box, 1, 1, "hi");
    WINDOW *field = tvl_subwindow_in(box, 1, 5, 2, 1);
    const chtype raw[] = {1, 0x81, 0};  // no one-character printable form
    // mvwaddchnstr stores the cells as they are, where waddch would expand a control character.
    // They land in row 2 of the box, from column 1, and the dump shows each as a dot.
    mvwaddchnstr(field, 0, 0, raw, 2);
    wmove(box, 1, 3);
    tvl_trace_win(field);  // a sub-window dumps the whole box
    // The dump has to leave the cursor of the box where wmove put it.
    EXPECT_EQ(getcury(box), 1);
    EXPECT_EQ(getcurx(box), 3);
    EXPECT_EQ(body(),
              "window 4x9 at 2,3\n"
              "  0:+-------+\n"
              "  1:|hi     |\n"
              "  2:|..     |\n"
              "  3:+-------+\n");
    tvl_window_destroy(box);
}

TEST_F(traced, ResizeSwallowsTheBurstAndPushesBackTheNextKey) {
    WINDOW *box = tvl_window_open(4, 9, 2, 3);
    // Pushed-back keys come out last in, first out.
    ungetch('x');
    ungetch(KEY_RESIZE);
    ungetch(KEY_RESIZE);
    // The count takes in the resize key the caller has already read: that one plus the two queued
    // makes 3.
    tvl_after_resize(box);
    EXPECT_TRUE(tavlet_state.had_resize);
    EXPECT_EQ(wgetdelay(box), -1);  // back to blocking, as the record says
    // With no delay, wgetch returns ERR if the 'x' was lost, where a blocking read would hang the
    // test.
    wtimeout(box, 0);
    EXPECT_EQ(wgetch(box), 'x');
    const std::string text = body();
    EXPECT_NE(text.find("window 4x9 at 2,3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# caught 3 KEY_RESIZE keys\n"), std::string::npos) << text;

    // Cleared so that the check below proves the second call sets it again.
    tavlet_state.had_resize = false;
    tvl_after_resize(box);  // nothing more arrives
    EXPECT_TRUE(tavlet_state.had_resize);
    // The first call's lines are still in the body, but its "3 KEY_RESIZE keys" can't match this
    // text.
    EXPECT_NE(body().find("# caught 1 KEY_RESIZE key\n"), std::string::npos);
    tvl_window_destroy(box);
}

}  // namespace
