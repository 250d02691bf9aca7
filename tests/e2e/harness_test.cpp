// SPDX-License-Identifier: GPL-2.0-only
// Tests of the end-to-end harness itself, against programs whose terminal
// output is known exactly: sh with printf, and the probe program.
#include "harness.h"

#include <gtest/gtest-spi.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavlet::e2e {
namespace {

// The probe's stdout is captured unless the options say otherwise, which lets bytes_read_for take
// its answer from stdout_text. The curses mode needs stdout on the terminal and asks for it.
Process probe(std::vector<std::string> args, Options options = {}) {
    return start_program(TAVLET_E2E_PROBE, std::move(args), std::move(options));
}

// Stdout goes to the emulated terminal by default, so what printf writes lands on the screen. A
// test that reads stdout_text instead must pass plain Options().
Process shell(const std::string& script, Options options = Options().with_stdout_on_terminal()) {
    return start_program("/bin/sh", {"-c", script}, std::move(options));
}

// Sets a variable in the test process for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv runs, because setenv may invalidate the string
        // that getenv returned.
        if (old != nullptr) old_ = old;
        had_ = old != nullptr;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again rather than left empty. Guards for
        // one name in nested scopes unwind in reverse order, so the outermost one puts back the
        // first value.
        if (had_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::string old_;
    // True also when the old value was an empty string, which old_ alone could not tell from an
    // unset variable.
    bool had_ = false;
};

// --- screen ---------------------------------------------------------------

struct AttributeCase {
    // The parameters between ESC [ and m. The empty string gives ESC [ m, which resets the
    // attributes just as 0 does.
    const char* sgr;
    Color fg;
    Color bg;
    bool bold;
    bool underline;
    bool reverse;
};

TEST(HarnessScreen, ReadsColoursAndAttributesOfCells) {
    const AttributeCase cases[] = {
        {"", color::default_color, color::default_color, false, false, false},
        {"31", color::red, color::default_color, false, false, false},
        {"37;44", color::white, color::blue, false, false, false},
        {"1;33;40", color::yellow, color::black, true, false, false},
        {"4", color::default_color, color::default_color, false, true, false},
        {"7;32", color::green, color::default_color, false, false, true},
        {"38;5;200", color::indexed(200), color::default_color, false, false, false},
        {"38;2;10;20;30", Color{Color::Kind::rgb, 0, 10, 20, 30}, color::default_color, false, false, false},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(std::string("SGR ") + c.sgr);
        // The doubled backslashes reach the shell as \033, and printf turns them into ESC. For
        // "31" the script is printf 'ab\033[31mX\033[0mcd', so X stands alone in its colours at
        // row 0, column 2.
        Process run = shell(std::string("printf 'ab\\033[") + c.sgr + "mX\\033[0mcd'");
        ASSERT_TRUE(run.wait_for_text("abXcd"));
        Cell cell = run.cell(0, 2);
        EXPECT_EQ(cell.text, "X");
        EXPECT_EQ(cell.fg, c.fg);
        EXPECT_EQ(cell.bg, c.bg);
        EXPECT_EQ(cell.bold, c.bold);
        EXPECT_EQ(cell.underline, c.underline);
        EXPECT_EQ(cell.reverse, c.reverse);
        EXPECT_EQ(run.cell(0, 3).fg, color::default_color) << "attributes leak into the next cell";
        EXPECT_EQ(run.wait_exit().status, 0);
    }
}

TEST(HarnessScreen, MatchesColourPicturesAgainstALegend) {
    // "ab" red on blue, then "c" in the default colours, on the second row.
    Process run = shell("printf '\\n\\033[31;44mab\\033[0mc'");
    ASSERT_TRUE(run.wait_for_text("abc"));
    const Legend legend = {{'R', color::red, color::blue}, {'d', color::default_color, color::default_color},
                           {'B', std::nullopt, color::blue}};
    // The picture starts at row 0, whose cells at columns 0 and 4 were never written and so have
    // the default colours. Row 1 holds "abc": B gives no foreground, so the red b passes on its
    // blue background alone.
    EXPECT_TRUE(shows_colours(run, 0, 0, R"(
d   d
RBd
)", legend));
    // A blank checks nothing; a wrong cell and a letter without a legend
    // entry are named.
    const testing::AssertionResult wrong = shows_colours(run, 1, 0, "RRR x", legend);
    EXPECT_FALSE(wrong);
    // "RRR x" is laid over row 1 from column 0. a and b are red on blue and pass as R, c at column
    // 2 does not, the blank skips column 3, and x at column 4 has no legend entry.
    EXPECT_NE(std::string(wrong.message()).find("row 1 col 2 'c' is default on default, not 'R'"), std::string::npos)
        << wrong.message();
    EXPECT_NE(std::string(wrong.message()).find("'x' is not in the legend"), std::string::npos) << wrong.message();
    EXPECT_EQ(std::string(wrong.message()).find("col 1"), std::string::npos) << wrong.message();
    EXPECT_EQ(run.wait_exit().status, 0);
}

TEST(HarnessScreen, PlacesTextAndCursorAndMatchesPictures) {
    // Line drawing arrives through the DEC graphics set, as curses sends it.
    Process run = shell(
        "printf '\\033[3;5H\\033(0lqqk\\033[4;5Hx  x\\033[5;5Hmqqj\\033(B\\033[4;6Hok\\033[10;20H'");
    // The cursor move is the last thing the script writes, so once it shows, the box and its text
    // have been processed too. Escape sequences count from 1 and the harness from 0: 10;20 becomes
    // row 9, column 19.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{9, 19}; },
                               "cursor at row 9 col 19"));
    EXPECT_TRUE(run.shows(2, 4, R"(
┌──┐
│ok│
└──┘
)"));
    EXPECT_EQ(run.cell(2, 4).ch, U'\u250C');
    EXPECT_EQ(run.find_text("ok"), (Position{3, 5}));
    EXPECT_EQ(run.row_text(3).size(), 80u + 2 * 2) << "two 3-byte characters in 80 columns";
    // A picture one column too narrow must not match: its right corner would be at column 6, where
    // the top edge still runs on.
    EXPECT_FALSE(run.shows(2, 4, "┌─┐"));
    EXPECT_EQ(run.wait_exit().status, 0);
}

TEST(HarnessScreen, CountsBellsAndFollowsCursorVisibility) {
    // The final read keeps the shell alive while the test looks at the screen. Hiding the cursor
    // comes last in the output, so both bells have been counted by the time the wait succeeds.
    Process run = shell("printf 'a\\007b\\007\\033[?25l'; read x");
    ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.cursor_visible(); }, "cursor hidden"));
    EXPECT_EQ(run.bell_count(), 2);
    // The terminal driver turns the carriage return into a newline, which completes the shell's
    // read.
    run.send_text("\r");
    EXPECT_EQ(run.wait_exit().status, 0);
}

