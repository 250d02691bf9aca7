// SPDX-License-Identifier: GPL-2.0-only
// How a run ends when it cannot end with an answer, as a script must be able
// to tell: ended by a signal (128 + its number, the terminal restored, no
// answer), no terminal to draw on, a closed standard input, and an answer
// that cannot be written (the error status, never OK).
#include "harness.h"
#include "run_state.h"

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

// tavlet run by `sh -c script`, where "$@" in the script is tavlet with the
// arguments (so the script can add redirections or a pipe around it).
Process start_in_shell(const std::string& script, const std::vector<std::string>& args,
                       Options options = on_terminal()) {
    std::vector<std::string> words = {"-c", script, "sh"};
    for (const std::string& word : launcher_words()) words.push_back(word);
    words.push_back(tavlet_binary());
    words.insert(words.end(), args.begin(), args.end());
    return start_program("/bin/sh", words, options);
}

const std::vector<std::string> input_box = {"--inputbox", "Name", "0", "0", "typed"};

testing::AssertionResult input_box_ready(Process& run) {
    return run.wait_until([](const Process& p) { return p.find_text("typed") && p.find_text("Cancel"); },
                          "the input box");
}

TEST(Signals, EndTheRunByTheSameSignalWithTheTerminalRestoredAndNoAnswer) {
    const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};
    for (int sig : signals) {
        Process run = start(input_box, on_terminal());
        ASSERT_TRUE(input_box_ready(run)) << "signal " << sig;
        run.send_signal(sig);
        ExitResult result = run.wait_exit();
        EXPECT_FALSE(result.exited) << "signal " << sig << ": " << result;
        EXPECT_EQ(result.signal, sig) << result;
        EXPECT_EQ(run.terminal_restored(), "") << "signal " << sig;
        // qemu-arm reports a signal that dumps core itself.
        const bool emulator_note = under_emulation() && result.stderr_text.starts_with("qemu: uncaught target signal");
        if (!emulator_note) {
            EXPECT_EQ(result.stderr_text, "") << "signal " << sig;
        }
    }
}

// A signal the caller ignores (nohup, a background job) stays ignored.
TEST(Signals, ThoseTheCallerIgnoresStayIgnored) {
    // Under qemu-arm a loaded machine now and then delivers the ignored
    // signal to the program anyway (the emulator's own handlers stand
    // between): the native run checks this.
    if (under_emulation()) GTEST_SKIP() << "the emulator's signal handling stands in between";
    Process run = start_in_shell("trap '' HUP TERM; exec \"$@\"", input_box);
    ASSERT_TRUE(input_box_ready(run));
    run.send_signal(SIGHUP);
    run.send_signal(SIGTERM);
    run.send_key(key::text("!"));
    ASSERT_TRUE(run.wait_for_text("typed!"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.stderr_text, "typed!");
}

// Ctrl-C as the terminal sends it: the answer of the box before is all
// there is, and a script's trap runs and sees 130.
TEST(Signals, CtrlCReachesTheScriptsTrapWithStatus130) {
    std::vector<std::string> args = {"--stdout", "--inputbox", "First", "0", "0", "one", "--and-widget"};
    args.insert(args.end(), input_box.begin(), input_box.end());
    Process run = start_in_shell("trap 'echo trapped >&3' INT; \"$@\"; echo \"status $?\" >&3", args,
                                 Options().with_captured_fd(3));
    ASSERT_TRUE(run.wait_for_text("one"));
    run.send_key(key::enter);
    ASSERT_TRUE(input_box_ready(run));
    run.send_key(key::ctrl('c'));
    ASSERT_TRUE(run.wait_for_fd_text(3, "status"));
    ExitResult result = finish(run);
    EXPECT_EQ(run.fd_text(3), "trapped\nstatus 130\n");
    EXPECT_EQ(result.stdout_text, "one");
    EXPECT_EQ(result.stderr_text, "");
}

// A reader that has gone: the write of the answer ends the run by SIGPIPE,
// the terminal restored first. Also for a large answer into `head -n1`.
TEST(Signals, AClosedPipeEndsTheRunBySigpipeWithTheTerminalRestored) {
    Process run = start_in_shell("{ \"$@\"; echo \"status $?\" >&3; } | true", {"--stdout", "--inputbox", "Name", "0",
                                                                               "0", "typed"},
                                 on_terminal().with_captured_fd(3));
    ASSERT_TRUE(input_box_ready(run));
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_for_fd_text(3, "status"));
    finish(run);
    EXPECT_EQ(run.fd_text(3), "status 141\n");

    Files files;
    std::string text;
    while (text.size() < 1500000) text += std::string(99, 'x') + "\n";
    const std::string file = files.write("large", text);
    Process edit = start_in_shell("{ \"$@\"; echo \"status $?\" >&3; } | head -n1 >/dev/null",
                                  {"--stdout", "--editbox", file, "10", "40"}, on_terminal().with_captured_fd(3));
    ASSERT_TRUE(edit.wait_for_text("xxxxxxxx"));
    edit.send_keys({key::tab, key::enter});
    ASSERT_TRUE(edit.wait_for_fd_text(3, "status", default_timeout() * 3));
    finish(edit);
    EXPECT_EQ(edit.fd_text(3), "status 141\n");
}

