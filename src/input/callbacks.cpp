// SPDX-License-Identifier: GPL-2.0-only
#include "input/callbacks.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <curses.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

#include "base/exit.h"
#include "base/settings.h"
#include "input/read_timeout.h"
#include "screen/session.h"
#include "screen/windows.h"

namespace {

// Set in the processes tvl_detach_background forks.
bool detached = false;

bool on_regular_file(const tvl_callback *record, struct stat *status) {
    return fstat(fileno(record->data_in), status) == 0 && S_ISREG(status->st_mode);
}

// Whether a watched regular file changed since it was last reported; plans
// the next look, sooner after a change.
bool file_changed(tvl_callback *record, const struct stat &status, long long now) {
    const long long time_ns = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    const bool changed = static_cast<long long>(status.st_size) != record->watched_size ||
                         time_ns != record->watched_time_ns || record->look_interval_ms == 0;
    record->watched_size = status.st_size;
    record->watched_time_ns = time_ns;
    record->look_interval_ms =
        changed ? tvl_polling_ms : std::min(2 * record->look_interval_ms, tvl_file_look_max_ms);
    record->next_look_ms = now + record->look_interval_ms;
    return changed;
}

// Works on the link that leads to the record, so the head needs no special case. A record that is
// not in the list changes nothing.
void unlink_record(tvl_callback *record) {
    for (tvl_callback **link = &tavlet_state.callbacks; *link != nullptr; link = &(*link)->link) {
        if (*link == record) {
            *link = record->link;
            return;
        }
    }
}

// The first registered record that the test accepts; null when none.
template <typename Test>
tvl_callback *find_record(Test test) {
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link)
        if (test(record)) return record;
    return nullptr;
}

void on_worker_signal(int) {
    tvl_end_if_started();
    tvl_exit(TVL_ERROR);
}

void install_worker_signals() {
    signal(SIGINT, on_worker_signal);
    signal(SIGQUIT, on_worker_signal);
    signal(SIGSEGV, on_worker_signal);
    // With no_kill set, SIGHUP keeps whatever handling it had before.
    if (!tavlet_vars.no_kill) signal(SIGHUP, on_worker_signal);
}

// The middle process: tells the caller who the worker is and lives as long
// as the worker, so that whoever waits for it waits for the worker.
[[noreturn]] void report_and_wait(pid_t worker) {
    fprintf(stderr, "%d\n", static_cast<int>(worker));
    // Flushed before the wait, so the caller can read the process number while the worker still
    // runs.
    fflush(stderr);
    int status = 0;
    while (waitpid(worker, &status, 0) < 0 && errno == EINTR) {
    }
    // A worker that exits with 3 gives 3 here, and one killed by a signal gives 255.
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 255);
}

}  // namespace

long long tvl_monotonic_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void tvl_callback_push(tvl_callback *record) {
    record->link = tavlet_state.callbacks;
    tavlet_state.callbacks = record;
    tvl_set_read_timeout(record->window, true);
}

// The slot must already hold the record and must stay valid until the drop, which sets it to null.
void tvl_callback_push_owned(tvl_callback **slot, tvl_callback_free_fn on_free) {
    tvl_callback *record = *slot;
    record->owner_slot = slot;
    record->on_free = on_free;
    tvl_callback_push(record);
}

// Compares addresses without reading the record, so it can be asked about one that a handler has
// just freed.
bool tvl_callback_alive(const tvl_callback *record) {
    return record != nullptr && find_record([record](tvl_callback *r) { return r == record; }) != nullptr;
}

void tvl_callback_drop(tvl_callback *record) {
    if (record == nullptr) return;
    if (FILE *stream = record->data_in; stream != nullptr) {
        fclose(stream);
        if (stream == tavlet_state.pipe_input) tavlet_state.pipe_input = nullptr;
        // Records that shared the stream must not close it again.
        for (tvl_callback *other = tavlet_state.callbacks; other != nullptr; other = other->link)
            if (other->data_in == stream) other->data_in = nullptr;
        record->data_in = nullptr;
    }
    if (!record->keeps_window) tvl_window_close(record->window);
    unlink_record(record);
    if (tavlet_state.focus_callback == record) tavlet_state.focus_callback = nullptr;
    // Runs while the record's memory is still valid. The hook must not free the record itself, as
    // that happens below.
    if (record->on_free != nullptr) record->on_free(record);
    if (record->owner_slot != nullptr) *record->owner_slot = nullptr;
    free(record);
}

