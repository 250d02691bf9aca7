// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/settings.h"
#include "boxes/msgbox.h"
#include "input/callbacks.h"
#include "input/keys.h"
#include "key_screen.h"
#include "screen/windows.h"

namespace {

TEST(ReadTimeout, RuleTable) {
    struct row {
        bool polling;
        bool window_polls;
        int timeout_secs;
        int curses_ms;
        int timeout_ms;
    };
    const row rows[] = {
        {false, false, 0, -1, 0},             // blocking by default
        {false, false, 5, 5000, 5000},        // --timeout 5
        {false, false, -3, -1, 0},            // negative: no time-out
        {true, false, 5, 10, 0},              // background input: polling, never expires
        {false, true, 5, 10, 0},              // a countdown's window: polling
        {false, false, 3000000, INT_MAX, INT_MAX},  // no overflow in milliseconds
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.polling << " " << r.window_polls << " " << r.timeout_secs);
        tvl_read_timeout rule = tvl_read_timeout_for(r.polling, r.window_polls, r.timeout_secs);
        EXPECT_EQ(rule.curses_ms, r.curses_ms);
        EXPECT_EQ(rule.timeout_ms, r.timeout_ms);
    }
}

TEST(FocusStep, TabVisitsEveryRecordThenTheCaller) {
    tvl_callback third{}, second{}, first{};
    first.link = &second;
    second.link = &third;
    tvl_callback *list = &first;

    std::vector<tvl_callback *> tab_order;
    tvl_callback *focus = nullptr;
    for (int i = 0; i < 4; ++i) tab_order.push_back(focus = tvl_focus_step(list, focus, true));
    EXPECT_EQ(tab_order, (std::vector<tvl_callback *>{&first, &second, &third, nullptr}));

    // Back-tab cycles among the records: first, then last, then backwards.
    std::vector<tvl_callback *> back_order;
    focus = nullptr;
    for (int i = 0; i < 4; ++i) back_order.push_back(focus = tvl_focus_step(list, focus, false));
    EXPECT_EQ(back_order, (std::vector<tvl_callback *>{&first, &third, &second, &first}));
}

// A background activity of the test's own: records the keys it is handed.
struct key_sink {
    tvl_callback callback;  // first member: the record is the sink
    std::vector<int> *keys;
    int finish_on;  // on_key reports the end for this key
};

bool sink_key(tvl_callback *record, int key, int, int *) {
    auto *sink = reinterpret_cast<key_sink *>(record);
    sink->keys->push_back(key);
    return key != sink->finish_on;
}

key_sink *new_sink(WINDOW *window, std::vector<int> *keys, int finish_on = -2) {
    auto *sink = static_cast<key_sink *>(calloc(1, sizeof(key_sink)));
    sink->callback.window = window;
    sink->callback.on_key = sink_key;
    sink->keys = keys;
    sink->finish_on = finish_on;
    return sink;
}

class KeyReader : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.started());
        window = tvl_window_open(10, 30, 2, 2);
    }
    void TearDown() override {
        while (tavlet_state.callbacks != nullptr) tvl_callback_drop(tavlet_state.callbacks);
        tvl_window_destroy(window);
    }
    int read(int *fkey = nullptr) {
        int ignored;
        return tvl_getc(window, fkey != nullptr ? fkey : &ignored);
    }

    key_screen screen;
    WINDOW *window = nullptr;
};

TEST_F(KeyReader, GlobalKeysAreHandledUnlessLiteral) {
    struct row {
        const char *typed;
        int key;
        int fkey;
    };
    const row rows[] = {
        {"a", 'a', 0},
        {"\x0cz", 'z', 0},        // ^L redraws and reads on
        {"\x14z", 'z', 0},        // ^T dumps the window and reads on
        {"\x16\x0c", 12, 0},      // ^V ^L: the ^L itself
        {"\x16\x16", 22, 0},      // ^V ^V: the ^V itself
        {"\033OB", KEY_DOWN, 1},  // keypad translation, no bindings
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.typed);
        screen.type(r.typed);
        int fkey = -5;
        EXPECT_EQ(read(&fkey), r.key);
        EXPECT_EQ(fkey, r.fkey);
    }
}