TEST(HarnessScreen, AFailedWaitShowsTheScreen) {
    Process run = shell("printf 'something else'; read x");
    // The text cannot appear, so the wait uses up its whole limit; 100 ms keeps the test short.
    // The result is kept in a variable because the failure is what is being tested.
    testing::AssertionResult waited = run.wait_for_text("missing", Duration(100));
    EXPECT_FALSE(waited);
    EXPECT_NE(std::string(waited.message()).find(" 0|something else "), std::string::npos)
        << waited.message();
    run.send_text("\r");
    run.wait_exit();
}

TEST(HarnessScreen, KeepsEverythingWrittenJustBeforeExit) {
    // This is about 169 kB, far more than a terminal's buffer holds, so the harness must read
    // while the program runs and also collect what is left after it ends. The screen scrolls until
    // "30000" and "last line" fill its bottom two rows, 22 and 23.
    Process run = shell("seq 1 30000; printf 'last line'");
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(run.shows(22, 0, "30000\nlast line")) << "output lost when the program ended";
}

// --- keys and mouse -----------------------------------------------------

std::string hex_of(std::string_view bytes) {
    std::string hex;
    // Two hex digits, a space and the terminating null.
    char digits[4];
    for (char byte : bytes) {
        // Without the cast a byte from 0x80 up could be sign-extended and print as more than two
        // digits. A space follows each byte, the last one included, so "\r" becomes "0d ".
        std::snprintf(digits, sizeof digits, "%02x ", static_cast<unsigned char>(byte));
        hex += digits;
    }
    return hex;
}

