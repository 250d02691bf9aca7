// SPDX-License-Identifier: GPL-2.0-only
// Starting the child on a pty, pumping its output, waits and input.
#include "run_state.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <utmp.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>

namespace tavlet::e2e {
namespace {

// After the child has gone, output still held by a grandchild (or not yet
// passed through the pty) is waited for only this long without new data.
constexpr Duration drain_idle{200};
// Longest single poll while the child runs, so its exit is noticed promptly.
constexpr int poll_slice_ms = 10;

// The current flags are read back first so that adding O_NONBLOCK drops none of them. pump relies
// on this mode: a read that finds nothing must return EAGAIN instead of hanging the test.
void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// openpty takes no close-on-exec flag, so launch sets it afterwards on both ends of the pair.
void set_cloexec(int fd) { fcntl(fd, F_SETFD, FD_CLOEXEC); }

// Both ends are close-on-exec; the child gets its end through dup2, whose copy does not carry the
// flag. On failure neither argument is touched.
bool make_pipe(UniqueFd& read_end, UniqueFd& write_end) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    read_end.reset(fds[0]);
    write_end.reset(fds[1]);
    return true;
}

// A descriptor to install in the child: source becomes target.
struct Mapping {
    // The number the descriptor has in the child; its source is the number inherited from the
    // parent across fork.
    int target;
    int source;
};
// The bound of the fixed arrays in exec_child, which may not allocate. launch checks it before
// forking.
constexpr size_t max_mappings = 64;

// Closes every descriptor from 3 up except those in keep (sorted, ascending),
// so the child sees only what the test asked for, whatever the test process
// itself inherited.
void close_all_but(const int* keep, size_t keep_count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // The upper end for the one-by-one fallback below, capped so that a huge or unlimited
    // descriptor limit does not mean millions of close calls.
    unsigned highest = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 65536
                           ? 65535u : static_cast<unsigned>(limit.rlim_cur) - 1;
    unsigned first = 3;
    // Each round closes the gap before the next kept descriptor, and the extra last round closes
    // everything after the final one. With keep = {0, 1, 2, 5} the first three are skipped, then 3
    // to 4 is closed, then 6 upwards.
    for (size_t i = 0; i <= keep_count; ++i) {
        unsigned last = i < keep_count ? static_cast<unsigned>(keep[i]) - 1 : ~0u;
        // This must come before last is used: for a kept 0 the subtraction above wraps to the
        // largest unsigned value, which would close everything from 3 up.
        if (i < keep_count && keep[i] < 3) continue;
        // Neighbours in keep leave an empty gap: after 5, a kept 6 gives first = 6 and last = 5.
        // Where the kernel refuses close_range, the descriptors are closed singly.
        if (first <= last && syscall(SYS_close_range, first, last, 0) != 0) {
            unsigned stop = last < highest ? last : highest;
            for (unsigned fd = first; fd <= stop; ++fd) close(static_cast<int>(fd));
        }
        if (i < keep_count) first = static_cast<unsigned>(keep[i]) + 1;
    }
}

// Runs in the forked child: only async-signal-safe calls, nothing allocated.
[[noreturn]] void exec_child(int slave, const Mapping* mappings, size_t mapping_count,
                             const char* cwd, char* const* argv, char* const* envp,
                             int error_fd) {
    // This starts a new session with the slave as its controlling terminal and as descriptors 0, 1
    // and 2. It has to run before the mappings, which then replace some of those three with pipes.
    if (login_tty(slave) != 0) {
        int error = errno;
        (void)!write(error_fd, &error, sizeof error);
        // _exit skips the exit handlers and stdio buffers copied from the test process, which
        // would otherwise run or be written a second time.
        _exit(127);
    }
    // Move every source out of the way first so no target overwrites a
    // source still to be installed; dup2 then clears close-on-exec.
    int moved[max_mappings];
    // The copies get numbers from 100 up. Without this step, installing 5 from 8 and then 1 from 5
    // would give descriptor 1 the new 5, not the one that was meant.
    for (size_t i = 0; i < mapping_count; ++i)
        moved[i] = fcntl(mappings[i].source, F_DUPFD_CLOEXEC, 100);
    for (size_t i = 0; i < mapping_count; ++i) dup2(moved[i], mappings[i].target);
    for (size_t i = 0; i < mapping_count; ++i) close(moved[i]);
    int keep[max_mappings + 1];
    size_t keep_count = 0;
    // An insertion sort, since close_all_but needs ascending order and nothing may be allocated
    // here. error_fd joins the targets as the last entry: targets 2 and 1 with error_fd 9 become
    // 1, 2, 9.
    for (size_t i = 0; i <= mapping_count; ++i) {
        int fd = i < mapping_count ? mappings[i].target : error_fd;
        size_t at = keep_count++;
        for (; at > 0 && keep[at - 1] > fd; --at) keep[at] = keep[at - 1];
        keep[at] = fd;
    }
    close_all_but(keep, keep_count);

    // A blocked signal mask and ignored signals survive execve. The test process ignores SIGPIPE,
    // so without this reset the program would run with it ignored as well.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGWINCH, SIGTSTP})
        signal(sig, SIG_DFL);
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);