TEST_F(KeyReader, LiteralNextTurnsKeypadOffForOneKey) {
    screen.type("\x16\033OB\033OB");
    EXPECT_EQ(read(), 27);  // the escape sequence arrives byte by byte
    EXPECT_EQ(read(), 'O');
    EXPECT_EQ(read(), 'B');
    int fkey = 0;
    EXPECT_EQ(read(&fkey), KEY_DOWN);  // keypad back on
    EXPECT_EQ(fkey, 1);
}

TEST_F(KeyReader, KeysGoThroughTheWindowBindings) {
    tvl_register_window(window, "msgbox", tvl_msgbox_bindings);
    screen.type("j\033OB ");
    int fkey = 0;
    EXPECT_EQ(read(&fkey), TVLK_GRID_DOWN);
    EXPECT_EQ(fkey, TVLK_GRID_DOWN);
    EXPECT_EQ(tvl_last_key(), 'j');  // the raw key is kept
    EXPECT_EQ(read(&fkey), TVLK_GRID_DOWN);
    EXPECT_EQ(tvl_last_key(), KEY_DOWN);
    EXPECT_EQ(read(&fkey), TVLK_ENTER);
    tvl_reset_last_key();
    EXPECT_EQ(tvl_last_key(), -1);
}

TEST_F(KeyReader, UnregisteredWindowReadsNothing) {
    screen.type("a");
    int fkey = 0;
    EXPECT_EQ(tvl_getc(stdscr, &fkey), -1);
}

TEST_F(KeyReader, PendingBeepIsSoundedOnce) {
    tavlet_vars.beep = true;
    screen.type("a");
    EXPECT_EQ(read(), 'a');
    EXPECT_FALSE(tavlet_vars.beep);
}

TEST_F(KeyReader, SetReadTimeoutStoresItInTheRecord) {
    tavlet_vars.timeout = 4;
    EXPECT_EQ(tvl_set_read_timeout(window, false), 4000);
    EXPECT_EQ(tvl_window_lookup(window)->read_timeout, 4000);
    EXPECT_EQ(tvl_set_read_timeout(window, true), 0);
    EXPECT_EQ(tvl_window_lookup(window)->read_timeout, 10);
    EXPECT_EQ(tvl_set_read_timeout(stdscr, false), 0);  // unregistered: untouched
}

TEST_F(KeyReader, TabMovesTheFocusAmongBackgroundRecords) {
    std::vector<int> first_keys, second_keys;
    WINDOW *first_window = tvl_window_open(3, 10, 15, 0);
    WINDOW *second_window = tvl_window_open(3, 10, 15, 40);
    key_sink *second = new_sink(second_window, &second_keys);
    key_sink *first = new_sink(first_window, &first_keys);
    tvl_callback_push(&second->callback);
    tvl_callback_push(&first->callback);  // newest first: the first TAB goes here

    // TAB a: to the first record; TAB b: the second; TAB c: back to the box.
    screen.type("\ta\tb\tc");
    EXPECT_EQ(read(), 'c');
    EXPECT_EQ(first_keys, std::vector<int>{'a'});
    EXPECT_EQ(second_keys, std::vector<int>{'b'});
    EXPECT_EQ(tavlet_state.focus_callback, nullptr);
}

TEST_F(KeyReader, FinishedFocusRecordIsDroppedAndTheBoxReadsOn) {
    std::vector<int> keys;
    WINDOW *record_window = tvl_window_open(3, 10, 15, 0);
    key_sink *sink = new_sink(record_window, &keys, 'q');
    tvl_callback_push(&sink->callback);

    screen.type("\txqy");
    EXPECT_EQ(read(), 'y');
    EXPECT_EQ(keys, (std::vector<int>{'x', 'q'}));
    EXPECT_EQ(tavlet_state.callbacks, nullptr);
    EXPECT_EQ(tavlet_state.focus_callback, nullptr);
    EXPECT_EQ(tvl_window_lookup(record_window), nullptr);  // closed with its record
}