// Runs the probe in raw mode and returns the bytes it read, in hex.
std::string bytes_read_for(const std::function<void(Process&)>& act, const std::string& enable = "",
                           const std::string& disable = "") {
    Process run = probe({"keys", enable, disable});
    // Keys sent before the probe is in raw mode could be changed or held back by the terminal
    // driver. The text returned here is not hex, so the caller's comparison fails.
    if (!run.wait_for_text("ready")) return "probe not ready";
    act(run);
    // Ctrl-D ends the probe and is not part of the returned bytes, as the test of a refused click
    // shows by expecting an empty string.
    run.send_key(key::ctrl('d'));
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 0);
    // This also holds for the modes switched on by enable, so a caller that passes enable must
    // pass a disable that undoes it.
    EXPECT_EQ(run.terminal_restored(), "");
    return result.stdout_text;
}

struct KeyCase {
    const char* name;
    Key key;
    const char* bytes;  // what an xterm sends, as its terminfo entry lists them
};

TEST(HarnessKeys, SendsWhatAnXtermSends) {
    // The function keys' numbers have gaps, F5 being 15, F10 21 and F11 23, so no single offset
    // gives them. A control key is the low five bits of its letter: Z is 0x5a and gives 0x1a,
    // octal 032.
    const KeyCase cases[] = {
        {"enter", key::enter, "\r"},         {"tab", key::tab, "\t"},
        {"back tab", key::back_tab, "\033[Z"}, {"backspace", key::backspace, "\177"},
        {"escape", key::escape, "\033"},     {"up", key::up, "\033[A"},
        {"down", key::down, "\033[B"},       {"right", key::right, "\033[C"},
        {"left", key::left, "\033[D"},       {"home", key::home, "\033[H"},
        {"end", key::end, "\033[F"},         {"insert", key::insert, "\033[2~"},
        {"delete", key::del, "\033[3~"},     {"page up", key::page_up, "\033[5~"},
        {"page down", key::page_down, "\033[6~"}, {"F1", key::f(1), "\033OP"},
        {"F4", key::f(4), "\033OS"},         {"F5", key::f(5), "\033[15~"},
        {"F10", key::f(10), "\033[21~"},     {"F11", key::f(11), "\033[23~"},
        {"F12", key::f(12), "\033[24~"},     {"ctrl-a", key::ctrl('a'), "\001"},
        {"ctrl-Z", key::ctrl('Z'), "\032"},  {"text", key::text("y N"), "y N"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each key gets a probe of its own, so stray bytes from one key cannot be taken for part
        // of another.
        EXPECT_EQ(bytes_read_for([&](Process& run) { run.send_key(c.key); }), hex_of(c.bytes));
    }
}

TEST(HarnessKeys, CursorKeysFollowApplicationMode) {
    // ESC [ ? 1 h switches the cursor keys to application mode and ESC = the keypad. Up then
    // changes from ESC [ A to ESC O A, and Home and End change likewise, while F2 has the ESC O
    // form that F1 and F4 also have in normal mode.
    std::string got = bytes_read_for(
        [](Process& run) { run.send_keys({key::up, key::home, key::end, key::f(2)}); },
        "\033[?1h\033=", "\033[?1l\033>");
    EXPECT_EQ(got, hex_of("\033OA\033OH\033OF\033OQ"));
}

TEST(HarnessKeys, CursesDecodesEveryKeyThroughThePrivateEntry) {
    const std::pair<Key, const char*> cases[] = {
        {key::up, "KEY_UP"},         {key::down, "KEY_DOWN"},     {key::left, "KEY_LEFT"},
        {key::right, "KEY_RIGHT"},   {key::home, "KEY_HOME"},     {key::end, "KEY_END"},
        {key::page_up, "KEY_PPAGE"}, {key::page_down, "KEY_NPAGE"}, {key::insert, "KEY_IC"},
        {key::del, "KEY_DC"},        {key::back_tab, "KEY_BTAB"}, {key::backspace, "KEY_BACKSPACE"},
        {key::f(1), "KEY_F(1)"},     {key::f(12), "KEY_F(12)"},   {key::enter, "^J"},
        {key::tab, "^I"},            {key::ctrl('b'), "^B"},      {key::text("z"), "z"},
    };
    Process run = probe({"curses"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("ready"));
    int count = 0;
    for (const auto& [key, name] : cases) {
        SCOPED_TRACE(name);
        run.send_key(key);
        // The probe numbers its events. If a key's sequence were decoded as several events, the
        // count would run ahead and the next wait would fail, even if the right name turned up
        // later.
        ASSERT_TRUE(run.wait_for_text_at(5, std::to_string(++count) + " " + name));
    }
    run.send_text("q");
    EXPECT_EQ(run.wait_exit().status, 0);
    EXPECT_EQ(run.terminal_restored(), "");
}

TEST(HarnessMouse, ClicksInTheEncodingTheProgramAskedFor) {
    // X10/normal: ESC [ M, then 32 + button code, 33 + column, 33 + row.
    EXPECT_EQ(bytes_read_for([](Process& run) { EXPECT_TRUE(run.click(4, 9)); },
                             "\033[?1000h", "\033[?1000l"),
              hex_of("\033[M\x20\x2a\x25\033[M\x23\x2a\x25"));
    // Button 3 has code 2, so the press is 32 + 2 = 0x22. A release in this encoding is code 3 for
    // whichever button, 0x23, and row 0, column 0 become 0x21 each.
    EXPECT_EQ(bytes_read_for([](Process& run) { EXPECT_TRUE(run.click(0, 0, 3)); },
                             "\033[?1000h", "\033[?1000l"),
              hex_of("\033[M\x22\x21\x21\033[M\x23\x21\x21"));
    // Mode 1006 sends decimal numbers counted from 1: column 9 becomes 10 and row 4 becomes 5. The
    // release keeps the button's code and differs only in its final m.
    EXPECT_EQ(bytes_read_for([](Process& run) { EXPECT_TRUE(run.click(4, 9)); },
                             "\033[?1000h\033[?1006h", "\033[?1006l\033[?1000l"),
              hex_of("\033[<0;10;5M\033[<0;10;5m"));
}

TEST(HarnessMouse, RefusesAClickTheProgramDidNotAskFor) {
    EXPECT_EQ(bytes_read_for([](Process& run) { EXPECT_FALSE(run.click(1, 1)); }), "");
}

TEST(HarnessMouse, CursesSeesTheClickAtTheCell) {
    Process run = probe({"curses"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("ready"));
    ASSERT_TRUE(run.mouse_press(7, 12));
    // Waiting for the press before sending the release keeps them two events; curses can join a
    // quick press and release into one click.
    ASSERT_TRUE(run.wait_for_text_at(5, "1 mouse 7 12 pressed"));
    ASSERT_TRUE(run.mouse_release(7, 12));
    ASSERT_TRUE(run.wait_for_text_at(5, "2 mouse 7 12 released"));
    run.send_text("q");
    EXPECT_EQ(run.wait_exit().status, 0);
    EXPECT_EQ(run.terminal_restored(), "");
}

// --- resize -------------------------------------------------------------

TEST(HarnessResize, TellsTheProgramAndTheScreen) {
    Process run = probe({"winch"}, Options().with_size(20, 60));
    ASSERT_TRUE(run.wait_for_text("size 20 60"));
    run.resize({30, 100});
    // The program must have reported this size before the next change, since two quick resizes
    // could reach it as a single signal and only the last size would be seen.
    ASSERT_TRUE(run.wait_for_text("size 30 100"));
    EXPECT_EQ(run.size().rows, 30);
    EXPECT_EQ(run.size().cols, 100);
    run.resize({10, 40});
    ASSERT_TRUE(run.wait_for_text("size 10 40"));
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);
}

// --- streams, descriptors, environment, exit ----------------------------

TEST(HarnessStreams, KeepsStdoutStderrAndTheScreenApart) {
    // Plain Options() captures stdout, unlike the default of shell(). Opening /dev/tty works only
    // if the emulated terminal is the child's controlling terminal.
    Process run = shell("echo out; echo err >&2; echo tty >/dev/tty", Options());
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.stdout_text, "out\n");
    EXPECT_EQ(result.stderr_text, "err\n");
    EXPECT_EQ(run.screen_text().substr(0, 4), "tty\n");
}

TEST(HarnessStreams, StdinCanBeAPipeWhileKeysComeFromTheTerminal) {
    Process run = shell("read piped; echo \"piped=$piped\"; read typed </dev/tty; "
                        "echo \"typed=$typed\"; cat; echo end",
                        Options().with_stdin_pipe());
    ASSERT_TRUE(run.write_stdin("from pipe\n"));
    ASSERT_TRUE(run.wait_for_fd_text(1, "piped=from pipe\n"));
    run.send_text("at keyboard\r");
    ASSERT_TRUE(run.wait_for_fd_text(1, "typed=at keyboard\n"));
    ASSERT_TRUE(run.write_stdin("rest\n"));
    // cat reads until the pipe's end, so the script cannot reach "echo end" before stdin is
    // closed.
    run.close_stdin();
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.stdout_text, "piped=from pipe\ntyped=at keyboard\nrest\nend\n");
}