    // The change of directory comes before execve, so a relative program path is looked up from
    // cwd. Failures here and below send errno through error_fd, which launch is waiting to read.
    if (cwd != nullptr && chdir(cwd) != 0) {
        int error = errno;
        (void)!write(error_fd, &error, sizeof error);
        _exit(127);
    }
    // This returns only on failure. On success error_fd is closed by its close-on-exec flag, and
    // the parent reads end of file.
    execve(argv[0], argv, envp);
    int error = errno;
    (void)!write(error_fd, &error, sizeof error);
    _exit(127);
}

// The pointers lead into the strings' own buffers, so the vector passed in must stay alive and
// unchanged until the child has called execve. The closing null is the terminator execve expects.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string quoted_command(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& word : argv) text += (text.empty() ? "'" : " '") + word + "'";
    return text;
}

// Everything that allocates is prepared before fork, because the child may only make
// async-signal-safe calls. After fork the parent waits until exec has succeeded or failed, so a
// returned Process is either running the program or has already recorded a test failure.
Process launch(std::vector<std::string> argv, const Options& options) {
    static const bool sigpipe_ignored = [] {
        signal(SIGPIPE, SIG_IGN);  // a closed stdin pipe must not end the test
        return true;
    }();
    (void)sigpipe_ignored;

    auto state = std::make_unique<Process::State>();
    state->sanitizer_prefix = sanitizer_prefix_for_new_run();
    std::vector<std::string> env = child_environment(options, state->sanitizer_prefix);
    std::vector<char*> argv_pointers = pointers_to(argv);
    std::vector<char*> env_pointers = pointers_to(env);

    // The size is given to openpty, so the program finds it in place from its first query.
    winsize window{};
    window.ws_row = static_cast<unsigned short>(options.size.rows);
    window.ws_col = static_cast<unsigned short>(options.size.cols);
    int master_fd = -1, slave_fd = -1;
    if (openpty(&master_fd, &slave_fd, nullptr, nullptr, &window) != 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        return Process(std::move(state));
    }
    // The parent keeps the slave open as well. While it does, the master does not report EIO, even
    // if the program closes its own terminal descriptors; pump lets go of the slave once the child
    // is reaped.
    state->master.reset(master_fd);
    state->slave.reset(slave_fd);
    set_cloexec(master_fd);
    set_cloexec(slave_fd);
    // Read before the child exists, so nothing it does can be mistaken for
    // the starting state.
    tcgetattr(master_fd, &state->termios_before);

    std::vector<Mapping> mappings;
    // Holds the child's pipe ends open until fork has copied them; the mappings store bare numbers
    // and own nothing.
    std::vector<UniqueFd> child_ends;
    UniqueFd read_end, write_end;
    // The write end stays in blocking mode, so write_stdin waits when the pipe is full.
    if (options.in == Stream::pipe && make_pipe(read_end, write_end)) {
        mappings.push_back({0, read_end.get()});
        state->stdin_pipe = std::move(write_end);
        child_ends.push_back(std::move(read_end));
    }
    std::vector<int> captured;
    if (options.out == Stream::pipe) captured.push_back(1);
    if (options.err == Stream::pipe) captured.push_back(2);
    captured.insert(captured.end(), options.capture_fds.begin(), options.capture_fds.end());
    for (int child_fd : captured) {
        if (!make_pipe(read_end, write_end)) continue;
        mappings.push_back({child_fd, write_end.get()});
        set_nonblocking(read_end.get());
        state->captures.push_back({child_fd, std::move(read_end), ""});
        child_ends.push_back(std::move(write_end));
    }
    // These descriptors still belong to the caller and stay open in the test process.
    for (const GivenFd& given : options.give_fds) mappings.push_back({given.child_fd, given.parent_fd});
    if (mappings.size() > max_mappings) {
        ADD_FAILURE() << "at most " << max_mappings << " descriptors can be given to the child";
        return Process(std::move(state));
    }

    // A pipe for exec's outcome: errno arrives if the child fails before the program runs, end of
    // file if exec succeeds.
    UniqueFd error_read, error_write;
    make_pipe(error_read, error_write);
    attach_terminal(*state, options.size, options.utf8);

    pid_t pid = fork();
    if (pid == 0)
        exec_child(slave_fd, mappings.data(), mappings.size(),
                   options.cwd.empty() ? nullptr : options.cwd.c_str(), argv_pointers.data(),
                   env_pointers.data(), error_write.get());
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return Process(std::move(state));
    }
    state->pid = pid;
    state->master_open = true;
    set_nonblocking(master_fd);
    // The parent's copies must go, or the captured pipes would not reach end of file when the
    // program closes its ends.
    child_ends.clear();
    // This has to precede the read below: with a write end still open here, a successful exec
    // would leave that read waiting forever.
    error_write.reset();

    int exec_error = 0;
    ssize_t got;
    do got = read(error_read.get(), &exec_error, sizeof exec_error);
    while (got < 0 && errno == EINTR);
    if (got > 0) {
        ADD_FAILURE() << "could not start " << quoted_command(argv) << ": "
                      << std::strerror(exec_error);
        // The failed child is reaped at once. With pid at -1, started() is false and the
        // destructor neither kills anything nor looks for sanitizer reports.
        waitpid(pid, &state->wait_status, 0);
        state->reaped = true;
        state->pid = -1;
    }
    return Process(std::move(state));
}

