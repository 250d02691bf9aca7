// SPDX-License-Identifier: GPL-2.0-only
// The tail box and the background tail box as a script and its user meet
// them: the end of a file, following it as it grows or shrinks, sideways
// scrolling, the exit codes, a background box behind the next box of the
// run, and a background box that outlives the run.
#include "harness.h"
#include "run_state.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

std::string numbered_lines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}



// A 10 x 40 tail box on the 24 x 80 screen: the frame from row 6, column
// 19; the text area rows 7 to 12 from column 20, 38 columns; the rule on
// row 13, the button on row 14. The cursor waits on the area's last row.
constexpr int text_top = 7;
constexpr int text_left = 20;
// The column is one to the right of text_left. Tests wait for this exact position as the sign that
// the box is drawn, so it depends on the size in tail_args and on the 24 x 80 screen; after a
// resize a test has to spell out its own position.
constexpr Position waiting_cursor{12, 21};

// The options go in front of --tailbox, and the size is fixed because the row and column constants
// above hold for a 10 x 40 box. The list is taken by value, so the insertion changes a copy and
// the caller's vector stays as it was.
std::vector<std::string> tail_args(const std::string& file, std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--tailbox", file, "10", "40"});
    return options;
}

// Reads the full width between the borders. Comparisons with short strings such as "B" or "ine 6"
// count on region_text leaving out the blanks at the end of the row.
std::string first_text_row(const Process& p) { return p.region_text(text_top, text_left, 1, 38); }

// Asks for the label EXIT besides the cursor position, so it does not suit a box started with
// another --exit-label: the wait would run out there. The AssertionResult carries the reason of a
// failed wait into ASSERT_TRUE's message.
testing::AssertionResult box_ready(Process& run) {
    return run.wait_until([](const Process& p) { return p.cursor() == waiting_cursor && p.find_text("EXIT"); },
                          "the tail box");
}

