// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/settings.h"
#include "input/callbacks.h"
#include "settings_reset.h"

namespace {

// A record of the test's own on one end of a pipe.
struct pipe_record {
    tvl_callback callback;  // first member: the record is the callback
    int writer;             // the test writes here
    int *freed;             // counts on_free calls
    bool drops_itself;      // at the end, drops its own record as a gauge does
};

void count_free(tvl_callback *record) { ++*reinterpret_cast<pipe_record *>(record)->freed; }

pipe_record *new_pipe_record() {
    int ends[2];
    if (pipe(ends) != 0) return nullptr;
    auto *record = static_cast<pipe_record *>(calloc(1, sizeof(pipe_record)));
    record->callback.data_in = fdopen(ends[0], "r");
    record->writer = ends[1];
    return record;
}

bool descriptor_open(int fd) { return fcntl(fd, F_GETFD) != -1; }

class Callbacks : public settings_reset {
protected:
    void TearDown() override {
        while (tavlet_state.callbacks != nullptr) tvl_callback_drop(tavlet_state.callbacks);
        for (int fd : writers) close(fd);
        settings_reset::TearDown();
    }
    pipe_record *add() {
        pipe_record *record = new_pipe_record();
        writers.push_back(record->writer);
        tvl_callback_push(&record->callback);
        return record;
    }
    std::vector<int> writers;
};

TEST_F(Callbacks, PollMarksReadyStreamsAndReturnsTheLastInListOrder) {
    EXPECT_EQ(tvl_poll_inputs(), -1);  // nothing registered
    pipe_record *older = add();
    pipe_record *newer = add();  // head of the list
    EXPECT_EQ(tvl_poll_inputs(), -1);  // nothing ready
    ASSERT_EQ(write(newer->writer, "x", 1), 1);
    EXPECT_EQ(tvl_poll_inputs(), fileno(newer->callback.data_in));
    EXPECT_TRUE(newer->callback.input_ready);
    EXPECT_FALSE(older->callback.input_ready);
    ASSERT_EQ(write(older->writer, "y", 1), 1);
    EXPECT_EQ(tvl_poll_inputs(), fileno(older->callback.data_in));
    EXPECT_TRUE(newer->callback.input_ready && older->callback.input_ready);
}

TEST_F(Callbacks, DropClosesTheStreamAndTellsTheOwner) {
    int freed = 0;
    pipe_record *record = new_pipe_record();
    writers.push_back(record->writer);
    record->freed = &freed;
    tvl_callback *slot = &record->callback;
    tvl_callback_push_owned(&slot, count_free);
    EXPECT_EQ(tavlet_state.callbacks, slot);

    pipe_record *sharing = add();  // watches the same stream, e.g. pipe_input
    fclose(sharing->callback.data_in);
    sharing->callback.data_in = record->callback.data_in;
    tavlet_state.pipe_input = record->callback.data_in;
    tavlet_state.focus_callback = slot;
    const int fd = fileno(record->callback.data_in);

    tvl_callback_drop(slot);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(descriptor_open(fd));
    EXPECT_EQ(tavlet_state.pipe_input, nullptr);
    EXPECT_EQ(sharing->callback.data_in, nullptr);  // not closed twice
    EXPECT_EQ(tavlet_state.focus_callback, nullptr);
    EXPECT_EQ(tavlet_state.callbacks, &sharing->callback);
    EXPECT_EQ(sharing->callback.link, nullptr);
}

// Reads one byte per call; finished at end of input.
bool read_one(tvl_callback *record, int key, int, int *result) {
    *result = key;
    char byte;
    if (read(fileno(record->data_in), &byte, 1) == 1) return true;
    if (reinterpret_cast<pipe_record *>(record)->drops_itself) tvl_callback_drop(record);
    return false;
}

TEST_F(Callbacks, RunDropsFinishedRecordsOnce) {
    pipe_record *finished = add();
    pipe_record *dropping_itself = add();
    pipe_record *kept = add();
    finished->callback.on_key = read_one;
    dropping_itself->callback.on_key = read_one;
    dropping_itself->drops_itself = true;  // must not be freed a second time
    kept->callback.on_key = read_one;

    close(finished->writer);
    close(dropping_itself->writer);
    writers.clear();
    writers.push_back(kept->writer);
    ASSERT_EQ(write(kept->writer, "k", 1), 1);

    int result = 0;
    EXPECT_TRUE(tvl_run_callbacks(-1, 0, &result));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(tavlet_state.callbacks, &kept->callback);
    EXPECT_EQ(kept->callback.link, nullptr);
    EXPECT_TRUE(tvl_callback_alive(&kept->callback));
}

TEST_F(Callbacks, DetachDropsForegroundRecordsAndStaysWithoutBackgroundOnes) {
    pipe_record *foreground = add();
    foreground->callback.on_key = read_one;
    tvl_detach_background(0);  // returns in this process: nothing to keep alive
    EXPECT_EQ(tavlet_state.callbacks, nullptr);
}

// The detach protocol, run in a child of the test so that the exits happen
// there: the caller exits 0 at once, the worker's pid arrives on stderr, the
// worker keeps reading once a second until its input ends, and the middle
// process exits with the worker's status.
class Detach : public Callbacks {
protected:
    void SetUp() override {
        Callbacks::SetUp();
        // Orphaned middle processes come back to this process to be waited for.
        if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
            ASSERT_EQ(errno, EINVAL);
            GTEST_SKIP() << "PR_SET_CHILD_SUBREAPER is not available here "
                            "(qemu-arm user-mode emulation does not implement it)";
        }
        ASSERT_EQ(pipe(err), 0);
        ASSERT_EQ(pipe(data), 0);
        ASSERT_EQ(pipe(passes), 0);
    }
    void TearDown() override {
        for (int fd : {err[0], data[1], passes[0]})
            if (fd >= 0) close(fd);
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        Callbacks::TearDown();
    }