// Reads whatever is ready on the pty and the pipes, waiting up to wait_ms,
// writes pending input, and reaps the child when it has ended. Returns
// whether any output arrived.
bool pump(Process::State& state, int wait_ms) {
    std::vector<pollfd> fds;
    if (state.master_open) {
        // POLLOUT is asked for only with input pending; a terminal that can take input would
        // otherwise end each poll immediately and turn the waits into a busy loop.
        short events = POLLIN;
        if (!state.to_terminal.empty()) events |= POLLOUT;
        fds.push_back({state.master.get(), events, 0});
    }
    for (Capture& capture : state.captures)
        if (capture.read_end.valid()) fds.push_back({capture.read_end.get(), POLLIN, 0});
    // With no descriptors left, poll still sleeps for wait_ms, which paces the callers while a
    // child that closed all its output is still running.
    int ready = poll(fds.data(), fds.size(), wait_ms);
    bool got_output = false;
    char buffer[4096];
    for (int i = 0; ready > 0 && i < static_cast<int>(fds.size()); ++i) {
        if (fds[i].revents == 0) continue;
        int fd = fds[i].fd;
        // The read is tried even if only POLLOUT was reported. The master is non-blocking, so that
        // gives EAGAIN, which the branches below do not take for a closed stream.
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (fd == state.master.get()) {
            if (got > 0) {
                feed_terminal(state, buffer, static_cast<size_t>(got));
                got_output = true;
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                state.master_open = false;  // EIO: every slave descriptor is closed
            }
            continue;
        }
        for (Capture& capture : state.captures) {
            if (capture.read_end.get() != fd) continue;
            if (got > 0) {
                capture.text.append(buffer, static_cast<size_t>(got));
                got_output = true;
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                capture.read_end.reset();
            }
        }
    }
    if (state.master_open && !state.to_terminal.empty()) {
        // The write may take only part of the input; the rest stays queued for the next call.
        ssize_t wrote = write(state.master.get(), state.to_terminal.data(), state.to_terminal.size());
        if (wrote > 0) state.to_terminal.erase(0, static_cast<size_t>(wrote));
        else if (wrote < 0 && errno != EAGAIN && errno != EINTR) state.to_terminal.clear();
    }
    // The test on pid matters because waitpid treats 0 and -1 as groups of children, not as one
    // process.
    if (state.pid > 0 && !state.reaped && waitpid(state.pid, &state.wait_status, WNOHANG) == state.pid) {
        state.reaped = true;
        // The pty pair lives while the master is open, so the slave's modes
        // can still be read through it.
        state.have_termios_after = tcgetattr(state.master.get(), &state.termios_after) == 0;
        state.slave.reset();  // from now on EIO on the master means all output is in
    }
    return got_output;
}