// Run from cron or a service: no controlling terminal, the standard streams
// redirected. Nothing is drawn; the message says why.
TEST(NoTerminal, EndsWithAMessageAndTheErrorStatus) {
    const std::string message =
        "\nno terminal found: standard input, output and error are not terminals and /dev/tty cannot be opened\n";
    const std::vector<std::vector<std::string>> runs = {
        {"--msgbox", "hi", "0", "0"}, {"--stdout", "--yesno", "Sure?", "0", "0"}, {"--print-maxsize"}, {"--clear"}};
    for (const auto& args : runs) {
        for (const char* error_status : {"", "9"}) {
            std::vector<std::string> words = {"-w"};
            for (const std::string& word : launcher_words()) words.push_back(word);
            words.push_back(tavlet_binary());
            words.insert(words.end(), args.begin(), args.end());
            Options options = Options().with_stdin_pipe();
            if (*error_status != '\0') options.with_env("TAVLET_ERROR", error_status);
            // setsid: a new session, which has no controlling terminal.
            Process run = start_program("setsid", words, options);
            run.close_stdin();
            ExitResult result = run.wait_exit();
            EXPECT_EQ(result.status, *error_status != '\0' ? 9 : 255) << joined(args) << result;
            EXPECT_EQ(result.stderr_text, message) << joined(args);
            EXPECT_EQ(result.stdout_text, "") << joined(args);
        }
    }
}

// The terminal opened for the keys must not take descriptor 0 and lose it.
TEST(ClosedStandardInput, TheBoxStillReadsKeysFromTheTerminal) {
    Process run = start_in_shell("exec \"$@\" 0<&-", input_box, on_terminal());
    ASSERT_TRUE(input_box_ready(run));
    run.send_keys({key::text("!"), key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.stderr_text, "typed!");
}

// An answer that does not arrive ends with the error status once the
// terminal is restored, with the reason when standard error can take it.
TEST(Answer, ThatCannotBeWrittenIsAnErrorNeverOk) {
    const std::string no_space = "\ncannot write the output: No space left on device\n";
    struct write_case {
        std::string redirections;
        std::vector<std::string> options;
        std::string message;  // on standard error
    };
    const write_case cases[] = {
        {"2>/dev/full", {}, ""},
        {"2>&-", {}, ""},
        {">/dev/full", {"--stdout"}, no_space},
        {">&-", {"--stdout"}, "\ncannot write the output: Bad file descriptor\n"},
        {"3>/dev/full", {"--output-fd", "3"}, no_space},
    };
    for (const write_case& c : cases) {
        for (const char* error_status : {"", "9"}) {
            std::vector<std::string> args = c.options;
            args.insert(args.end(), input_box.begin(), input_box.end());
            Options options = on_terminal();
            if (*error_status != '\0') options.with_env("TAVLET_ERROR", error_status);
            Process run = start_in_shell("exec \"$@\" " + c.redirections, args, options);
            ASSERT_TRUE(input_box_ready(run)) << c.redirections;
            run.send_key(key::enter);
            ExitResult result = finish(run);
            EXPECT_EQ(result.status, *error_status != '\0' ? 9 : 255) << c.redirections << " " << result;
            EXPECT_EQ(result.stderr_text, c.message) << c.redirections;
        }
    }
    // A box without an answer writes nothing, so nothing fails.
    Process quiet = start_in_shell("exec \"$@\" 2>/dev/full", {"--msgbox", "hi", "0", "0"});
    ASSERT_TRUE(quiet.wait_for_text("OK"));
    quiet.send_key(key::enter);
    EXPECT_EQ(finish(quiet).status, 0);
}

TEST(Answer, VersionHelpAndTheConfigurationFileReportAFailedWrite) {
    struct write_case {
        std::string redirections;
        std::vector<std::string> args;
        std::string message;
    };
    const write_case cases[] = {
        {">/dev/full", {"--version"}, "\ncannot write the output: No space left on device\n"},
        {">/dev/full", {"--help"}, "\ncannot write the output: No space left on device\n"},
        {">/dev/full", {"--stdout", "--print-version"}, "\ncannot write the output: No space left on device\n"},
        {"", {"--create-rc", "/dev/full"}, "\nError writing file in tvl_create_rc().\n"},
    };
    for (const write_case& c : cases) {
        Process run = start_in_shell("exec \"$@\" " + c.redirections, c.args, Options());
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 255) << joined(c.args) << result;
        EXPECT_EQ(result.stderr_text, c.message) << joined(c.args);
    }
    Process fine = start({"--version"});
    ExitResult result = fine.wait_exit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stdout_text.rfind("Version: ", 0), 0u) << result;
}

}  // namespace
}  // namespace tavlet::e2e
