// SPDX-License-Identifier: GPL-2.0-only
// Internals shared by the harness's source files.
#pragma once

#include "harness.h"

#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <string>
#include <vector>

namespace tavlet::e2e {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct VTermDeleter {
    void operator()(VTerm* vt) const { vterm_free(vt); }
};
using VTermPtr = std::unique_ptr<VTerm, VTermDeleter>;

// A child descriptor whose output the harness collects.
struct Capture {
    int child_fd = -1;
    UniqueFd read_end;
    std::string text;
};

// What a program can switch on in the terminal and must switch off again.
struct TerminalModes {
    bool cursor_keys_application = false;  // DECCKM, CSI ? 1 h
    bool keypad_application = false;       // DECKPAM, ESC =
    bool cursor_visible = true;
    int mouse = 0;                         // VTERM_PROP_MOUSE_*
    bool alternate_screen = false;
    bool operator==(const TerminalModes&) const = default;
};

// Passes the program's output on to libvterm with lists of private modes
// split up, noting the cursor-key and keypad modes (private_modes.cpp).
struct PrivateModeScanner {
    std::string pending;  // a sequence begun in an earlier read
    std::string feed(std::string_view bytes, TerminalModes& modes);
};

using Clock = std::chrono::steady_clock;

struct Process::State {
    pid_t pid = -1;
    bool reaped = false;
    int wait_status = 0;
    bool killed_at_deadline = false;
    bool exit_checked = false;

    UniqueFd master;
    // Held while the child runs, so the pty stays readable even when the
    // child has every standard stream redirected and opens /dev/tty later.
    UniqueFd slave;
    bool master_open = false;  // still readable (EIO once every slave is gone)
    std::string to_terminal;   // keys and replies waiting to be written
    std::string from_terminal; // everything the program wrote to the pty
    UniqueFd stdin_pipe;
    std::vector<Capture> captures;
    std::string no_text;

    VTermPtr vt;
    VTermScreen* screen = nullptr;
    PrivateModeScanner mode_scanner;
    TerminalModes modes;
    int bells = 0;

    termios termios_before{};
    termios termios_after{};
    bool have_termios_after = false;

    std::string sanitizer_prefix;  // log_path given to the sanitizers
};

// screen.cpp
void attach_terminal(Process::State& state, Size size, bool utf8);
void feed_terminal(Process::State& state, const char* bytes, size_t length);
std::string encode_utf8(char32_t ch);

// restore.cpp
std::string describe_termios_change(const termios& before, const termios& after);
std::string describe_mode_change(const TerminalModes& before, const TerminalModes& after);

// environment.cpp
std::string tavlet_binary();
std::vector<std::string> launcher_words();
std::string sanitizer_prefix_for_new_run();
std::vector<std::string> child_environment(const Options& options,
                                           const std::string& sanitizer_prefix);
std::string sanitizer_reports(const std::string& prefix);
std::string find_in_path(const std::string& program);

}  // namespace tavlet::e2e