bool all_output_closed(const Process::State& state) {
    if (state.master_open) return false;
    for (const Capture& capture : state.captures)
        if (capture.read_end.valid()) return false;
    return true;
}

// Gives the next poll's length, at most one slice: 37 ms left gives 10, 4 ms gives 4, and a
// deadline already passed gives 0.
int milliseconds_until(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<Duration>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left < poll_slice_ms ? left : poll_slice_ms);
}

// After the child has ended: take in what it wrote until every stream is
// closed, or nothing more has come for drain_idle.
void drain(Process::State& state) {
    // The idle time restarts with each arrival, so a long tail of output is read in full as long
    // as its pauses stay under 200 ms.
    auto idle_since = Clock::now();
    while (!all_output_closed(state) && Clock::now() - idle_since < drain_idle) {
        if (pump(state, poll_slice_ms)) idle_since = Clock::now();
    }
}

// All findings go into one failure, however many tools reported.
void check_sanitizers(Process::State& state) {
    // Both wait_exit and the destructor come here; the flag keeps one run from being reported
    // twice.
    if (state.exit_checked) return;
    state.exit_checked = true;
    std::string reports = sanitizer_reports(state.sanitizer_prefix);
    // UBSan writes its findings to stderr, which may be a captured pipe or the terminal itself, so
    // both are searched for this marker.
    constexpr std::string_view ubsan_marker = "runtime error: ";
    for (const Capture& capture : state.captures)
        if (capture.child_fd == 2 && capture.text.find(ubsan_marker) != std::string::npos)
            reports += "--- the program's stderr\n" + capture.text;
    if (state.from_terminal.find(ubsan_marker) != std::string::npos)
        reports += "--- the terminal\n" + state.from_terminal;
    if (!reports.empty()) ADD_FAILURE() << "sanitizer report from the program:\n" << reports;
}

const Capture* find_capture(const Process::State& state, int child_fd) {
    for (const Capture& capture : state.captures)
        if (capture.child_fd == child_fd) return &capture;
    return nullptr;
}