TEST_F(KeyReader, TabIsAnOrdinaryKeyWithoutRecords) {
    screen.type("\t");
    EXPECT_EQ(read(), '\t');
}

// An input watcher of the test's own: consumes what is waiting on its pipe.
struct pipe_watcher {
    tvl_callback callback;
    int calls;
    bool report_change;
};

bool watcher_input(tvl_callback *record) {
    auto *watcher = reinterpret_cast<pipe_watcher *>(record);
    ++watcher->calls;
    char buffer[64];
    if (read(fileno(record->data_in), buffer, sizeof buffer) < 0) perror("watcher_input");
    return watcher->report_change;
}

class BackgroundInput : public KeyReader {
protected:
    void SetUp() override {
        KeyReader::SetUp();
        ASSERT_EQ(pipe(data), 0);
        watcher = static_cast<pipe_watcher *>(calloc(1, sizeof(pipe_watcher)));
        watcher->callback.data_in = fdopen(data[0], "r");
        watcher->callback.on_input = watcher_input;
        tvl_callback_push(&watcher->callback);
    }
    void TearDown() override {
        KeyReader::TearDown();
        close(data[1]);
    }
    int data[2] = {-1, -1};
    pipe_watcher *watcher = nullptr;
};

TEST_F(BackgroundInput, ReadyInputIsHandedToItsRecord) {
    for (bool change : {true, false}) {
        SCOPED_TRACE(change);
        watcher->calls = 0;
        watcher->report_change = change;
        ASSERT_EQ(write(data[1], "50\n", 3), 3);
        // Nothing typed: the reader polls, runs the handler and ends with -1
        // once nothing is waiting any more.
        EXPECT_EQ(read(), -1);
        EXPECT_EQ(watcher->calls, 1);
    }
}

TEST_F(BackgroundInput, TimeoutDoesNotExpireWhilePolling) {
    tavlet_vars.timeout = 1;
    EXPECT_EQ(read(), -1);  // at once, not ESC after a second
}

TEST_F(KeyReader, TimeoutEndsLikeEscape) {
    tavlet_vars.timeout = 1;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(read(), 27);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

TEST_F(KeyReader, TimeoutWithTavletTimeoutSetIsFatal) {
    tavlet_vars.timeout = 1;
    EXPECT_EXIT(
        {
            setenv("TAVLET_TIMEOUT", "9", 1);
            read();
        },
        testing::ExitedWithCode(9), "timeout");
}

TEST(LastKey, ModesPlaceTheSeparator) {
    {
        key_screen screen;  // gives the reader a last key: Enter as ^J
        ASSERT_TRUE(screen.started());
        WINDOW *window = tvl_window_open(5, 20, 0, 0);
        screen.type("\n");
        int fkey;
        ASSERT_EQ(tvl_getc(window, &fkey), '\n');
        tvl_window_destroy(window);
    }
    struct row {
        const char *before;
        int mode;
        const char *after;
    };
    const row rows[] = {
        {"", 0, "10"},            // nothing before: no separator needed
        {"tag", 0, "tag 10"},     // separator first
        {"tag ", -1, "tag 10 "},  // separator after
        {"tag ", 3, "tag 10 "},
        {"tag ", -2, "tag 10"},   // the number alone
    };
    char buffer[2049];
    for (const row &r : rows) {
        SCOPED_TRACE(r.mode);
        tavlet_vars = {};
        tavlet_vars.last_key = true;
        tavlet_vars.input_result = buffer;
        snprintf(buffer, sizeof buffer, "%s", r.before);
        tvl_add_last_key(r.mode);
        EXPECT_STREQ(tavlet_vars.input_result, r.after);
    }
    tavlet_vars.last_key = false;
    buffer[0] = '\0';
    tvl_add_last_key(0);
    EXPECT_STREQ(buffer, "");  // without --last-key nothing is added
    tavlet_vars = {};
}

}  // namespace