int tvl_poll_inputs() {
    if (tavlet_state.callbacks == nullptr) return -1;
    fd_set readable;
    FD_ZERO(&readable);
    int highest = -1;
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link) {
        record->input_ready = false;
        if (record->data_in == nullptr) continue;
        int fd = fileno(record->data_in);
        if (fd < 0 || fd >= FD_SETSIZE) continue;
        FD_SET(fd, &readable);
        if (fd > highest) highest = fd;
    }
    if (highest < 0) return -1;
    timeval wait{0, tvl_polling_ms * 1000};
    if (select(highest + 1, &readable, nullptr, nullptr, &wait) <= 0) return -1;

    int last_ready = -1;
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link) {
        if (record->data_in == nullptr) continue;
        int fd = fileno(record->data_in);
        if (fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &readable)) {
            record->input_ready = true;
            last_ready = fd;
        }
    }
    return last_ready;
}

tvl_input_wait tvl_wait_inputs(int key_fd, int wait_ms) {
    fd_set readable;
    FD_ZERO(&readable);
    int highest = -1;
    auto watch = [&](int fd) {
        if (fd < 0 || fd >= FD_SETSIZE) return;
        FD_SET(fd, &readable);
        highest = std::max(highest, fd);
    };
    watch(key_fd);
    const long long now = tvl_monotonic_ms();
    long long wait = wait_ms;
    bool files_ready = false, files_watched = false;
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link) {
        record->input_ready = false;
        if (record->data_in == nullptr) continue;
        struct stat status {};
        if (!on_regular_file(record, &status)) {
            watch(fileno(record->data_in));
            continue;
        }
        files_watched = true;
        if (now >= record->next_look_ms && file_changed(record, status, now)) {
            record->input_ready = true;
            files_ready = true;
        }
        wait = std::min(wait, std::max(record->next_look_ms - now, 0LL));
    }
    if (files_ready) wait = 0;
    tvl_input_wait result{false, -1, files_watched};
    timeval timeout{static_cast<time_t>(wait / 1000), static_cast<suseconds_t>(wait % 1000 * 1000)};
    if (select(highest + 1, &readable, nullptr, nullptr, &timeout) <= 0) FD_ZERO(&readable);
    result.key_ready = key_fd >= 0 && key_fd < FD_SETSIZE && FD_ISSET(key_fd, &readable);
    for (tvl_callback *record = tavlet_state.callbacks; record != nullptr; record = record->link) {
        if (record->data_in == nullptr) continue;
        const int fd = fileno(record->data_in);
        if (fd >= 0 && fd < FD_SETSIZE && FD_ISSET(fd, &readable)) record->input_ready = true;
        if (record->input_ready) result.last_ready = fd;
    }
    return result;
}

bool tvl_run_callbacks(int key, int fkey, int *result) {
    if (tavlet_state.callbacks != nullptr && tvl_poll_inputs() >= 0) {
        // Handlers may drop any record, so each turn starts again from the
        // head; the flag cleared before the call keeps a record from being
        // called twice.
        while (tvl_callback *record = find_record([](tvl_callback *r) { return r->input_ready; })) {
            record->input_ready = false;
            // A record without a handler is kept.
            bool keep = record->on_key == nullptr || record->on_key(record, key, fkey, result);
            if (!keep && tvl_callback_alive(record)) tvl_callback_drop(record);
        }
    }
    return tavlet_state.callbacks != nullptr;
}

bool tvl_hand_terminal_to_background() {
    while (tvl_callback *record = find_record([](tvl_callback *r) { return !r->runs_in_background; }))
        tvl_callback_drop(record);
    if (tavlet_state.callbacks == nullptr) return false;

    if (tavlet_state.screen_initialized) tvl_session_to_shell_mode();
    fflush(stdout);
    fflush(stderr);
    return true;
}

void tvl_detach_background(int status, bool after_fatal_error) {
    // Detaching again from a fatal error in the worker would fork without
    // end, each new worker failing as the last one did.
    if (detached) return;
    if (!tvl_hand_terminal_to_background()) return;

    pid_t child = fork();
    if (child < 0) tvl_exit(TVL_ERROR);
    // The calling script goes on at once, told of an error that ended the
    // run even though background boxes carry on.
    if (child > 0) _exit(after_fatal_error ? tvl_mapped_status(TVL_ERROR) : 0);

    detached = true;
    pid_t worker = fork();
    if (worker > 0) report_and_wait(worker);

    // The worker (or, when the second fork failed, the child itself).
    install_worker_signals();
    const timespec pass_interval{1, 0};
    while (tvl_run_callbacks(-1, 0, &status)) nanosleep(&pass_interval, nullptr);
}