// Key::Kind::bytes has no libvterm key; send_key handles it before calling this.
VTermKey vterm_key_for(const Key& key) {
    switch (key.kind) {
    case Key::Kind::enter: return VTERM_KEY_ENTER;
    case Key::Kind::tab: return VTERM_KEY_TAB;
    case Key::Kind::backspace: return VTERM_KEY_BACKSPACE;
    case Key::Kind::escape: return VTERM_KEY_ESCAPE;
    case Key::Kind::up: return VTERM_KEY_UP;
    case Key::Kind::down: return VTERM_KEY_DOWN;
    case Key::Kind::left: return VTERM_KEY_LEFT;
    case Key::Kind::right: return VTERM_KEY_RIGHT;
    case Key::Kind::insert: return VTERM_KEY_INS;
    case Key::Kind::del: return VTERM_KEY_DEL;
    case Key::Kind::home: return VTERM_KEY_HOME;
    case Key::Kind::end: return VTERM_KEY_END;
    case Key::Kind::page_up: return VTERM_KEY_PAGEUP;
    case Key::Kind::page_down: return VTERM_KEY_PAGEDOWN;
    case Key::Kind::function: return static_cast<VTermKey>(VTERM_KEY_FUNCTION(key.function_number));
    case Key::Kind::bytes: break;
    }
    return VTERM_KEY_NONE;
}

}  // namespace

Key key::f(int number) { return Key{Key::Kind::function, "", number}; }

// Lower case is folded to upper and the low five bits are kept: 'c' becomes 'C', 0x43, and then
// 0x03.
Key key::ctrl(char letter) {
    auto code = static_cast<unsigned char>(letter);
    if (code >= 'a' && code <= 'z') code = static_cast<unsigned char>(code - 'a' + 'A');
    return Key{Key::Kind::bytes, std::string(1, static_cast<char>(code & 0x1F))};
}

Key key::text(std::string_view bytes) { return Key{Key::Kind::bytes, std::string(bytes)}; }

std::ostream& operator<<(std::ostream& out, const ExitResult& result) {
    // The deadline note is a prefix, because such a run also has an ending of its own to print,
    // normally SIGKILL.
    if (result.timed_out) out << "killed at the deadline, ";
    if (result.exited) return out << "exit status " << result.status;
    if (result.signal != 0) return out << "ended by signal " << result.signal << " (" << strsignal(result.signal) << ")";
    return out << "not started";
}

Process::Process(std::unique_ptr<State> state) : state_(std::move(state)) {}
Process::Process(Process&&) noexcept = default;
Process& Process::operator=(Process&&) noexcept = default;

// A moved-from Process has no state. A child still running is killed and its sanitizer reports are
// not looked at; one that was reaped is checked here in case the test did not call wait_exit.
Process::~Process() {
    if (!state_) return;
    if (state_->pid > 0 && !state_->reaped) {
        kill(state_->pid, SIGKILL);
        waitpid(state_->pid, &state_->wait_status, 0);
        state_->reaped = true;
        return;
    }
    if (state_->pid > 0) check_sanitizers(*state_);
}

bool Process::started() const { return state_->pid > 0; }
pid_t Process::pid() const { return state_->pid; }
// Tells what the last pump saw: a child that has ended counts as running until some wait or send
// reaps it.
bool Process::running() const { return state_->pid > 0 && !state_->reaped; }

// Queues the bytes and pumps until they are written. Output is read meanwhile, so a program
// blocked on a full terminal can get on and read its input. An empty text just flushes the queue.
// On failure the remainder is dropped, so it can't turn up in front of a later key.
bool Process::send_text(std::string_view bytes) {
    state_->to_terminal.append(bytes);
    auto deadline = Clock::now() + default_timeout();
    while (state_->master_open && !state_->to_terminal.empty() && Clock::now() < deadline)
        pump(*state_, milliseconds_until(deadline));
    if (!state_->to_terminal.empty()) {
        state_->to_terminal.clear();
        return false;
    }
    return state_->master_open;
}

bool Process::send_key(const Key& key) {
    if (key.kind == Key::Kind::bytes) return send_text(key.bytes);
    int modifiers = (key.shift ? VTERM_MOD_SHIFT : 0) | (key.ctrl ? VTERM_MOD_CTRL : 0) |
                    (key.alt ? VTERM_MOD_ALT : 0);
    // libvterm encodes the key for the modes the program has set, such as application cursor keys.
    // The modifiers apply to these named keys; a key of kind bytes goes out as it is.
    vterm_keyboard_key(state_->vt.get(), vterm_key_for(key), static_cast<VTermModifier>(modifiers));
    return send_text("");
}