TEST(TailBox, ShowsTheEndOfTheFileInAFramedBoxOverTheExitButton) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 40));
    Process run = start(tail_args(file, {"--title", "Log"}), on_terminal());
    ASSERT_TRUE(box_ready(run));
    EXPECT_TRUE(run.wait_shows(6, 19, R"(
┌────────────────Log───────────────────┐
│line 36                               │
│line 37                               │
│line 38                               │
│line 39                               │
│line 40                               │
│                                      │
├──────────────────────────────────────┤
│               < EXIT >               │
└──────────────────────────────────────┘
)")) << run.screen_dump();
    EXPECT_EQ(run.cell(text_top, text_left).fg, color::black);
    EXPECT_EQ(run.cell(text_top, text_left).bg, color::white);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

// A file's contents and the rows expected of it. The pictures start with a newline, in the same
// form as the raw string pictures, where the first row follows the opening line break.
struct contents_case {
    const char* what;
    std::vector<std::string> options;
    std::string contents;
    std::string picture;  // the text area
};

TEST(TailBox, ShowsWhatFitsOfTheLastLines) {
    Files files;
    // 2100 characters split at 2048 leave 52 for the second row, still more than the 38 columns,
    // so both rows are expected full. A line that was merely cut at the border would fill one row.
    const std::string x_line = std::string(2100, 'x') + "\n";
    const contents_case cases[] = {
        {"empty", {}, "", "\n\n"},
        {"fewer lines than rows, from the top", {}, "one\ntwo\n", "\none\ntwo\n"},
        // The line being written is the last one shown.
        {"no final newline", {}, numbered_lines(1, 9) + "partial", "\nline 5\nline 6\nline 7\nline 8\nline 9\npartial\n"},
        {"as many lines as rows and a partial one", {}, numbered_lines(1, 5) + "partial",
         "\nline 1\nline 2\nline 3\nline 4\nline 5\npartial\n"},
        {"tabs as they are", {}, "a\tb\n", "\na       b\n"},
        {"tab correct", {"--tab-correct", "--tab-len", "4"}, "a\tb\n", "\na   b\n"},
        // The first 2048 characters, then the rest as a line of its own.
        {"a line over 2048 characters", {}, x_line, "\n" + std::string(38, 'x') + "\n" + std::string(38, 'x') + "\n"},
        {"colour escapes", {"--color-mode", "2"}, "\\Z1red\\Zn plain\n", "\n red plain\n"},
    };
    for (const auto& c : cases) {
        // The same name is written again for each case. The run before it has to be over by then,
        // because a tail box that was still open would follow the new contents.
        const std::string file = files.write("contents", c.contents);
        Process run = start(tail_args(file, c.options), on_terminal());
        ASSERT_TRUE(box_ready(run)) << c.what;
        EXPECT_TRUE(run.wait_shows(text_top, text_left, c.picture)) << c.what << "\n" << run.screen_dump();
        run.send_key(key::enter);
        EXPECT_EQ(finish(run).status, 0) << c.what;
    }
}

TEST(TailBox, FollowsTheFileAsItGrowsAndShrinks) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 10));
    Process run = start(tail_args(file), on_terminal());
    ASSERT_TRUE(box_ready(run));
    ASSERT_TRUE(run.wait_shows(text_top, text_left, "line 6\nline 7\nline 8\nline 9\nline 10\n"));

    Files::append(file, "line 11\n");
    EXPECT_TRUE(run.wait_shows(text_top, text_left, "line 7\nline 8\nline 9\nline 10\nline 11\n"))
        << run.screen_dump();
    Files::append(file, "half");
    EXPECT_TRUE(run.wait_shows(text_top, text_left, "line 7\nline 8\nline 9\nline 10\nline 11\nhalf\n"))
        << run.screen_dump();
    // A shorter file redraws too.
    files.write("log", "fresh start\n");
    // The picture names six rows, five of them blank, so that lines left over from the longer file
    // would be noticed.
    EXPECT_TRUE(run.wait_shows(text_top, text_left, "fresh start\n\n\n\n\n\n")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

struct scroll_case {
    const char* what;
    std::vector<Key> keys;
    std::string first_row;
};

TEST(TailBox, ScrollsSidewaysAndBackToTheStart) {
    Files files;
    // The first line has 44 characters for 38 columns. It can move up to six columns to the left
    // and still fill the row, which lets the cases compare a full row.
    const std::string file = files.write("wide", "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH\nsecond\n");
    // Column 2 is reached by two Rights or by three l and one h, and the row then runs from "2" to
    // "D". In "left at the start" Left stays at column 0 and the l after it gives column 1;
    // without that l the expected row would be the one already on the screen before a key was
    // read.
    const scroll_case cases[] = {
        {"right", {key::right, key::right}, "23456789abcdefghijklmnopqrstuvwxyzABCD"},
        {"l and h", {key::text("lll"), key::text("h")}, "23456789abcdefghijklmnopqrstuvwxyzABCD"},
        {"L", {key::text("L")}, "123456789abcdefghijklmnopqrstuvwxyzABC"},
        {"left at the start", {key::left, key::text("l")}, "123456789abcdefghijklmnopqrstuvwxyzABC"},
        {"0 goes back", {key::right, key::right, key::text("0"), key::text("l")},
         "123456789abcdefghijklmnopqrstuvwxyzABC"},
    };
    for (const auto& c : cases) {
        Process run = start(tail_args(file), on_terminal());
        ASSERT_TRUE(box_ready(run)) << c.what;
        for (const Key& k : c.keys) run.send_key(k);
        EXPECT_TRUE(run.wait_until([&](const Process& p) { return first_text_row(p) == c.first_row; },
                                   "the first row scrolled"))
            << c.what;
        EXPECT_EQ(run.bell_count(), 0) << c.what;
        run.send_key(key::enter);
        EXPECT_EQ(finish(run).status, 0) << c.what;
    }
}

TEST(TailBox, StopsScrollingRightAfter2048Columns) {
    Files files;
    // The 2047 dots put A at column 2047 and B at column 2048, counted from 0, so the last two
    // steps before the limit can be told apart by one letter.
    const std::string file = files.write("wide", std::string(2047, '.') + "AB\n");
    Process run = start(tail_args(file), on_terminal());
    ASSERT_TRUE(box_ready(run));
    std::string keys;
    // 2060 presses are twelve more than it takes to reach column 2048. The extra ones have to be
    // silent as well as without effect, since the wait below wants a bell count of exactly one,
    // the beep for x.
    for (int i = 0; i < 2060; ++i) keys += 'l';
    // At 2047 the row starts with A, at 2048 (the limit) with B, and there
    // it stays. The x after the keys beeps once they have all been read.
    run.send_text(keys + "x");
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.bell_count() == 1; }, "the beep"));
    EXPECT_EQ(first_text_row(run), "B");
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