TEST(HarnessStreams, StreamsCanBeTheTerminal) {
    Process run = shell("echo out; echo err >&2",
                        Options().with_stdout_on_terminal().with_stderr_on_terminal());
    ExitResult result = run.wait_exit();
    EXPECT_EQ(run.screen_text().substr(0, 8), "out\nerr\n");
    EXPECT_EQ(result.stdout_text, "");
    EXPECT_EQ(result.stderr_text, "");
}

TEST(HarnessStreams, CapturesAndGivesExtraDescriptors) {
    Files files;
    const std::string path = files.write("given", "");
    const int file = open(path.c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    // Descriptor 3 is captured by the harness, 5 is the file opened above, whatever number it has
    // in the test process, and 4 was not asked for, so the child must not find it open.
    Process run = shell("echo answer >&3; echo to-file >&5; [ -e /dev/fd/4 ] || echo no-4",
                        Options().with_captured_fd(3).with_given_fd(5, file));
    ExitResult result = run.wait_exit();
    close(file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(run.fd_text(3), "answer\n");
    EXPECT_EQ(Files::read(path), "to-file\n");
    EXPECT_EQ(result.stdout_text, "no-4\n") << "descriptors not asked for must not reach the child";
}

TEST(HarnessEnvironment, SetsTheTerminalAndIsolatesTheChild) {
    ScopedEnv options("TAVLETOPTS", "--from-the-test-process");
    // Curses takes LINES in preference to the terminal's real size, so a value inherited from the
    // test process would give programs the wrong screen height.
    ScopedEnv lines("LINES", "7");
    ScopedEnv other("HARNESS_OTHER", "inherited");
    ScopedEnv removed("HARNESS_REMOVED", "still here");
    Process run = start_program(
        "/bin/sh",
        {"-c", "echo \"$TERM|${TAVLETOPTS-none}|${LINES-none}|$HARNESS_OTHER|"
               "${HARNESS_REMOVED-none}|$HARNESS_SET|$LC_ALL\"; ls -A \"$HOME\" | wc -l; pwd"},
        Options().with_env("HARNESS_SET", "set").without_env("HARNESS_REMOVED").in_dir("/usr"));
    ExitResult result = run.wait_exit();
    // ${NAME-none} prints "none" only for an unset variable, so TAVLETOPTS and LINES must be
    // removed, not just emptied. The 0 is the number of entries in the child's home directory.
    EXPECT_EQ(result.stdout_text, "xterm|none|none|inherited|none|set|C\n0\n/usr\n");
}

TEST(HarnessEnvironment, TerminfoEntryHasNoRepeatCapability) {
    // The second count proves that infocmp found and printed an entry; without it, a 0 for "rep="
    // could just mean there was no output to search.
    Process run = shell("infocmp -x | grep -c 'rep=' ; infocmp -x | grep -c 'kmous='", Options());
    EXPECT_EQ(run.wait_exit().stdout_text, "0\n1\n");
}

TEST(HarnessEnvironment, CursesRunsOfOneCharacterLandInPlace) {
    // Under the system's xterm entry curses sends such runs as "rep", which
    // libvterm 0.1 does not wrap at the right margin as an xterm does.
    Process run = probe({"curses"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(run.wait_for_text("ready"));
    // The y after the run shows its length: if the terminal drew too many or too few x, the y
    // would stand in another column.
    EXPECT_TRUE(run.shows(2, 0, "     xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy"));
    EXPECT_TRUE(run.shows(3, 0, "colour reverse under"));
    EXPECT_EQ(run.cell(3, 0).fg, color::red);
    EXPECT_EQ(run.cell(3, 0).bg, color::blue);
    EXPECT_TRUE(run.cell(3, 0).bold);
    EXPECT_TRUE(run.cell(3, 7).reverse);
    // In "colour reverse under" the words start at columns 0, 7 and 15, so each check looks at the
    // first letter of its word.
    EXPECT_TRUE(run.cell(3, 15).underline);
    EXPECT_FALSE(run.cell(3, 15).reverse);
    run.send_text("q");
    run.wait_exit();
}

TEST(HarnessEnvironment, LauncherAndBinaryComeFromTheEnvironment) {
    ScopedEnv binary("TAVLET_TEST_BINARY", "/bin/sh");
    // The launcher is split at blanks, with extra ones ignored, and its words go before the
    // binary: env LAUNCHED=yes /bin/sh -c followed by the script.
    ScopedEnv launcher("TAVLET_TEST_LAUNCHER", "  env   LAUNCHED=yes ");
    Process run = start({"-c", "echo \"$LAUNCHED\""});
    EXPECT_EQ(run.wait_exit().stdout_text, "yes\n");
}

struct ExitCase {
    const char* script;
    bool exited;
    // -1 when a signal ended the program; signal is 0 when it exited by itself.
    int status;
    int signal;
};

TEST(HarnessFiles, WritesReadsAndRemovesAllTheDirectoryHolds) {
    // Declared outside the block so that the path can still be checked after the destructor of
    // Files has run.
    std::string dir;
    {
        Files files;
        dir = files.dir();
        const std::string notes = files.write("notes", "one\n");
        Files::append(notes, "two\n");
        EXPECT_EQ(Files::read(notes), "one\ntwo\n");
        // A missing file reads as an empty string, so this result does not tell it from an empty
        // file.
        EXPECT_EQ(Files::read(files.path("missing")), "");
        // What the program makes there goes with the directory too.
        const std::string sub = files.make_dir("sub");
        Process run = shell("echo made > '" + files.path("sub/out") + "'");
        EXPECT_EQ(run.wait_exit().status, 0);
        EXPECT_EQ(Files::read(sub + "/out"), "made\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dir)) << dir;
}

TEST(HarnessExit, ReportsStatusOrSignal) {
    const ExitCase cases[] = {
        {"exit 0", true, 0, 0},
        {"exit 3", true, 3, 0},
        {"exit 255", true, 255, 0},
        {"kill -TERM $$", false, -1, SIGTERM},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.script);
        ExitResult result = shell(c.script).wait_exit();
        EXPECT_EQ(result.exited, c.exited);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.signal, c.signal);
        EXPECT_FALSE(result.timed_out);
    }
}

TEST(HarnessExit, KillsAProgramThatOutlivesTheDeadline) {
    Process run = shell("sleep 30");
    ExitResult result;
    // wait_exit records the timeout as a test failure itself. The macro catches it and requires
    // exactly one failure with this text, and result still receives the details checked below.
    EXPECT_NONFATAL_FAILURE(result = run.wait_exit(Duration(200)), "did not end within 200 ms");
    EXPECT_TRUE(result.timed_out);
    EXPECT_EQ(result.signal, SIGKILL);
}

TEST(HarnessExit, FailsToStartAMissingProgram) {
    // Starting the program records the failure. The macro accepts just one, so neither started()
    // returning true nor a further failure when the Process is destroyed would go unnoticed.
    EXPECT_NONFATAL_FAILURE(
        {
            Process run = start_program("/nonexistent/program", {});
            EXPECT_FALSE(run.started());
        },
        "could not start");
}

struct SanitizerCase {
    const char* probe_mode;
    const char* report;
    bool exited;  // a leak keeps the program's own status; errors abort
};

TEST(HarnessExit, ReportsSanitizerFindingsApartFromTheExitStatus) {
#if defined(__SANITIZE_ADDRESS__)
    const SanitizerCase cases[] = {
        {"leak", "LeakSanitizer: detected memory leaks", true},
        {"overflow", "AddressSanitizer: heap-buffer-overflow", false},
        {"overflow-int", "runtime error: signed integer overflow", false},
    };
    for (const SanitizerCase& c : cases) {
        SCOPED_TRACE(c.probe_mode);
        Process run = probe({c.probe_mode});
        ExitResult result;
        // A sanitizer report becomes a test failure inside wait_exit, while result tells
        // separately how the program ended: status 3 is the probe's own after a leak, SIGABRT
        // follows the other errors.
        EXPECT_NONFATAL_FAILURE(result = run.wait_exit(), c.report);
        EXPECT_EQ(result.exited, c.exited) << result;
        if (c.exited) EXPECT_EQ(result.status, 3);
        else EXPECT_EQ(result.signal, SIGABRT);
    }
#else
    GTEST_SKIP() << "needs the sanitizer build";
#endif
}

// --- terminal left as it was found --------------------------------------

struct RestoreCase {
    const char* script;
    std::vector<std::string> reported;  // each must appear; none: expect ""
};

TEST(HarnessRestore, NamesWhatWasLeftChanged) {
    // Most changes come in pairs, left in place and then undone, and the undone ones must give an
    // empty report. "3->1" is the interrupt character going from Ctrl-C to Ctrl-A.
    const RestoreCase cases[] = {
        {"stty raw -echo", {"termios changed:", "-ICANON", "-ECHO", "-ISIG", "-OPOST"}},
        {"stty -echo; stty echo", {}},
        {"stty intr ^A", {"c_cc[VINTR]: 3->1"}},
        {"printf '\\033[?1h\\033='", {"cursor keys left in application mode",
                                      "keypad left in application mode"}},
        {"printf '\\033[?1h\\033=\\033[?1l\\033>'", {}},
        {"printf '\\033[?25l'", {"cursor left hidden"}},
        {"printf '\\033[?25l\\033[?25h'", {}},
        {"printf '\\033[?1000h'", {"mouse reporting left on"}},
        {"printf '\\033[?1002h\\033[?1006h\\033[?1006l\\033[?1002l'", {}},
        {"printf '\\033[?1049h'", {"alternate screen left active"}},
        {"printf '\\033[?1049hbox\\033[?1049l'", {}},
        {"printf 'a box stays on the screen'", {}},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.script);
        Process run = shell(c.script);
        EXPECT_EQ(run.wait_exit().status, 0);
        std::string report = run.terminal_restored();
        // With no parts listed the loop below would check nothing, so the empty report needs a
        // check of its own.
        if (c.reported.empty()) {
            EXPECT_EQ(report, "");
        }
        for (const std::string& part : c.reported) EXPECT_NE(report.find(part), std::string::npos) << report;
    }
}

TEST(HarnessRestore, CursesEndedProperlyRestoresAndAbandonedDoesNot) {
    Process ended = probe({"curses"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(ended.wait_for_text("ready"));
    ended.send_text("q");
    ended.wait_exit();
    EXPECT_EQ(ended.terminal_restored(), "");

    // Both runs get the same key; only the extra argument makes this probe end without giving the
    // terminal back, so the differences below come from the missing curses shutdown.
    Process abandoned = probe({"curses", "abandon"}, Options().with_stdout_on_terminal());
    ASSERT_TRUE(abandoned.wait_for_text("ready"));
    abandoned.send_text("q");
    abandoned.wait_exit();
    std::string report = abandoned.terminal_restored();
    for (const char* part : {"-ICANON", "-ECHO", "keypad left in application mode",
                             "cursor left hidden", "mouse reporting left on"})
        EXPECT_NE(report.find(part), std::string::npos) << report;
}

// --- the real program ---------------------------------------------------

TEST(HarnessTavlet, WithoutArgumentsEndsWellAndLeavesTheTerminal) {
    Process run = start({});
    ASSERT_TRUE(run.started());
    ExitResult result = run.wait_exit();
    // The screen is added to the message because an error the program drew on the terminal would
    // not be in the captured streams.
    EXPECT_EQ(result.status, 0) << result << "\n" << run.screen_dump();
    EXPECT_EQ(run.terminal_restored(), "");
}

}  // namespace
}  // namespace tavlet::e2e