bool Process::send_keys(std::initializer_list<Key> keys) {
    bool sent = true;
    // send_key stands first so that the remaining keys are still sent after one has failed.
    for (const Key& each : keys) sent = send_key(each) && sent;
    return sent;
}

testing::AssertionResult Process::mouse_press(int row, int col, int button) {
    if (state_->modes.mouse == VTERM_PROP_MOUSE_NONE)
        return testing::AssertionFailure() << "the program has not turned mouse reporting on\n"
                                           << screen_dump();
    // libvterm reports a button at the pointer's last position, so the move has to come first.
    vterm_mouse_move(state_->vt.get(), row, col, VTERM_MOD_NONE);
    vterm_mouse_button(state_->vt.get(), button, true, VTERM_MOD_NONE);
    if (!send_text("")) return testing::AssertionFailure() << "the terminal is closed";
    return testing::AssertionSuccess();
}

testing::AssertionResult Process::mouse_release(int row, int col, int button) {
    if (state_->modes.mouse == VTERM_PROP_MOUSE_NONE)
        return testing::AssertionFailure() << "the program has not turned mouse reporting on\n"
                                           << screen_dump();
    vterm_mouse_move(state_->vt.get(), row, col, VTERM_MOD_NONE);
    vterm_mouse_button(state_->vt.get(), button, false, VTERM_MOD_NONE);
    if (!send_text("")) return testing::AssertionFailure() << "the terminal is closed";
    return testing::AssertionSuccess();
}

testing::AssertionResult Process::click(int row, int col, int button) {
    testing::AssertionResult pressed = mouse_press(row, col, button);
    // Stopping here avoids sending a release that has no press.
    if (!pressed) return pressed;
    return mouse_release(row, col, button);
}

void Process::resize(Size size) {
    vterm_set_size(state_->vt.get(), size.rows, size.cols);
    winsize window{};
    window.ws_row = static_cast<unsigned short>(size.rows);
    window.ws_col = static_cast<unsigned short>(size.cols);
    // Changing the size makes the kernel send SIGWINCH to the terminal's foreground process group.
    // Output still unread in the pty is drawn on the emulator's new size.
    ioctl(state_->master.get(), TIOCSWINSZ, &window);
}