TEST(TailBox, AResizeLaysTheBoxOutAgainAndItGoesOnFollowing) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 10));
    Process run = start(tail_args(file), on_terminal());
    ASSERT_TRUE(box_ready(run));
    // One column to the right before the resize, so that the pictures after it can tell whether
    // the sideways position was kept: the rows have to start with "ine", not "line".
    run.send_key(key::right);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return first_text_row(p) == "ine 6"; }, "one column right"));
    // Centred on the larger screen: the frame from row 9, column 29.
    run.resize({30, 100});
    // The frame moves from row 6, column 19 by three rows and ten columns, and the cursor with it,
    // from 12, 21 to 15, 31. The text area starts at row 10, column 30 for the same reason.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == Position{15, 31}; }, "the box moved"));
    EXPECT_TRUE(run.wait_shows(10, 30, "ine 6\nine 7\nine 8\nine 9\nine 10\n")) << run.screen_dump();
    Files::append(file, "line 11\n");
    EXPECT_TRUE(run.wait_shows(10, 30, "ine 7\nine 8\nine 9\nine 10\nine 11\n")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

struct exit_case {
    const char* what;
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
};

// A fresh run for each case, because a key that is accepted ends the box. The Help button case
// shows that Enter still answers with EXIT while a second button is there.
TEST(TailBox, EndsWithOkOnEnterOrTheButtonsHotKeyAndWithEscOnEsc) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 3));
    const exit_case cases[] = {
        {"Enter", {}, {key::enter}, 0},
        {"the EXIT hot key", {}, {key::text("e")}, 0},
        {"Esc", {}, {key::escape}, 255},
        {"Enter with a Help button", {"--help-button"}, {key::enter}, 0},
        {"a renamed button's hot key", {"--exit-label", "Quit"}, {key::text("q")}, 0},
        // Tab hands the keys to the box's own record in the key reader.
        {"Tab, then Enter", {}, {key::tab, key::enter}, 0},
        {"Tab, then Esc", {}, {key::tab, key::escape}, 255},
    };
    for (const auto& c : cases) {
        Process run = start(tail_args(file, c.options), on_terminal());
        // Waits for the cursor alone instead of calling box_ready, because the box with
        // --exit-label Quit has no EXIT to find.
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.cursor() == waiting_cursor; }, "the box"))
            << c.what;
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.stderr_text, "") << c.what;
    }
}

TEST(TailBox, OtherKeysBeepAndTheBoxGoesOn) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 3));
    Process run = start(tail_args(file), on_terminal());
    ASSERT_TRUE(box_ready(run));
    run.send_key(key::text("x"));
    run.send_key(key::text("\x04"));  // ^D: LEAVE, not a tail box action
    // The count of two tells that both keys have been read. Checking running() before that could
    // pass merely because the box had not yet come to them.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.bell_count() == 2; }, "two beeps"));
    EXPECT_TRUE(run.running());
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// Started with --help-button in both rounds, so the two buttons share the row and the click has to
// be matched to the right one: 0 for EXIT and 2 for Help.
TEST(TailBox, AClickOnAButtonAnswersWithThatButton) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 3));
    for (auto [label, status] : {std::pair{"EXIT", 0}, std::pair{"Help", 2}}) {
        Process run = start(tail_args(file, {"--help-button"}), on_terminal());
        ASSERT_TRUE(box_ready(run));
        ASSERT_TRUE(run.wait_for_text(std::string("< ") + label + " >"));
        // The place is looked up on the screen because the second button shifts the first. Two
        // columns past the "<" is the first letter of the label.
        std::optional<Position> at = run.find_text(std::string("< ") + label + " >");
        ASSERT_TRUE(at.has_value());
        ASSERT_TRUE(run.click(at->row, at->col + 2));
        EXPECT_EQ(finish(run).status, status) << label;
    }
}

// The file is opened at the start, so the run ends without a key and there is no box to wait for.
// The message is searched for inside standard error, which may hold other text around it.
TEST(TailBox, UnreadableFileIsFatal) {
    Process run = start(tail_args("/nonexistent/file"), on_terminal());
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_NE(result.stderr_text.find("Can't open input file in tavlet_tailbox()."), std::string::npos)
        << result.stderr_text;
}

// The background box at the top of the screen, a message box under it.
std::vector<std::string> behind_message_box(const std::string& file, std::vector<std::string> options = {}) {
    // The background box takes rows 1 to 8 and the message box rows 14 to 19, so the two do not
    // overlap. --and-widget joins them into one run, and the options come before both.
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--begin", "1", "2", "--title", "Log", "--tailboxbg", file, "8", "40", "--and-widget",
                             "--begin", "14", "2", "--msgbox", "Working", "6", "20"});
    return args;
}