    // Starts the caller; returns its pid. In the caller, the background
    // record reports each pass's byte on the passes pipe.
    pid_t start_caller() {
        pid_t caller = fork();
        if (caller != 0) {
            close(err[1]);
            close(data[0]);
            close(passes[1]);
            return caller;
        }
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        close(data[1]);
        close(passes[0]);
        auto *record = static_cast<pipe_record *>(calloc(1, sizeof(pipe_record)));
        record->callback.data_in = fdopen(data[0], "r");
        record->callback.runs_in_background = true;
        record->callback.on_key = forward_pass;
        record->writer = passes[1];
        tvl_callback_push(&record->callback);
        tvl_detach_background(0);
        _exit(7);  // the worker, once its record is finished
    }

    static bool forward_pass(tvl_callback *record, int, int, int *) {
        char byte;
        if (read(fileno(record->data_in), &byte, 1) != 1) return false;
        return write(reinterpret_cast<pipe_record *>(record)->writer, &byte, 1) == 1;
    }

    std::string read_line(int fd) {
        std::string line;
        char c;
        while (read(fd, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    int err[2] = {-1, -1};
    int data[2] = {-1, -1};
    int passes[2] = {-1, -1};
};

TEST_F(Detach, CallerExitsAtOnceAndTheWorkerGoesOn) {
    pid_t caller = start_caller();
    int status = 0;
    ASSERT_EQ(waitpid(caller, &status, 0), caller);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::string pid_text = read_line(err[0]);
    const pid_t worker = atoi(pid_text.c_str());
    ASSERT_GT(worker, 0) << "stderr: '" << pid_text << "'";
    EXPECT_EQ(kill(worker, 0), 0);

    for (char byte : {'a', 'b'}) {
        ASSERT_EQ(write(data[1], &byte, 1), 1);
        char seen = 0;
        ASSERT_EQ(read(passes[0], &seen, 1), 1);
        EXPECT_EQ(seen, byte);
    }
    close(data[1]);
    data[1] = -1;  // end of input: the record is finished

    // The middle process, reparented here, exits with the worker's status.
    pid_t middle = waitpid(-1, &status, 0);
    ASSERT_GT(middle, 0);
    EXPECT_NE(middle, worker);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
}

TEST_F(Detach, InterruptedWorkerExitsWithError) {
    pid_t caller = start_caller();
    int status = 0;
    ASSERT_EQ(waitpid(caller, &status, 0), caller);
    const pid_t worker = atoi(read_line(err[0]).c_str());
    ASSERT_GT(worker, 0);
    // One pass proves the handler is installed before the signal arrives.
    ASSERT_EQ(write(data[1], "a", 1), 1);
    char seen;
    ASSERT_EQ(read(passes[0], &seen, 1), 1);
    ASSERT_EQ(kill(worker, SIGINT), 0);
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
}

}  // namespace