bool Process::write_stdin(std::string_view bytes) {
    if (!state_->stdin_pipe.valid()) {
        ADD_FAILURE() << "write_stdin needs Options::in = Stream::pipe, not yet closed";
        return false;
    }
    while (!bytes.empty()) {
        ssize_t wrote = write(state_->stdin_pipe.get(), bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        // If the program has closed its stdin, the write fails with EPIPE, because launch has
        // SIGPIPE ignored.
        if (wrote <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

void Process::close_stdin() { state_->stdin_pipe.reset(); }

void Process::send_signal(int signal_number) {
    // Once the child is reaped its pid may belong to another process, so nothing is sent then.
    if (running()) kill(state_->pid, signal_number);
}

testing::AssertionResult Process::wait_until(const std::function<bool(const Process&)>& condition,
                                         std::string_view what, Duration timeout) {
    auto began = Clock::now();
    auto deadline = began + timeout;
    while (true) {
        // The condition is tried before anything is pumped, so a state already on the screen
        // satisfies it at once; to wait for a change, ask for something the old screen does not
        // show. It is also tried once more after the last pump, before the deadline ends the wait.
        if (condition(*this)) return testing::AssertionSuccess();
        if (Clock::now() >= deadline) break;
        if (state_->reaped && all_output_closed(*state_)) break;  // nothing can change any more
        pump(*state_, state_->reaped ? poll_slice_ms : milliseconds_until(deadline));
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "gave up waiting for " << what
            << (state_->reaped ? " (the program has ended)" : "") << " after "
            << std::chrono::duration_cast<Duration>(Clock::now() - began).count() << " ms\n"
            << screen_dump();
    for (const Capture& capture : state_->captures)
        if (!capture.text.empty()) failure << "fd " << capture.child_fd << ": " << capture.text << '\n';
    return failure;
}

testing::AssertionResult Process::wait_for_text(std::string_view text, Duration timeout) {
    std::string wanted(text);
    return wait_until([&](const Process& run) { return run.find_text(wanted).has_value(); },
                      "text \"" + wanted + "\"", timeout);
}

testing::AssertionResult Process::wait_for_text_at(int row, std::string_view text, Duration timeout) {
    std::string wanted(text);
    return wait_until(
        [&](const Process& run) { return run.row_text(row).find(wanted) != std::string::npos; },
        "text \"" + wanted + "\" on row " + std::to_string(row), timeout);
}

testing::AssertionResult Process::wait_for_fd_text(int fd, std::string_view text, Duration timeout) {
    std::string wanted(text);
    return wait_until(
        [&](const Process& run) { return run.fd_text(fd).find(wanted) != std::string::npos; },
        "\"" + wanted + "\" on fd " + std::to_string(fd), timeout);
}

ExitResult Process::wait_exit(Duration timeout) {
    ExitResult result;
    // A program that did not start gives the default result, which prints as "not started".
    if (state_->pid <= 0) return result;
    auto deadline = Clock::now() + timeout;
    while (!state_->reaped && Clock::now() < deadline) pump(*state_, milliseconds_until(deadline));
    if (!state_->reaped) {
        ADD_FAILURE() << "the program did not end within " << timeout.count() << " ms\n"
                      << screen_dump();
        // These lines repeat what pump does on reaping, including the release of the slave,
        // without which drain would not see the master close.
        kill(state_->pid, SIGKILL);
        waitpid(state_->pid, &state_->wait_status, 0);
        state_->reaped = true;
        state_->killed_at_deadline = true;
        state_->have_termios_after = tcgetattr(state_->master.get(), &state_->termios_after) == 0;
        state_->slave.reset();
    }
    // Draining comes before the texts are copied and the sanitizer check is made, since both need
    // the last output. A second call skips the wait and reports the same ending from the stored
    // state.
    drain(*state_);
    result.timed_out = state_->killed_at_deadline;
    result.exited = WIFEXITED(state_->wait_status);
    if (result.exited) result.status = WEXITSTATUS(state_->wait_status);
    if (WIFSIGNALED(state_->wait_status)) result.signal = WTERMSIG(state_->wait_status);
    result.stdout_text = stdout_text();
    result.stderr_text = stderr_text();
    check_sanitizers(*state_);
    return result;
}

const std::string& Process::stdout_text() const { return fd_text(1); }
const std::string& Process::stderr_text() const { return fd_text(2); }

const std::string& Process::fd_text(int child_fd) const {
    const Capture* capture = find_capture(*state_, child_fd);
    // A descriptor that was not captured reads as no_text, kept in the state so the returned
    // reference stays valid. The reference is to live text: later pumps add to it.
    return capture != nullptr ? capture->text : state_->no_text;
}

const std::string& Process::terminal_output() const { return state_->from_terminal; }

Process start(std::vector<std::string> args, Options options) {
    std::vector<std::string> argv = launcher_words();
    argv.push_back(tavlet_binary());
    // More than one word means a launcher comes before the program. Its name is looked up here
    // because execve does not search PATH.
    if (argv.size() > 1) argv.front() = find_in_path(argv.front());
    argv.insert(argv.end(), args.begin(), args.end());
    return launch(std::move(argv), options);
}

Process start_program(std::string program, std::vector<std::string> args, Options options) {
    std::vector<std::string> argv{find_in_path(program)};
    argv.insert(argv.end(), args.begin(), args.end());
    return launch(std::move(argv), options);
}

}  // namespace tavlet::e2e
