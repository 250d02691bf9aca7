// SPDX-License-Identifier: GPL-2.0-only
// End-to-end harness: runs a program (normally the real tavlet binary) in a
// pseudo-terminal that is its controlling terminal, feeds everything it writes
// to the terminal into libvterm, and lets a test type keys, click, resize,
// wait for the screen, read cells and collect the exit status and answer text.
//
//   Process run = start({"--msgbox", "hi", "0", "0"});
//   ASSERT_TRUE(run.wait_for_text("hi"));
//   run.send_key(key::enter);
//   ExitResult result = run.wait_exit();
//   EXPECT_EQ(result.status, 0);
//   EXPECT_EQ(run.terminal_restored(), "");
//
// Everything is single-threaded: the terminal and the pipes are read only
// while the test is inside a wait (or a send), so the screen never changes
// under a test that is looking at it.
//
// The terminal is xterm-like: TERM=xterm, but taken from a private terminfo
// directory made once per test process with tic, from the system's xterm entry
// less the "rep" capability (libvterm 0.1 does not wrap a repeated character
// at the right margin, which shifts the screen). libvterm 0.1 also acts only
// on the first mode of "CSI ? a ; b h", which curses sends for the mouse; the
// harness splits such lists before libvterm sees them.
//
// The child gets a fixed, quiet environment: the test process's variables
// less TERM, TERMINFO*, TERMCAP, LINES, COLUMNS and every TAVLET* variable;
// plus TERM, TERMINFO, LC_ALL=C (C.UTF-8 in UTF-8 mode) and HOME set to an
// empty directory (so no user configuration is read); then Options::env and
// Options::unset_env. A TERM other than xterm given in Options::env is found
// in the system's terminfo directories.
//
// Sanitizer builds. The child's ASAN_OPTIONS and UBSAN_OPTIONS get (after
// whatever the caller had) exitcode=0, abort_on_error=1 and a log_path under
// a per-run prefix. So:
//   - a leak is reported into the log file and the program keeps its own exit
//     status (LeakSanitizer only ends the process itself when exitcode != 0);
//   - an AddressSanitizer or UndefinedBehaviorSanitizer error aborts: the run
//     ends by SIGABRT, never by a plausible-looking exit code;
//   - UndefinedBehaviorSanitizer in a combined build ignores log_path and
//     writes to the program's stderr, so "runtime error:" lines are looked for
//     in captured stderr and in the terminal output as well.
// wait_exit() fails the test (ADD_FAILURE) with the report text whenever a
// report exists, so a leak shows as a leak, separately from any check on the
// exit status.
//
// Environment variables read by the harness:
//   TAVLET_TEST_BINARY         program run by start() instead of the built one
//   TAVLET_TEST_LAUNCHER       words put before that program, e.g.
//                              "qemu-arm -L /usr/arm-linux-gnueabihf"
//   TAVLET_TEST_TIMEOUT_SCALE  factor for every default deadline (e.g. 5)
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlet::e2e {

using Duration = std::chrono::milliseconds;

// 10 s, times TAVLET_TEST_TIMEOUT_SCALE.
Duration default_timeout();

struct Size {
    int rows = 24;
    int cols = 80;
};

struct Position {
    int row = 0;
    int col = 0;
    bool operator==(const Position&) const = default;
};

// What one of the child's standard descriptors is connected to.
enum class Stream { terminal, pipe };

// A descriptor of the test's that the child gets as child_fd (for example the
// write end of a pipe, or an open file). The test keeps ownership of it.
struct GivenFd {
    int child_fd = -1;
    int parent_fd = -1;
};

// How to run the child. Set fields directly or chain the setters:
//   start(args, Options().with_size(10, 40).with_env("TAVLET_OK", "3"))
struct Options {
    Size size;
    std::vector<std::pair<std::string, std::string>> env;  // set in the child
    std::vector<std::string> unset_env;                     // removed last
    std::string cwd;                                        // empty: inherit
    Stream in = Stream::terminal;   // Stream::pipe: write_stdin/close_stdin
    Stream out = Stream::pipe;      // read back with stdout_text()
    Stream err = Stream::pipe;      // read back with stderr_text()
    std::vector<int> capture_fds;   // child descriptors read back by fd_text()
    std::vector<GivenFd> give_fds;  // applied after the streams above
    // The child has descriptors 0-2 and the ones named above, nothing else.
    // UTF-8 mode: the child runs in LC_ALL=C.UTF-8 and the emulator decodes
    // UTF-8; otherwise LC_ALL=C and an emulator in 8-bit mode.
    bool utf8 = false;

    Options& with_size(int rows, int cols) { size = {rows, cols}; return *this; }
    Options& with_env(std::string name, std::string value) {
        env.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    Options& without_env(std::string name) { unset_env.push_back(std::move(name)); return *this; }
    Options& in_dir(std::string dir) { cwd = std::move(dir); return *this; }
    Options& with_stdin_pipe() { in = Stream::pipe; return *this; }
    Options& with_stdout_on_terminal() { out = Stream::terminal; return *this; }
    Options& with_stderr_on_terminal() { err = Stream::terminal; return *this; }
    Options& with_captured_fd(int child_fd) { capture_fds.push_back(child_fd); return *this; }
    Options& in_utf8() { utf8 = true; return *this; }
    Options& with_given_fd(int child_fd, int parent_fd) {
        give_fds.push_back({child_fd, parent_fd});
        return *this;
    }
};

struct Color {
    enum class Kind : std::uint8_t { default_color, indexed, rgb };
    Kind kind = Kind::default_color;
    std::uint8_t index = 0;  // Kind::indexed
    std::uint8_t red = 0, green = 0, blue = 0;  // Kind::rgb
    bool operator==(const Color&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Color& color);

namespace color {
inline constexpr Color default_color{};
constexpr Color indexed(std::uint8_t index) { return {Color::Kind::indexed, index, 0, 0, 0}; }
inline constexpr Color black = indexed(0);
inline constexpr Color red = indexed(1);
inline constexpr Color green = indexed(2);
inline constexpr Color yellow = indexed(3);
inline constexpr Color blue = indexed(4);
inline constexpr Color magenta = indexed(5);
inline constexpr Color cyan = indexed(6);
inline constexpr Color white = indexed(7);
}  // namespace color

struct Cell {
    char32_t ch = U' ';  // blank cells read as a space
    // ch and its combining marks as UTF-8 (line drawing arrives as
    // U+2500...); empty for the right half of a wide character, so that row
    // texts read as the text drawn.
    std::string text;
    Color fg;
    Color bg;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
};

// A key as a terminal sends it. Named keys are encoded by libvterm, so cursor
// and keypad keys follow the application modes the program has set.
struct Key {
    enum class Kind : std::uint8_t {
        bytes, enter, tab, backspace, escape, up, down, left, right,
        insert, del, home, end, page_up, page_down, function,
    };
    Kind kind = Kind::bytes;
    std::string bytes;    // Kind::bytes: sent as they are
    int function_number = 0;  // Kind::function: 1..12
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

namespace key {
inline const Key enter{Key::Kind::enter, {}, 0};
inline const Key tab{Key::Kind::tab, {}, 0};
inline const Key back_tab{Key::Kind::tab, {}, 0, true};
inline const Key backspace{Key::Kind::backspace, {}, 0};
inline const Key escape{Key::Kind::escape, {}, 0};
inline const Key up{Key::Kind::up, {}, 0};
inline const Key down{Key::Kind::down, {}, 0};
inline const Key left{Key::Kind::left, {}, 0};
inline const Key right{Key::Kind::right, {}, 0};
inline const Key insert{Key::Kind::insert, {}, 0};
inline const Key del{Key::Kind::del, {}, 0};
inline const Key home{Key::Kind::home, {}, 0};
inline const Key end{Key::Kind::end, {}, 0};
inline const Key page_up{Key::Kind::page_up, {}, 0};
inline const Key page_down{Key::Kind::page_down, {}, 0};
Key f(int number);          // F1..F12
Key ctrl(char letter);      // Ctrl-A .. Ctrl-Z (either case), also Ctrl-@ [ \ ] ^ _
Key text(std::string_view bytes);
}  // namespace key

struct ExitResult {
    bool exited = false;     // ended by exit(); status is then valid
    int status = -1;         // WEXITSTATUS, or -1
    int signal = 0;          // terminating signal, or 0
    bool timed_out = false;  // the harness killed it at the deadline
    std::string stdout_text;
    std::string stderr_text;
};
std::ostream& operator<<(std::ostream& out, const ExitResult& result);

class Process {
public:
    struct State;

    explicit Process(std::unique_ptr<State> state);
    Process(Process&&) noexcept;
    Process& operator=(Process&&) noexcept;
    ~Process();  // kills a child that is still running

    bool started() const;  // false when the program could not be executed
    pid_t pid() const;

    // Input. Sends return false once the terminal is gone.
    bool send_text(std::string_view bytes);  // exactly these bytes
    bool send_key(const Key& key);
    bool send_keys(std::initializer_list<Key> keys);
    // Mouse, in the encoding the program asked for (X10/normal or SGR). Fails
    // when the program has not turned mouse reporting on.
    testing::AssertionResult click(int row, int col, int button = 1);
    testing::AssertionResult mouse_press(int row, int col, int button = 1);  // 4/5: wheel
    testing::AssertionResult mouse_release(int row, int col, int button = 1);
    void resize(Size size);  // new window size on the pty (SIGWINCH) and the screen
    bool write_stdin(std::string_view bytes);  // Options::in == Stream::pipe
    void close_stdin();
    void send_signal(int signal_number);

    // Waits; each reads the terminal and the pipes until the condition holds
    // or the deadline passes. A failed result carries the screen dump.
    testing::AssertionResult wait_for_text(std::string_view text,
                                           Duration timeout = default_timeout());
    testing::AssertionResult wait_for_text_at(int row, std::string_view text,
                                              Duration timeout = default_timeout());
    testing::AssertionResult wait_for_fd_text(int fd, std::string_view text,
                                              Duration timeout = default_timeout());
    testing::AssertionResult wait_until(const std::function<bool(const Process&)>& condition,
                                        std::string_view what,
                                        Duration timeout = default_timeout());
    // Kills the child and fails the test when it outlives the deadline; fails
    // the test when a sanitizer reported anything.
    ExitResult wait_exit(Duration timeout = default_timeout());
    bool running() const;

    // Screen.
    Size size() const;
    Cell cell(int row, int col) const;
    std::string row_text(int row) const;  // full width, UTF-8
    std::string region_text(int top, int left, int height, int width) const;  // rows right-trimmed, '\n'-joined
    std::string screen_text() const;      // every row right-trimmed, '\n'-joined
    std::optional<Position> find_text(std::string_view text) const;
    Position cursor() const;
    bool cursor_visible() const;
    bool mouse_reporting() const;  // the program has turned mouse reporting on
    int bell_count() const;
    std::string screen_dump() const;  // numbered rows, cursor; for failure messages
    // The picture's rows (a raw string; a first and last empty line are
    // dropped, trailing blanks ignored) must match the screen from top/left.
    testing::AssertionResult shows(int top, int left, std::string_view picture) const;
    // The same, waiting (with the deadline) for the picture to be drawn: a
    // box draws in several steps, and a first look may come between them.
    testing::AssertionResult wait_shows(int top, int left, std::string_view picture,
                                        Duration timeout = default_timeout());

    // Output apart from the screen.
    const std::string& stdout_text() const;
    const std::string& stderr_text() const;
    const std::string& fd_text(int child_fd) const;
    const std::string& terminal_output() const;  // raw bytes written to the pty

    // After wait_exit: what the program left changed, "" when nothing.
    // termios: c_iflag, c_oflag, c_cflag, c_lflag, c_line and c_cc, except
    // VMIN and VTIME while ICANON is on in both (unused in canonical mode).
    // Modes: cursor keys / keypad application mode, cursor visibility, mouse
    // reporting, the alternate screen. The screen's contents do not count.
    std::string terminal_restored() const;

private:
    std::unique_ptr<State> state_;
};

// Starts tavlet (TAVLET_TEST_BINARY or the built one, after the launcher).
Process start(std::vector<std::string> args, Options options = {});
// Starts any program, without the launcher; a name without '/' is looked up
// in PATH.
Process start_program(std::string program, std::vector<std::string> args,
                  Options options = {});

// What most box tests start with: the answer read apart from the screen
// while standard output stays on the terminal.
Options on_terminal();
// Waits for the end and checks that the terminal was left as it was found
// (a failure shows the screen).
ExitResult finish(Process& run);

// Waits for `text`, then for the buttons drawn and the cursor placed: the
// last step of drawing a list box, after which it reads keys.
testing::AssertionResult drawn(Process& run, std::string_view text);
// Waits for "<Cancel>" with the cursor on the buttons' row: a box drawn
// whole and waiting with the focus on its buttons.
testing::AssertionResult ready(Process& run);

// Sends the key, or clicks the cell, and waits for the one beep more that
// it rings.
testing::AssertionResult beeps(Process& run, const Key& key);
testing::AssertionResult beeps_on_click(Process& run, int row, int col);

// One run of a table of key cases: the box of `args` started on a terminal,
// the keys sent once it reads them (drawn() with `shown`, or ready() where
// `shown` is empty) and its end waited for by finish(). A box that is never
// drawn fails the test, gets no keys and is killed. `screen` is the last
// screen (for the failure messages), `bells` the beeps rung.
struct KeysRun {
    ExitResult result;
    std::string screen;
    int bells = 0;
};
KeysRun run_keys(const std::vector<std::string>& args, const std::vector<Key>& keys, std::string_view shown = {});

// How many cells of the row, from column `from`, are in reverse video
// before the first that is not (a meter's or a slider's bar).
int reversed_run(const Process& run, int row, int from);

// What a letter of a colour picture asks of the cell it stands on; a colour
// left empty is not checked.
struct Paint {
    char letter;
    std::optional<Color> fg;
    std::optional<Color> bg;
};
using Legend = std::vector<Paint>;
// The colour picture's rows (a raw string as for shows(); ASCII letters, a
// blank checks nothing) must match the screen's colours from top/left, each
// letter as its legend entry says. A failure names every cell that differs.
testing::AssertionResult shows_colours(const Process& run, int top, int left, std::string_view picture,
                                       const Legend& legend);
// The list boxes' items: the current one on blue, the others on white; the
// first letter of a tag (or of a text that stands for it) red, the rest of
// it yellow or blue; marks, texts and tree lines white or black.
inline const Legend list_colours = {
    {'R', color::red, color::blue},   {'Y', color::yellow, color::blue}, {'W', color::white, color::blue},
    {'r', color::red, color::white},  {'b', color::blue, color::white},  {'k', color::black, color::white},
    {'B', std::nullopt, color::blue}, {'w', std::nullopt, color::white},
};

// Words joined with a blank after each, for failure messages.
std::string joined(const std::vector<std::string>& words);

// Files made for one test in a directory of their own, removed with all it
// holds (also what the program wrote there).
class Files {
public:
    Files();
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const std::string& dir() const { return dir_; }
    // Writes a new file of the directory; returns its path.
    std::string write(const std::string& name, const std::string& contents);
    // Adds to the end of a file, as a program writing a log would.
    static void append(const std::string& path, const std::string& contents);
    // A path in the directory for the program to make (a trace, an output).
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Makes a directory in the directory; returns its path.
    std::string make_dir(const std::string& name);
    // The whole of a file ("" when there is none).
    static std::string read(const std::string& path);

private:
    std::string dir_;
};

// True when tavlet runs through TAVLET_TEST_LAUNCHER (the armhf build under
// qemu-arm).
bool under_emulation();

// The terminfo directory the child runs with (made on first use).
const std::string& terminfo_dir();

}  // namespace tavlet::e2e
