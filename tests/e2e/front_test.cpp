// SPDX-License-Identifier: GPL-2.0-only
// The command line as a script meets it: help, version, usage errors,
// --file, --args, --, TAVLETOPTS, what --clear leaves and the trace file.
#include "harness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace tavlet::e2e {
namespace {

// Drives the program from outside as a started process and judges it by exit status, stdout and
// stderr text, the terminal's screen and the trace file. run_to_end serves runs that need no key:
// it waits for the exit, checks that the terminal was restored and hands back the result. It uses
// EXPECT because a fatal ASSERT cannot return from a function with a value. Tests that press a key
// start the process themselves, wait until the box is drawn, send the key, and wait for the exit
// before reading the screen or the trace.
ExitResult run_to_end(std::vector<std::string> args, Options options = {}) {
    Process run = start(std::move(args), std::move(options));
    ExitResult result = run.wait_exit();
    EXPECT_EQ(run.terminal_restored(), "") << run.screen_dump();
    return result;
}

// A lone word that is no complete command gets the help text and status 0. The same unknown word
// inside a longer command line is a usage error with status 255, as UsageErrors checks.
TEST(Help, WithoutArgumentsOrWithOneUnknownWord) {
    // The first element spells out its type because the list's element type is deduced from it;
    // the bare braces after it then convert to the same vector.
    for (std::vector<std::string> args : {std::vector<std::string>{}, {"--bogus"}, {"--msgbox"}, {"plain"}}) {
        ExitResult result = run_to_end(args);
        EXPECT_EQ(result.status, 0) << result;
        const std::string& out = result.stdout_text;
        EXPECT_NE(out.find("* Display tavlet boxes from shell scripts *\n"), std::string::npos) << out;
        // Pins the order, the two-blank indent and the wrapping. The first option line is 71
        // characters long, and adding " [--beep-after]" would make it 86, so that option opens the
        // next line.
        EXPECT_NE(out.find("Common options:\n"
                           "  [--ascii-lines] [--aspect <ratio>] [--backtitle <backtitle>] [--beep]\n"
                           "  [--beep-after] [--begin <y> <x>] [--cancel-label <str>] [--clear]\n"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("\nBox options:\n  --buildlist    <text> <height> <width> <list-height>"), std::string::npos);
        // These two words must stay out of the help text.
        EXPECT_EQ(out.find("--guage"), std::string::npos);
        EXPECT_EQ(out.find("--allow-close"), std::string::npos);
        // ends_with also demands that nothing is printed after the sizing notes.
        EXPECT_TRUE(out.ends_with("\nAuto-size with height and width = 0. Maximize with height and width = -1.\n"
                                  "Global-auto-size if also menu_height/list_height = 0.\n"));
        EXPECT_EQ(result.stderr_text, "");
    }
}

// Reads the help line by line and measures just the part between the two headings. The headings
// must match as whole lines, so a change to their wording has to be made here as well as in the
// test above.
TEST(Help, CommonLinesStayWithin75ColumnsPlusTheIndent) {
    ExitResult result = run_to_end({"--help"});
    std::istringstream lines(result.stdout_text);
    std::string line;
    bool in_common = false;
    while (std::getline(lines, line)) {
        if (line == "Common options:") {
            in_common = true;
        } else if (line == "Box options:") {
            // Box option lines are not measured, so they may be longer.
            in_common = false;
        } else if (in_common) {
            // The limit of 80 counts bytes and includes the indent; getline has already removed
            // the newline.
            EXPECT_LE(line.size(), 80u) << line;
        }
    }
}

// --version answers on stdout, while --print-version answers on the output stream, which is stderr
// until --stdout redirects it.
TEST(Version, PrintedOnStdoutOrTheOutputStream) {
    ExitResult version = run_to_end({"--title", "x", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.stdout_text.starts_with("Version: ")) << version;
    ExitResult print = run_to_end({"--print-version"});
    EXPECT_TRUE(print.stderr_text.starts_with("Version: ")) << print;
    EXPECT_EQ(print.stdout_text, "");
    ExitResult to_stdout = run_to_end({"--stdout", "--print-version"});
    EXPECT_TRUE(to_stdout.stdout_text.starts_with("Version: ")) << to_stdout;
    // Printed once, although the first box's options are read twice.
    ExitResult once = run_to_end({"--print-version", "--title", "t"});
    EXPECT_EQ(once.status, 0);
    // The first and the last occurrence having the same offset rules out a second one.
    EXPECT_EQ(once.stderr_text.find("Version: "), once.stderr_text.rfind("Version: ")) << once;
}

TEST(SingleWord, IgnoreAndCreateRcArgumentCheck) {
    EXPECT_EQ(run_to_end({"--ignore"}).status, 0);
    // --create-rc takes exactly one filename, so the second word is what makes this fail.
    ExitResult rc = run_to_end({"--create-rc", "a", "b"});
    EXPECT_EQ(rc.status, 255);
    EXPECT_EQ(rc.stderr_text, "\nExpected a filename for --create-rc.\nUse --help to list options.\n\n\n");
}

// One malformed command line with the message it must produce. The message is stored without its
// surrounding newlines, and env has a default so that rows needing no environment can leave it
// out.
struct UsageCase {
    std::vector<std::string> args;
    std::string message;  // the whole first line after the blank one
    std::vector<std::pair<std::string, std::string>> env = {};
};

// Every malformed command line ends with its message on stderr, exit 255
// and the terminal as it was.
TEST(UsageErrors, MessagesAndStatus) {
    // Token counts start after the box name: "--msgbox hi 0" has 2, and in "hi a 0" token 2 is
    // "a". List rows are checked in groups after the four leading values: a checklist takes 3
    // words per row, so "a b c d" is 1 too many and "a b" is only 2. A menu with --item-help also
    // takes 3, and --no-items lowers that to 2. An unknown option is quoted up to 20 characters,
    // which is where "--Bogus-Word-Longer-" ends.
    const UsageCase cases[] = {
        {{"--timeout", "10s", "--msgbox", "x", "0", "0"}, "Expected a numeric-parameter for --timeout."},
        {{"--title", "x", "--title"}, "Expected a string-parameter for --title."},
        {{"--begin", "1", "--msgbox", "x", "0", "0"}, "Expected a numeric-parameter for --begin."},
        {{"--default-button", "maybe", "--yesno", "q", "0", "0"}, "Button name \"maybe\" unknown."},
        {{"--input-fd", "x", "--msgbox", "a", "0", "0"}, "Expected a numeric-parameter for --input-fd."},
        {{"--input-fd", "-1", "--msgbox", "a", "0", "0"}, "Cannot open input-fd"},
        {{"--output-fd", "97", "--msgbox", "a", "0", "0"}, "Cannot open output-fd"},
        {{"--file"}, "No value given for --file"},
        {{"--title", "t", "--file", "/nonexistent/words"}, "Cannot open --file /nonexistent/words"},
        {{"--file", "&x"}, "Cannot open --file &x"},
        {{"--file", "&3x"}, "Cannot open --file &3x"},
        {{"--msgbox", "hi", "0"}, "Expected at least 3 tokens for --msgbox, have 2."},
        {{"--msgbox", "hi", "0", "0", "extra"}, "Expected no more than 3 tokens for --msgbox, have 4."},
        {{"--msgbox", "hi", "a", "0"}, "Expected a number for token 2 of --msgbox."},
        {{"--title", "x", "--bogus", "0"}, "Unknown option --bogus."},
        {{"--title", "x", "--and-widget", "y"}, "Unexpected option --and-widget."},
        {{"--title", "x", "--Bogus-Word-Longer-Than-Twenty", "0"}, "Unknown option --Bogus-Word-Longer-."},
        {{"--separate-output", "--msgbox", "hi", "0", "0"}, "Unexpected widget with --separate-output --msgbox."},
        {{"--checklist", "t", "0", "0", "0", "a", "b", "c", "d"}, "Expected 3 arguments, found extra 1."},
        {{"--checklist", "t", "0", "0", "0", "a", "b"}, "Expected 3 arguments, found only 2."},
        {{"--item-help", "--menu", "t", "0", "0", "0", "a", "b"}, "Expected 3 arguments, found only 2."},
        {{"--no-items", "--item-help", "--menu", "t", "0", "0", "0", "a", "b", "c"}, "Expected 2 arguments, found extra 1."},
        {{"--title", "t"}, "Invalid option \"--no_shadow\"", {{"TAVLETOPTS", "--no_shadow"}}},
        {{"--title", "t"}, "Invalid option \"--bAd\"", {{"TAVLETOPTS", "--title x --bAd"}}},
    };
    for (const auto& c : cases) {
        // Fresh options for each row keep one row's TAVLETOPTS from reaching the next.
        Options options;
        for (const auto& [name, value] : c.env) options.with_env(name, value);
        ExitResult result = run_to_end(c.args, options);
        // Labels a failure with the first and last word, such as "--msgbox ... 0". The empty check
        // guards args[0] and back(), which need at least one element.
        std::string where = c.args.empty() ? "" : c.args[0] + " ... " + c.args.back();
        EXPECT_EQ(result.status, 255) << where << "\n" << result;
        // Only the beginning is compared because what follows differs: some messages are followed
        // by the --help hint, others are not. The newline on each side still pins the message as
        // one whole line.
        EXPECT_TRUE(result.stderr_text.starts_with("\n" + c.message + "\n")) << where << "\n" << result;
    }
}

TEST(UsageErrors, UsageSuffixAndErrorOverride) {
    // TAVLET_ERROR replaces the status 255 of a usage error; the message and the hint stay the
    // same.
    ExitResult result = run_to_end({"--msgbox", "hi", "0"}, Options().with_env("TAVLET_ERROR", "42"));
    EXPECT_EQ(result.status, 42);
    EXPECT_EQ(result.stderr_text, "\nExpected at least 3 tokens for --msgbox, have 2.\nUse --help to list options.\n\n\n");
}

// A command line without any box is accepted when it holds common options alone. After
// --and-widget the same lack of a box is an error, as the last trace test shows.
TEST(CommandLine, OnlyCommonOptionsEndTheRunWithZero) {
    ExitResult result = run_to_end({"--title", "x", "--no-shadow"});
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.stderr_text, "");
}

TEST(CommandLine, ArgsShowsTheWordsAndDoubleDashProtectsTheNext) {
    ExitResult result = run_to_end({"--args", "--title", "--", "--print-version"});
    EXPECT_EQ(result.status, 0) << result;
    // The check stops at "arg0:" because the program's own path follows there.
    EXPECT_TRUE(result.stderr_text.starts_with("Showing arguments at arg1\n arg0:")) << result;
    // The listing shows the words as given, so the double dash still has its own entry although it
    // only protects the word after it.
    EXPECT_NE(result.stderr_text.find(" arg1:--args\n arg2:--title\n arg3:--\n arg4:--print-version\n"), std::string::npos);
    // "--print-version" became the title: nothing printed its version.
    EXPECT_EQ(result.stderr_text.find("Version:"), std::string::npos) << result;
}

TEST(FileOption, WordsFromAFileOrDescriptor) {
    Files files;
    // The newline that ends the file must not count as a word or become part of one.
    std::string words = files.write("words", "--print-version\n");
    ExitResult from_file = run_to_end({"--file", words});
    EXPECT_TRUE(from_file.stderr_text.starts_with("Version: ")) << from_file;

    // Quoted words with blanks stay one word: here an unknown box name.
    std::string quoted = files.write("quoted", "--title \"two words\" \"--no such\" 0");
    ExitResult two = run_to_end({"--file", quoted});
    EXPECT_TRUE(two.stderr_text.starts_with("\nUnknown option --no such.\n")) << two;

    // An empty file adds no words, and the words after it on the command line still take effect.
    std::string empty = files.write("empty", "");
    ExitResult none = run_to_end({"--title", "x", "--file", empty, "--print-version"});
    EXPECT_TRUE(none.stderr_text.starts_with("Version: ")) << none;

    // "&7" names an open descriptor instead of a path. The test keeps its own fd and closes it
    // only after the run has ended.
    int fd = open(words.c_str(), O_RDONLY);
    ExitResult from_fd = run_to_end({"--file", "&7"}, Options().with_given_fd(7, fd));
    close(fd);
    EXPECT_TRUE(from_fd.stderr_text.starts_with("Version: ")) << from_fd;

    // The file names itself, so each expansion brings in another --file. The run has to give up
    // with an error instead of expanding for ever.
    std::string self = files.write("self", "--file " + files.path("self") + "\n");
    ExitResult loop = run_to_end({"--file", self});
    EXPECT_EQ(loop.status, 255);
    EXPECT_TRUE(loop.stderr_text.starts_with("\nToo many --file options\n")) << loop;
}

// A slow source, here a FIFO a shell loop feeds in pieces with pauses
// (words cut in two among them), is read to its end: no word is lost.
TEST(FileOption, ASlowSourceIsReadToItsEnd) {
    Files files;
    const std::string fifo = files.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The pieces join to: --title Piecewise --msgbox "all words arrived" 7 40. printf adds no
    // newline, so a word cut in two is only whole if reading goes on across the pauses. The
    // redirection covers the whole loop, which keeps the FIFO open between pieces; opening it per
    // piece would show the reader an early end of file.
    const std::string producer = "for piece in '--ti' 'tle Piece' 'wise --msgbox \"all wo' 'rds arrived\" 7' ' 40'; "
                                 "do printf '%s' \"$piece\"; sleep 0.2; done > " + fifo;
    // popen returns at once, while the shell waits in its open of the FIFO until the program opens
    // the other end for reading.
    FILE* feeding = popen(producer.c_str(), "r");
    ASSERT_NE(feeding, nullptr);
    Process run = start({"--file", fifo}, on_terminal());
    // EXPECT and not ASSERT from here on: leaving the test early would skip the pclose that ends
    // and collects the shell.
    EXPECT_TRUE(drawn(run, "all words arrived")) << run.screen_dump();
    // The title was cut between "Piece" and "wise", so finding it whole shows that the parts were
    // joined.
    EXPECT_TRUE(run.find_text("Piecewise").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    // A loop still waiting for a reader (a run that never opened the FIFO)
    // gets one and ends, so that pclose does not wait for ever.
    close(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
    pclose(feeding);
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.stderr_text, "");
}

// Sources that never end: the words stop at the first NUL byte, and a
// stream without one is cut off instead of filling the memory.
TEST(FileOption, EndlessSourcesEndTheReading) {
    // Both devices deliver NUL bytes when read, so the very first byte ends the words. The file
    // adds nothing and --print-version after it still runs.
    for (const char* device : {"/dev/zero", "/dev/full"}) {
        ExitResult result = run_to_end({"--file", device, "--print-version"});
        EXPECT_TRUE(result.stderr_text.starts_with("Version: ")) << device << result;
    }
    // yes repeats "y" and a newline without end and never writes a NUL, so only the size limit can
    // stop this reading.
    FILE* endless = popen("yes", "r");
    ASSERT_NE(endless, nullptr);
    ExitResult cut = run_to_end({"--file", "&7"}, Options().with_given_fd(7, fileno(endless)));
    // Closing the read end makes the next write of yes fail, which ends it and lets pclose return.
    // This has to come after the run, which reads from the same pipe.
    pclose(endless);
    EXPECT_EQ(cut.status, 255);
    // The limit is 64 * 1024 * 1024 bytes. Comparing the whole text also shows that no --help hint
    // follows this message.
    EXPECT_EQ(cut.stderr_text, "\n--file &7 is larger than 67108864 bytes\n") << cut;
}

TEST(EnvironmentOptions, AppliedBeforeEveryBoxButNeverPrinting) {
    // Only the common options of TAVLETOPTS count; its box option is ignored
    // and its print option prints nothing.
    ExitResult result = run_to_end({"--title", "t"}, Options().with_env("TAVLETOPTS", "--print-version --msgbox hi 0 0"));
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.stderr_text, "");
    // The counterpart: a print option on the command line itself still answers while TAVLETOPTS
    // supplies a common option.
    ExitResult shadow = run_to_end({"--print-maxsize"}, Options().with_env("TAVLETOPTS", "--shadow"));
    EXPECT_EQ(shadow.stderr_text, "MaxSize: 23, 78\n");
}

// With the answer stream on the terminal the boxes are drawn on the normal
// screen, so what the run left there is still visible after it ended.
TEST(Clear, TheScreenIsClearedAfterTheBoxWhateverKeyEndedIt) {
    struct Case {
        const char* name;
        Key key;
        int status;
    };
    // Enter and Esc end the box with different statuses, and the screen has to be cleared in both
    // cases.
    const Case cases[] = {{"Enter", key::enter, 0}, {"Esc", key::escape, 255}};
    for (const Case& c : cases) {
        // run_to_end would not do here, as the box stays open until a key is sent.
        Process run = start({"--clear", "--keep-window", "--msgbox", "kept", "0", "0"},
                            Options().with_stdout_on_terminal().with_stderr_on_terminal());
        // Seeing the text and the button first means that the key meets a drawn box, and that the
        // text missing later was really removed.
        ASSERT_TRUE(run.wait_for_text("kept")) << c.name;
        ASSERT_TRUE(run.wait_for_text("OK")) << c.name;
        run.send_key(c.key);
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result;
        EXPECT_EQ(run.terminal_restored(), "") << c.name;
        EXPECT_FALSE(run.find_text("kept").has_value()) << c.name << "\n" << run.screen_dump();
    }
}

TEST(Trace, HeaderArgumentsSettingsAndFooterAppendPerRun) {
    Files files;
    std::string trace = files.path("trace");
    // Both runs write to the same path, so the second must append to the trace and not replace it.
    for (int i = 0; i < 2; ++i) run_to_end({"--trace", trace, "--title", "line one\nline two", "--beep"});
    std::string text = Files::read(trace);
    EXPECT_TRUE(text.starts_with("## opened at ")) << text;
    EXPECT_NE(text.find("\n## tavlet "), std::string::npos);
    // Counted on the original command line: argv[1] is --trace, argv[2] its path and argv[3]
    // --title.
    EXPECT_NE(text.find("#\targv[3] = --title\n"), std::string::npos) << text;
    // Once --trace and its path are discarded, the program name, --title, its value and --beep
    // remain, which makes 4 words with options starting at 1.
    EXPECT_NE(text.find("# process_common_options, offset 1:4\n"), std::string::npos) << text;
    // The newline inside the value is written as it is, so this entry covers two lines of the
    // trace.
    EXPECT_NE(text.find("#\t.. set tavlet_vars.title = line one\nline two\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#\t.. set tavlet_vars.beep = TRUE\n"), std::string::npos) << text;
    // Searching from first + 1 steps past the first header. The first footer must then lie before
    // the second header, so the runs follow each other without mixing.
    size_t first = text.find("## opened at");
    size_t second = text.find("## opened at", first + 1);
    EXPECT_NE(second, std::string::npos);
    EXPECT_NE(text.rfind("## closed at"), std::string::npos);
    EXPECT_LT(text.find("## closed at"), second);
}

TEST(Trace, ErrorsAreTraced) {
    Files files;
    std::string trace = files.path("trace");
    // The status is left to UsageErrors; what counts here is that the message reaches the trace
    // although the run fails.
    run_to_end({"--trace", trace, "--msgbox", "hi", "0"});
    EXPECT_NE(Files::read(trace).find("## Error: Expected at least 3 tokens for --msgbox, have 2."), std::string::npos);
}

// A locale of its own (built with localedef, when the system has it) whose
// weekday and month names are not the English ones.
std::string german_locale(const Files& files) {
    // The slash in the output path makes localedef write the locale there and not among the
    // system's own. A nonzero exit, also when the program is missing, gives an empty string.
    // Otherwise the result is the directory holding the locale, which is what LOCPATH expects.
    std::string command = "localedef -i de_DE -f UTF-8 " + files.path("de_DE.UTF-8") + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? files.dir() : "";
}

// The header and footer stamps keep the fixed asctime form (English names,
// 24 characters) whatever the caller's locale, so tools reading the trace
// can parse them.
TEST(Trace, TimeStampsKeepTheirFormInAnyLocale) {
    Files files;
    std::string locales = german_locale(files);
    if (locales.empty()) GTEST_SKIP() << "localedef cannot build de_DE";
    std::string trace = files.path("trace");
    // The locale is set in the environment of the started program alone; the test process keeps
    // its own.
    Process run = start({"--trace", trace, "--title", "x"},
                        Options().with_env("LOCPATH", locales).with_env("LC_ALL", "de_DE.UTF-8"));
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 0) << result;
    // The day is padded with a blank, as in "Sun Jan  5 09:03:07 2025", and the seconds may reach
    // the sixties for a leap second.
    const std::regex stamp(
        "(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] "
        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n");
    std::string text = Files::read(trace);
    std::smatch match;
    for (const char* label : {"## opened at ", "## closed at "}) {
        size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label << "\n" << text;
        // 25 is the 24 characters of the stamp plus its newline. regex_match must cover the whole
        // piece, so a longer or shorter name would move the newline and fail.
        std::string rest = text.substr(at + strlen(label), 25);
        EXPECT_TRUE(std::regex_match(rest, stamp)) << label << "[" << rest << "]";
    }
}

// What the driver records of a chain: the argument preparation, every box it
// runs with its status and answer, and the usage error that ends a chain
// whose last options name no box.
TEST(Trace, TheDriverRecordsEachBoxItsStatusAndAnswer) {
    Files files;
    std::string trace = files.path("trace");
    // --and-widget continues the chain after the first box, but only --title follows it, so the
    // second round finds no box to run.
    Process run = start({"--trace", trace, "--stdout", "--last-key", "--msgbox", "first", "0", "0", "--and-widget",
                         "--title", "x"},
                        Options().with_stderr_on_terminal());
    ASSERT_TRUE(run.wait_for_text("first"));
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ExitResult result = run.wait_exit();
    // 255 comes from the broken end of the chain; the box itself returned 0, as the trace shows.
    EXPECT_EQ(result.status, 255) << result;
    // The first box's answer, asked for by --last-key, is still delivered although the chain fails
    // later.
    EXPECT_EQ(result.stdout_text, "10");
    EXPECT_EQ(run.terminal_restored(), "");
    const std::string text = Files::read(trace);
    // The order matters. Of the 12 words, program name included, 2 and then 1 are discarded, which
    // leaves the 9 in "1:9". There --last-key is word 1, --msgbox with its values takes 2 to 5,
    // --and-widget is 6 and --title is 7, hence "7:9" for the second round.
    const char* expected[] = {
        "# discarding 2 parameters starting with argv[1] (--trace)\n",
        "# discarding 1 parameters starting with argv[1] (--stdout)\n",
        "# init_result\n",
        "# process_common_options, offset 1:9\n",
        "# execute --msgbox\n",
        "# widget returns 0\n",
        "# input_result:\n10\n",
        "# process_common_options, offset 7:9\n",
        "## Error: Expected a box option",
    };
    // Each search starts behind the previous match, so the entries must appear in this order, with
    // other lines allowed between them.
    size_t at = 0;
    for (const char* line : expected) {
        size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << text;
        at = found + strlen(line);
    }
}

}  // namespace
}  // namespace tavlet::e2e