// The background box's text area: rows 2 to 7 from column 3.
constexpr int bg_text_top = 2;
// This box has no button and no rule, so its height of 8 less the two borders leaves six text
// rows, as many as the 10-row box in front has.
constexpr int bg_text_left = 3;

TEST(TailBoxBackground, KeepsFollowingTheFileWhileTheNextBoxRuns) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 10));
    Process run = start(behind_message_box(file), on_terminal());
    ASSERT_TRUE(run.wait_for_text("Working"));
    EXPECT_TRUE(run.wait_shows(1, 2, R"(
┌────────────────Log───────────────────┐
│line 6                                │
│line 7                                │
│line 8                                │
│line 9                                │
│line 10                               │
│                                      │
└──────────────────────────────────────┘
)")) << run.screen_dump();

    Files::append(file, "line 11\nline 12\n");
    EXPECT_TRUE(run.wait_shows(bg_text_top, bg_text_left, "line 8\nline 9\nline 10\nline 11\nline 12\n"))
        << run.screen_dump();
    // The message box stays whole over the redrawn tail.
    EXPECT_TRUE(run.wait_for_text("OK"));
    // No Tab has been sent, so Enter goes to the message box and its OK is the status of the run,
    // although the background box was still open.
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(TailBoxBackground, TabGivesItTheKeysAndEscEndsItButNotTheRun) {
    Files files;
    const std::string file = files.write("log", "0123456789\n");
    Process run = start(behind_message_box(file), on_terminal());
    ASSERT_TRUE(run.wait_for_text("OK"));
    ASSERT_TRUE(run.wait_for_text_at(bg_text_top, "0123456789"));
    run.send_key(key::tab);
    run.send_key(key::right);
    EXPECT_TRUE(run.wait_until(
        [](const Process& p) { return p.region_text(bg_text_top, bg_text_left, 1, 38) == "123456789"; },
        "the tail box scrolled"));
    // Esc ends the background box; the message box then has the keys again.
    run.send_key(key::escape);
    // The text searched for is also part of "0123456789", so the wait ends when the tail is gone
    // and not when it has merely scrolled back to the start.
    EXPECT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("123456789"); }, "the tail box gone"))
        << run.screen_dump();
    // Esc in the box that has the keys would end the run with 255 if it were taken for the whole
    // run; here the message box still has to get its Enter.
    EXPECT_TRUE(run.running());
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

TEST(TailBoxBackground, ATailBoxAfterItFollowsItsFileToo) {
    Files files;
    const std::string behind = files.write("behind", numbered_lines(1, 3));
    const std::string front = files.write("front", "first\n");
    Process run = start({"--begin", "1", "2", "--tailboxbg", behind, "8", "40", "--and-widget", "--begin", "12", "2",
                         "--tailbox", front, "10", "40"},
                        on_terminal());
    ASSERT_TRUE(run.wait_for_text("EXIT"));
    ASSERT_TRUE(run.wait_for_text_at(13, "first"));
    Files::append(front, "second\n");
    EXPECT_TRUE(run.wait_for_text_at(14, "second")) << run.screen_dump();
    Files::append(behind, "line 4\n");
    EXPECT_TRUE(run.wait_for_text_at(bg_text_top + 3, "line 4")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// A background box with --no-kill outlives the run: tavlet returns at once,
// the worker's process id comes on standard error, and the box goes on
// following the file. The terminal stops reporting the mouse as tavlet
// returns, as at the end of any run, and the worker's redrawing leaves it
// off: nothing reads the clicks any more. A shell runs tavlet so that the
// terminal's session outlives it, as in a script.
TEST(TailBoxBackground, WithNoKillOutlivesTheRun) {
    Files files;
    const std::string file = files.write("log", numbered_lines(1, 3));
    std::string command = "\"$@\"; echo \"returned $?\" >&3; read line";
    std::vector<std::string> args = {"-c", command, "sh"};
    for (const std::string& word : launcher_words()) args.push_back(word);
    args.push_back(tavlet_binary());
    for (const char* word : {"--no-kill", "--begin", "1", "2", "--tailboxbg"}) args.push_back(word);
    for (const std::string& word : {file, std::string("8"), std::string("40")}) args.push_back(word);
    Process run = start_program("/bin/sh", args, on_terminal().with_captured_fd(3));

    // Whatever happens below, the worker does not outlive the test.
    struct Worker {
        pid_t pid = 0;
        ~Worker() {
            if (pid > 0) kill(pid, SIGTERM);
        }
    } worker;
    ASSERT_TRUE(run.wait_for_fd_text(3, "returned 0\n"));
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.stderr_text().find('\n') != std::string::npos; },
                               "the worker's process id"));
    worker.pid = static_cast<pid_t>(std::atoi(run.stderr_text().c_str()));
    ASSERT_GT(worker.pid, 1) << run.stderr_text();
    EXPECT_EQ(run.stderr_text(), std::to_string(worker.pid) + "\n");
    ASSERT_TRUE(run.wait_for_text_at(bg_text_top + 2, "line 3"));
    EXPECT_TRUE(run.wait_until([](const Process& p) { return !p.mouse_reporting(); }, "mouse reporting off"));

    Files::append(file, "line 4\n");
    EXPECT_TRUE(run.wait_for_text_at(bg_text_top + 3, "line 4")) << run.screen_dump();
    EXPECT_FALSE(run.mouse_reporting());
    EXPECT_EQ(kill(worker.pid, SIGTERM), 0);
    worker.pid = 0;
    run.send_text("\n");
    EXPECT_EQ(run.wait_exit().status, 0);
}

