// SPDX-License-Identifier: GPL-2.0-only
// The box loop's optional hooks, on a window whose keys the test types.
#include <gtest/gtest.h>

#include <vector>

#include "base/exit.h"
#include "boxes/box_loop.h"
#include "input/keys.h"
#include "key_screen.h"
#include "screen/windows.h"

namespace {

class BoxLoop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.started());
        window = tvl_window_open(10, 30, 2, 2);
        // Reads come back empty after the polling interval.
        tvl_poll_keys(window);
    }
    void TearDown() override { tvl_window_destroy(window); }

    key_screen screen;
    WINDOW *window = nullptr;
};

// Counts down over empty reads, as the pause box does, and records what
// its key handler is given.
struct counting_box {
    WINDOW *win;
    int polls_left;
    std::vector<int> keys;
    int idles = 0;

    WINDOW *window() const { return win; }
    void relayout() {}
    tvl_box_result before_key() { return polls_left-- == 0 ? tvl_box_ends(TVL_OK) : tvl_box_running; }
    tvl_box_result on_idle() {
        ++idles;
        return tvl_box_running;
    }
    tvl_box_result on_key(const tvl_box_key &key) {
        keys.push_back(key.key);
        return tvl_box_running;
    }
};

TEST_F(BoxLoop, EmptyReadsGoToTheIdleStepAndBeforeKeyMayEndTheBox) {
    screen.type("ab");
    counting_box box{window, 5, {}};
    EXPECT_EQ(tvl_box_loop(box), TVL_OK);
    EXPECT_EQ(box.keys, (std::vector<int>{'a', 'b'}));
    EXPECT_EQ(box.idles, 3);
}

// Without an idle step an empty read is what it always was to a box: a
// result key that ends it with an error.
struct plain_box {
    WINDOW *win;
    int keys = 0;

    WINDOW *window() const { return win; }
    void relayout() {}
    tvl_box_result on_key(const tvl_box_key &) {
        ++keys;
        return tvl_box_running;
    }
};

TEST_F(BoxLoop, WithoutAnIdleStepAnEmptyReadEndsTheBox) {
    screen.type("a");
    plain_box box{window};
    EXPECT_EQ(tvl_box_loop(box), TVL_ERROR);
    EXPECT_EQ(box.keys, 1);
}

// A box that takes every key itself gets the result keys (Escape) and the
// empty reads as they were read; it types its last key when the first
// empty read comes.
struct raw_box {
    WINDOW *win;
    const key_screen &screen;
    std::vector<int> keys;

    WINDOW *window() const { return win; }
    bool reads_result_keys() const { return false; }
    void relayout() {}
    tvl_box_result on_key(const tvl_box_key &key) {
        keys.push_back(key.key);
        if (key.empty()) screen.type("q");
        return key.key == 'q' ? tvl_box_ends(TVL_EXTRA) : tvl_box_running;
    }
};

TEST_F(BoxLoop, ABoxWithoutResultKeysGetsEveryKey) {
    // A lone Escape is told from the start of a key's sequence sooner.
    const int escape_delay = get_escdelay();
    set_escdelay(10);
    screen.type("\033");
    raw_box box{window, screen, {}};
    EXPECT_EQ(tvl_box_loop(box), TVL_EXTRA);
    EXPECT_EQ(box.keys, (std::vector<int>{27, ERR, 'q'}));
    set_escdelay(escape_delay);
}

}  // namespace