// A fatal error (here a usage error of the next box) while a background
// box is up ends the run with the terminal restored, as without it.
TEST(TailBoxBackground, AFatalErrorRestoresTheTerminal) {
    Files files;
    const std::string file = files.write("small", numbered_lines(1, 3));
    const std::vector<std::vector<std::string>> runs = {
        {"--tailboxbg", file, "8", "40", "--and-widget", "--msgbox", "hi", "0"},
        {"--msgbox", "hi", "0"},
    };
    for (const auto& args : runs) {
        Process run = start(args, on_terminal());
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << joined(args) << result;
        EXPECT_EQ(result.stderr_text,
                  "\nExpected at least 3 tokens for --msgbox, have 2.\nUse --help to list options.\n\n\n")
            << joined(args);
    }
}

// A process's arguments, NUL after each; empty once it has gone (reading
// fails then, which a stream would take for an exception).
std::string arguments_of(const char* pid) {
    std::string args;
    const int fd = open(("/proc/" + std::string(pid) + "/cmdline").c_str(), O_RDONLY);
    if (fd < 0) return args;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) args.append(buffer, static_cast<size_t>(got));
    close(fd);
    return args;
}

// The processes whose arguments include the word, by process id.
std::vector<pid_t> processes_naming(const std::string& word) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return found;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        const std::string args = arguments_of(entry->d_name);
        size_t start = 0;
        for (size_t end; (end = args.find('\0', start)) != std::string::npos; start = end + 1) {
            if (args.compare(start, end - start, word) == 0) {
                found.push_back(pid);
                break;
            }
        }
    }
    closedir(proc);
    return found;
}

// A file that fails to read (a directory) under --no-kill: the fatal error
// hands the box to the worker, where it fails again. That ends the worker
// instead of detaching once more: no more than the caller, the middle
// process and the worker at any time, and the error reported once.
TEST(TailBoxBackground, AFatalErrorInTheWorkerEndsItInsteadOfForkingAgain) {
    Files files;
    const std::string& directory = files.dir();
    Process run = start({"--no-kill", "--tailboxbg", directory, "0", "0"}, on_terminal());
    // Whatever happens, none of them outlives the test: a run that forks
    // without end is stopped, one generation after the other.
    struct Reaper {
        std::string word;
        ~Reaper() {
            for (int round = 0; round < 1000; ++round) {
                const std::vector<pid_t> left = processes_naming(word);
                if (left.empty()) return;
                for (pid_t pid : left) kill(pid, SIGKILL);
                usleep(1000);
            }
        }
    } reaper{directory};
    size_t most = 0;
    EXPECT_TRUE(run.wait_until(
        [&](const Process& p) {
            most = std::max(most, processes_naming(directory).size());
            return most > 3 || (!p.running() && processes_naming(directory).empty());
        },
        "every process of the run ended"));
    EXPECT_LE(most, 3u);
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 255) << result;
    const std::string message = "\nError reading file in last_lines().\n";
    EXPECT_EQ(result.stderr_text.find(message), 0u) << result.stderr_text;
    EXPECT_EQ(result.stderr_text.find(message, 1), std::string::npos) << result.stderr_text;
    EXPECT_EQ(run.terminal_restored(), "") << run.screen_dump();
}

}  // namespace
}  // namespace tavlet::e2e
